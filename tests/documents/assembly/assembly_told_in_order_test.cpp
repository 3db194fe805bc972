// What the assembly window tells, in the order it tells it, as the operator types and presses:
// a refusal of the database before the save's own failure, a blank number before the focus goes
// back to the header, the question before the refusal of the save it starts, and the new
// document on screen before the delete says it is done.
#include "assembly_fixture.h"

#include "tests/documents/support/lines_cursor.h"
#include "tests/runtime/list/views/typing.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"
#include "ui/testing/window_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace {

class AssemblyToldInOrder : public test::AssemblyFixture {
protected:
    // The assembly window, shown and active, so that keys and clicks reach it.
    Window& openShown()
    {
        Window& w = openDocument("w_cpzz");
        QWidget* frame = w.widget()->window();
        frame->show();
        QApplication::setActiveWindow(frame);
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
        return w;
    }

    // `text` typed key by key over what the cell holds, then Tab.
    static void typeOver(Window& w, rt::list::ListControl& list, int row, const char16_t* column, const QString& text)
    {
        ASSERT_TRUE(test::cursorInto(w, list, row, column));
        QWidget* keys = QApplication::focusWidget();
        ASSERT_TRUE(keys && list.isAncestorOf(keys));
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        rt::list::test::typeText(keys, text);
        rt::testing::typeKey(Qt::Key_Tab);
        QApplication::processEvents();
    }

    static void pressButton(Window& w, const char* name)
    {
        auto* button = w.control<QAbstractButton>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }

    // A product line typed into `lines`: into the empty line that tabbing into the empty list
    // left, or else into one 增行 adds; the code, Tab, the quantity, Tab.
    void typeLineByKeys(Window& w, rt::list::ListControl& lines, const char* addButton, const char* product,
                        const char* sl)
    {
        const rt::list::ListStore& rows = *lines.store();
        if (rows.rowCount() == 0 || !rows.item(rows.rowCount(), u"spdm").toString().trimmed().isEmpty())
            pressButton(w, addButton);
        const int row = lines.store()->rowCount();
        ASSERT_GT(row, 0);
        typeOver(w, lines, row, u"spdm", QString::fromLatin1(product));
        typeOver(w, lines, row, u"sl", QString::fromLatin1(sl));
    }
};

// The database refuses the parts lines: its own words come first, then "数据保存失败!", and
// nothing is stored.
TEST_F(AssemblyToldInOrder, ARefusalOfTheDatabaseIsToldBeforeTheFailedSave)
{
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ywdjmx WHEN NEW.spdm = 'A'"
                        " BEGIN SELECT RAISE(ABORT, '部件不能入库'); END"));
    auto& w = openShown();
    typeOver(w, *w.dw_1, 1, u"ckdm", QStringLiteral("主仓库"));
    typeLineByKeys(w, *w.dw_2, "cb_5", "P", "1");
    typeLineByKeys(w, *w.dw_4, "cb_10", "A", "2");
    said();
    pressButton(w, "cb_3");
    EXPECT_EQ(said(), "部件不能入库|数据保存失败!");
    EXPECT_EQ(storedCount(), "0/0/0");
    EXPECT_TRUE(w.if_changed);

    exec(QStringLiteral("DROP TRIGGER refuse"));
    pressButton(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(storedCount(), "1/2/0");
}

// A number typed as blanks: a click into either empty line list tells it once, adds no line and
// sends the cursor back to the header.
TEST_F(AssemblyToldInOrder, ABlankNumberIsToldOnceAndTheCursorGoesBackToTheHeader)
{
    auto& w = openShown();
    typeOver(w, *w.dw_1, 1, u"djhm", QStringLiteral("   "));
    ASSERT_EQ(w.dw_1->store()->item(1, u"djhm").toString().trimmed(), QString());
    said();
    for (rt::list::ListControl* lines : {static_cast<rt::list::ListControl*>(w.dw_2),
                                         static_cast<rt::list::ListControl*>(w.dw_4)}) {
        SCOPED_TRACE(lines->objectName().toStdString());
        QWidget* rows = lines->gridView()->viewport();
        QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(rows->width() / 2, rows->height() / 2));
        QApplication::processEvents();
        EXPECT_EQ(said(), "[单据号码#]不能为空");
        EXPECT_EQ(lines->store()->rowCount(), 0);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == w.dw_1 || w.dw_1->isAncestorOf(focus));
    }
}

// 增加 over typed lines, answered Yes: the question, then the save's refusal; the refused
// document stays on screen (a new one would drop what was typed). Answered No, the new
// document replaces it without a word more.
TEST_F(AssemblyToldInOrder, NewAnsweredYesTellsTheQuestionThenTheRefusal)
{
    auto& w = openShown();
    typeLineByKeys(w, *w.dw_2, "cb_5", "P", "1");
    said();
    ui.dialogs.answer(1);
    pressButton(w, "cb_1");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?|入库仓库不能为空");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    ui.dialogs.answer(2);
    pressButton(w, "cb_1");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(storedCount(), "0/0/0");
}

// 单据修改 and the header's 查单据 over typed lines, answered Yes with a save that refuses: the
// question, then the refusal, and no pick list (its document would replace what was typed);
// answered No, the pick list opens.
TEST_F(AssemblyToldInOrder, ReopeningAnsweredYesTellsTheRefusalAndOpensNoPickList)
{
    auto& w = openShown();
    typeLineByKeys(w, *w.dw_2, "cb_5", "P", "1");
    int opened = 0;
    ui.modal.whenOpened(QStringLiteral("w_sel_cpzz"), [&](rt::Window& list) {
        ++opened;
        rt::closeWithReturn(&list, QStringLiteral("-1"));
    });
    said();
    ui.dialogs.answer(1);
    pressButton(w, "cb_9");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?|入库仓库不能为空");
    ui.dialogs.answer(1);
    press(*w.dw_1, "b_dh");
    QApplication::processEvents();
    EXPECT_EQ(said(), "当前记录已修改,是否保存?|入库仓库不能为空");
    EXPECT_EQ(opened, 0);
    ui.dialogs.answer(2);
    pressButton(w, "cb_9");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
}

// 删除 answered Yes: the question, then "删除成功!" over the new document already on screen.
TEST_F(AssemblyToldInOrder, DeleteSaysItIsDoneOverTheNewDocument)
{
    auto& w = openShown();
    typeOver(w, *w.dw_1, 1, u"ckdm", QStringLiteral("主仓库"));
    typeLineByKeys(w, *w.dw_2, "cb_5", "P", "1");
    pressButton(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    ui.dialogs.answer(1);
    // The OK message is answered here, where what the window shows meanwhile can be read.
    ui.dialogs.acknowledgeOkMessages(false);
    QString linesWhenDone;
    ui.dialogs.answerWith([&](const rt::DialogRequest& request) {
        if (request.text == QStringLiteral("删除成功!"))
            linesWhenDone = QString::number(w.dw_2->store()->rowCount()) + u'|' + w.dw_1->store()->item(1, u"ckdm").toString();
        return rt::DialogReply{1, {}};
    });
    pressButton(w, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前记录?|删除成功!");
    EXPECT_EQ(linesWhenDone, "0|");
    EXPECT_EQ(storedCount(), "0/0/0");
}

} // namespace

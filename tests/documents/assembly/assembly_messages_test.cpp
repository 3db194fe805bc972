// What the split and assembly windows tell, and what follows, as the operator meets it with
// the keys and the mouse: a line asked for without a number, a date the header cannot read,
// a save the database refuses and closing over a save the window refuses.
#include "assembly_fixture.h"

#include "tests/runtime/list/views/typing.h"
#include "tests/support/list_presses.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_functions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

using test::AssemblyFixture;

class AssemblyMessages : public AssemblyFixture {
protected:
    Window& openShown(const char* className)
    {
        Window& w = openDocument(className);
        QWidget* shown = w.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
        return w;
    }

    // Types `text` key by key over what the cell holds and leaves it with Tab.
    static void typeCell(rt::list::ListControl& list, int row, const char16_t* column, const QString& text)
    {
        list.setFocus();
        ASSERT_EQ(list.setRow(row), 1);
        ASSERT_EQ(list.setColumn(QStringView(column)), 1);
        rt::testing::processEvents();
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && list.isAncestorOf(editor)) << QString::fromUtf16(column).toStdString();
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            edit->selectAll();
        else if (auto* inner = editor->findChild<QLineEdit*>())
            inner->selectAll();
        rt::list::test::typeText(editor, text);
        rt::testing::typeKey(Qt::Key_Tab);
    }

    static void pressButton(rt::Window& w, const char* name)
    {
        auto* button = w.control<QAbstractButton>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static bool focusIsIn(const rt::list::ListControl& list)
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus && (focus == &list || list.isAncestorOf(focus));
    }
};

// With the number cleared, 增行 of either list and a click into either empty list tell the
// missing number; then the focus stands in the header and neither list has a line.
TEST_F(AssemblyMessages, AMissingNumberIsToldBeforeTheFocusGoesToTheHeader)
{
    for (const char* className : {"w_cpcf", "w_cpzz"}) {
        SCOPED_TRACE(className);
        auto& w = openShown(className);
        typeCell(*w.dw_1, 1, u"djhm", QStringLiteral(" "));
        said();
        for (const auto& [button, lines] : {std::pair{"cb_5", w.dw_2}, std::pair{"cb_10", w.dw_4}}) {
            SCOPED_TRACE(button);
            pressButton(w, button);
            EXPECT_EQ(said(), "[单据号码#]不能为空");
            EXPECT_TRUE(focusIsIn(*w.dw_1));
            test::clickBelowRows(*lines);
            EXPECT_EQ(said(), "[单据号码#]不能为空");
            EXPECT_TRUE(focusIsIn(*w.dw_1));
            EXPECT_EQ(lines->store()->rowCount(), 0);
        }
        ui.dialogs.answer(2);
        rt::close(&w);
        said();
    }
}

// A date the header cannot read is refused with the runtime's message alone, and the date
// keeps its value; the number that goes with it stays.
TEST_F(AssemblyMessages, ADateTheHeaderCannotReadIsRefusedWithTheRuntimesMessage)
{
    auto& w = openShown("w_cpcf");
    const rt::Value date = w.dw_1->store()->item(1, u"rq");
    const QString before = number(w);
    said();
    typeCell(*w.dw_1, 1, u"rq", QStringLiteral("20149999"));
    const QStringList told = said().split(u'|');
    ASSERT_EQ(told.size(), 1) << said().toStdString();
    EXPECT_TRUE(told[0].endsWith(QStringLiteral("的有效值。"))) << told[0].toStdString();
    EXPECT_EQ(w.dw_1->store()->item(1, u"rq"), date);
    EXPECT_EQ(number(w), before);
}

// 保存 pressed over a parts line the database refuses: the database's words first, then the
// save's failure; nothing stays stored.
TEST_F(AssemblyMessages, ARefusedWriteIsToldBeforeTheSavesFailure)
{
    exec(QStringLiteral("CREATE TRIGGER refuse_parts BEFORE INSERT ON ywdjmx WHEN new.lx = 31"
                        " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    auto& w = openShown("w_cpcf");
    typeHeader(w, "ckdm", QStringLiteral("01"));
    typeLine(w, w.dw_2, "P", "1");
    typeLine(w, w.dw_4, "A", "1");
    said();
    pressButton(w, "cb_3");
    EXPECT_EQ(said(), "refused|数据保存失败!");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "0");
    EXPECT_TRUE(w.if_changed);
}

// Closing over edits, Yes, and a save that refuses the document: the question, then the
// refusal; the window stays with the entries (nothing typed is dropped unsaved).
TEST_F(AssemblyMessages, ClosingOverARefusedSaveTellsTheRefusalAndKeepsTheWindow)
{
    auto& w = openShown("w_cpcf");
    typeLine(w, w.dw_2, "P", "1");
    said();
    ui.dialogs.answer(1);
    pressButton(w, "cb_4");
    EXPECT_EQ(said(), "数据已被修改，是否保存?|入库仓库不能为空");
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_cpcf")), &w);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    ui.dialogs.answer(2);
    pressButton(w, "cb_4");
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_cpcf")), nullptr);
}

// The number of another stored document typed key by key into the header is taken without a
// word; only the save looks at numbers.
TEST_F(AssemblyMessages, AnotherDocumentsNumberTypedIsTakenSilently)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('XS20140411001', '2014-04-11', 2)"));
    auto& w = openShown("w_cpcf");
    said();
    typeCell(*w.dw_1, 1, u"djhm", QStringLiteral("XS20140411001"));
    EXPECT_EQ(said(), "");
    EXPECT_EQ(number(w), "XS20140411001");
    EXPECT_TRUE(w.if_changed);
}

} // namespace

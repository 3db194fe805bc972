// The commands of the split and assembly windows: the rights, new, delete, reopening
// through the pick lists and closing.
#include "assembly_fixture.h"

#include "tests/documents/support/document_printing.h"

#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"

#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <array>
#include <string>
#include <string_view>

namespace {

using test::AssemblyFixture;

using AssemblyCommands = AssemblyFixture;

TEST_F(AssemblyCommands, WithoutTheRightOnlyANewDocumentIsSavedAndNothingDeleted)
{
    for (const char* right : std::array<const char*, 2>{"0", nullptr}) {
        exec(QStringLiteral("DELETE FROM ywdj"));
        common::globals().uxgqx = right ? QString::fromLatin1(right) : QString();
        auto& w = openDocument();
        saveSplit(w);
        ASSERT_EQ(w.dw_4->setText(1, u"sl", QStringLiteral("2")), 1);
        EXPECT_FALSE(w.save());
        EXPECT_EQ(said(), "你不具备修改数据权限");
        click(w, "cb_2");
        EXPECT_EQ(said(), "你不具备删除数据权限");
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "1");
        rt::close(&w);
    }
}

// The command row without steps: 退出 where 打印 would stand, 打印 hidden, 单据修改 first in
// focus, and Tab walks the row's buttons among the line buttons by the window's tab numbers,
// a row button before the line button of its number, which stands lower.
TEST_F(AssemblyCommands, TheCommandRowStandsAsDesignedAndTabWalksIt)
{
    auto& w = openDocument();
    rt::testing::processEvents();
    const auto focused = [&] { return w.widget()->focusWidget(); };
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->objectName(), u"cb_9");
    const struct {
        const char* name;
        const char* caption;
        rt::UnitRect place;
        bool visible;
    } row[] = {
        {"cb_1", "增加[&N]", {91, 36, 329, 92}, true},
        {"cb_2", "删除[&D]", {421, 36, 352, 92}, true},
        {"cb_3", "保存[&S]", {773, 36, 352, 92}, true},
        {"cb_4", "退出[&W]", {1125, 36, 352, 92}, true},
        {"cb_7", "打印[&P]", {1513, 32, 352, 92}, false},
        {"cb_9", "单据修改", {2683, 36, 329, 92}, true},
        // The parts' line buttons keep the names the steps have elsewhere.
        {"cb_10", "增行", {96, 1452, 329, 96}, true},
        {"cb_11", "删行", {425, 1452, 329, 96}, true},
    };
    for (const auto& b : row) {
        auto* button = w.control<QAbstractButton>(QString::fromLatin1(b.name));
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption)) << b.name;
        EXPECT_EQ(rt::layout::geometry(button), b.place) << b.name;
        EXPECT_EQ(button->isVisibleTo(w.widget()), b.visible) << b.name;
        EXPECT_TRUE(button->font().bold()) << b.name;
    }

    w.control(QStringLiteral("cb_2"))->setFocus();
    QStringList walked;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        walked << focused()->objectName();
    }
    EXPECT_EQ(walked.join(u' '), u"cb_1 cb_6 cb_4 cb_10 cb_3 cb_11");
}

TEST_F(AssemblyCommands, NewStartsAnEmptyDocumentOfTheWindowsKind)
{
    exec(QStringLiteral("INSERT INTO yhzh (zh, zhmc) VALUES ('1-现金', '现金')"));
    for (const char* className : {"w_cpcf", "w_cpzz"}) {
        auto& w = openDocument(className);
        click(w, "cb_1");
        const rt::list::ListStore& header = *w.dw_1->store();
        const QDateTime day(QDate(2014, 4, 11), QTime(0, 0));
        EXPECT_EQ(header.item(1, u"rq").toDateTime(), day);
        EXPECT_EQ(header.item(1, u"qx").toDateTime(), day);
        EXPECT_EQ(header.item(1, u"jsr").toString(), "op1");
        EXPECT_EQ(header.item(1, u"lx").toInteger(), className == QLatin1String("w_cpcf") ? 30 : 31);
        EXPECT_EQ(header.item(1, u"qk").toString() + header.item(1, u"kpqk").toString(), "应付款普通票");
        EXPECT_TRUE(header.item(1, u"orderno").isNull() && header.item(1, u"ckdm").isNull());
        EXPECT_EQ(number(w), className == QLatin1String("w_cpcf") ? "CF20140411001" : "ZZ20140411001");
        EXPECT_EQ(w.dw_2->store()->rowCount() + w.dw_4->store()->rowCount(), 0);
        ASSERT_EQ(w.dw_3->store()->rowCount(), 1);
        EXPECT_EQ(w.dw_3->store()->item(1, u"fkje").toDecimal().toString(0), "0");
        EXPECT_TRUE(w.if_add);
        EXPECT_FALSE(w.if_changed || w.if_xjchanged);
        EXPECT_EQ(said(), "");
        rt::close(&w);
    }
}

TEST_F(AssemblyCommands, NewAfterAnEditOffersTheSaveAndKeepsARefusedDocument)
{
    auto& w = openDocument();
    typeLine(w, w.dw_2, "P", "1");
    ui.dialogs.answer(1);   // save: refused for the missing warehouse
    click(w, "cb_1");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?|入库仓库不能为空");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_TRUE(w.if_changed);
    ui.dialogs.answer(2);
    click(w, "cb_1");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_FALSE(w.if_changed);
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "0");
}

// A quantity still being typed into a parts line when 增加 is pressed counts as an edit: the
// window asks whether to save it, in the split and the assembly window alike.
TEST_F(AssemblyCommands, NewTakesAPartsLineStillBeingTyped)
{
    for (const char* className : {"w_cpcf", "w_cpzz"}) {
        SCOPED_TRACE(className);
        auto& w = openDocument(className);
        w.widget()->window()->show();
        QApplication::setActiveWindow(w.widget()->window());
        const int row = w.dw_4->store()->insertRow(0);
        ASSERT_EQ(w.dw_4->setText(row, u"spdm", QStringLiteral("A")), 1);
        w.if_changed = false;
        w.dw_4->setFocus();
        ASSERT_EQ(w.dw_4->setRow(row), 1);
        ASSERT_EQ(w.dw_4->setColumn(QStringLiteral("sl")), 1);
        QWidget* keys = QApplication::focusWidget();
        ASSERT_TRUE(keys && w.dw_4->isAncestorOf(keys));
        QTest::keyClicks(keys, QStringLiteral("4"));
        ASSERT_TRUE(w.dw_4->hasPendingEdit());
        ui.dialogs.answer(2);   // do not save
        click(w, "cb_1");
        EXPECT_EQ(said(), "当前记录已修改,是否保存?");
        EXPECT_EQ(w.dw_4->store()->rowCount(), 0);
        rt::close(&w);
    }
}

TEST_F(AssemblyCommands, DeleteRemovesTheDocumentInOneGoAndGivesTheStockBack)
{
    auto& w = openDocument();
    saveSplit(w);
    exec(QStringLiteral("INSERT INTO xjdj (djhm, rq, lx, fkje) VALUES ('CF20140411001', '2014-04-11', 1, 0)"));
    ui.dialogs.answer(2);
    click(w, "cb_2");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "1");
    ui.dialogs.answer(1);
    click(w, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前记录?|请确认是否删除当前记录?|删除成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT (SELECT count(*) FROM ywdj) + (SELECT count(*) FROM ywdjmx)"
                                  " + (SELECT count(*) FROM xjdj)")),
              "0");
    EXPECT_EQ(stockIn(), "A:0,B:0,P:0");
    EXPECT_EQ(logged(), "成品拆分单数据维护成功!|进货单数据删除成功");
    // The day's last number is free again for the new document on screen.
    EXPECT_EQ(number(w), "CF20140411001");
    EXPECT_TRUE(w.if_add);
    EXPECT_FALSE(w.if_changed);
    // The new document started by the delete is saved without the modify right.
    common::globals().uxgqx = QStringLiteral("0");
    saveSplit(w);
}

TEST_F(AssemblyCommands, DeletingADocumentNeverStoredDeletesAndLogsNothingAndTellsItDone)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('CF20140411001', '2014-04-11', 30)"));
    auto& w = openDocument();
    typeLine(w, w.dw_2, "P", "1");
    ui.dialogs.answer(1);
    click(w, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前记录?|删除成功!");
    EXPECT_EQ(logged(), "");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "1");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
}

// A delete with q typed into 备注 and left there, stored and never saved: the lists emptied under
// the editor, the focus is held and the new document takes it in its header. Handed on to the
// empty product lines next in the chain, it would add a line over the header not yet numbered.
TEST_F(AssemblyCommands, ADeleteOverATypedNoteGivesTheFocusToTheNewHeader)
{
    auto& w = openDocument();
    w.widget()->window()->show();
    QApplication::setActiveWindow(w.widget()->window());
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "stored" : "never saved");
        if (stored)
            saveSplit(w);
        w.dw_1->setFocus();
        ASSERT_EQ(w.dw_1->setColumn(QStringLiteral("bz")), 1);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && w.dw_1->isAncestorOf(editor));
        QTest::keyClicks(editor, QStringLiteral("q"));
        QWidget::setTabOrder(editor, w.dw_2);
        said();
        ui.dialogs.answer(1);
        w.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
        rt::testing::processEvents();
        EXPECT_EQ(said(), "请确认是否删除当前记录?|删除成功!");
        EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && w.dw_1->isAncestorOf(focus));
    }
}

// 单据修改 and 查单据 go to the window's own pick list; a cancel keeps the edits and flags,
// a choice loads the document with its lines current at their ends and one payment row.
TEST_F(AssemblyCommands, ReopeningLoadsTheChosenDocumentAndACancelKeepsTheEdits)
{
    auto& w = openDocument();
    saveSplit(w);
    click(w, "cb_1");
    typeLine(w, w.dw_2, "P", "7");
    ui.dialogs.answer(2);
    ui.modal.whenOpened(QStringLiteral("w_sel_cpcf"), [](rt::Window& list) { list.triggerEvent("cb_2", "clicked"); });
    click(w, "cb_9");
    EXPECT_EQ(w.dw_2->store()->item(1, u"sl").toDecimal().toString(0), "7");
    EXPECT_TRUE(w.if_changed && w.if_add);

    ui.dialogs.answer(2);
    ui.modal.whenOpened(QStringLiteral("w_sel_cpcf"), [](rt::Window& list) { list.triggerEvent("cb_1", "clicked"); });
    press(*w.dw_1, "b_dh");
    EXPECT_EQ(ui.modal.pendingActions(), 0);
    EXPECT_EQ(number(w), "CF20140411001");
    EXPECT_EQ(shown(w, "spdm", "dw_4"), "A,B");
    EXPECT_EQ(w.dw_4->getRow(), 2);
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_add || w.if_changed || w.if_xjchanged);

    // Without edits the list opens at once, asking nothing.
    ui.modal.whenOpened(QStringLiteral("w_sel_cpcf"), [](rt::Window& list) { list.triggerEvent("cb_2", "clicked"); });
    click(w, "cb_9");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?|当前记录已修改,是否保存?");
}

// XYZ typed into 备注 and left in its cell, then a command given by the window (no list loses
// the focus first) or 查单据 pressed in the header: 单据修改 and 查单据 ask before their pick
// list, 打印 refuses, the close asks; the answers that keep the window keep the text, taken.
TEST_F(AssemblyCommands, EveryCommandTakesTheTextStillBeingTyped)
{
    const struct {
        const char* className;
        const char* pickList;
    } windows[] = {{"w_cpcf", "w_sel_cpcf"}, {"w_cpzz", "w_sel_cpzz"}};
    const struct {
        const char* command;
        const char* asked;
        int answer;
    } commands[] = {{"cb_9", "当前记录已修改,是否保存?", 2},
                    {"b_dh", "当前记录已修改,是否保存?", 2},
                    {"cb_7", "当前记录已修改,请先保存?", 0},
                    {"cb_4", "数据已被修改，是否保存?", 3}};
    for (const auto& window : windows)
        for (const auto& c : commands) {
            SCOPED_TRACE(std::string(window.className) + " " + c.command);
            auto& w = openDocument(window.className);
            w.widget()->window()->show();
            QApplication::setActiveWindow(w.widget()->window());
            w.dw_1->setFocus();
            ASSERT_EQ(w.dw_1->setColumn(QStringLiteral("bz")), 1);
            QWidget* keys = QApplication::focusWidget();
            ASSERT_TRUE(keys && w.dw_1->isAncestorOf(keys));
            QTest::keyClicks(keys, QStringLiteral("XYZ"));
            ASSERT_TRUE(w.dw_1->hasPendingEdit());
            said();
            if (c.answer)
                ui.dialogs.answer(c.answer);
            if (c.answer == 2)
                ui.modal.whenOpened(QString::fromLatin1(window.pickList),
                                    [](rt::Window& list) { list.triggerEvent("cb_2", "clicked"); });
            if (std::string_view(c.command) == "b_dh")
                press(*w.dw_1, "b_dh");
            else
                w.triggerEvent(QString::fromLatin1(c.command), QStringLiteral("clicked"));
            EXPECT_EQ(said(), QString::fromUtf8(c.asked));
            EXPECT_EQ(w.dw_1->store()->item(1, u"bz").toString(), QStringLiteral("XYZ"));
            EXPECT_TRUE(w.if_changed);
            ui.dialogs.answer(2);
            EXPECT_EQ(rt::close(&w), 1);
            said();
        }
}

TEST_F(AssemblyCommands, ClosingAsksAboutEditsThatMayBeSaved)
{
    auto& w = openDocument();
    typeLine(w, w.dw_4, "A", "1");
    ui.dialogs.answer(3);
    EXPECT_EQ(rt::close(&w), 0);
    ui.dialogs.answer(1);   // Yes, and the save refuses: the window stays
    EXPECT_EQ(rt::close(&w), 0);
    EXPECT_EQ(said(), "数据已被修改，是否保存?|数据已被修改，是否保存?|入库仓库不能为空");
    ui.dialogs.answer(2);
    EXPECT_EQ(rt::close(&w), 1);
}

// The print, behind its hidden button: refused over unsaved edits; else the common preview
// with the company, the payment row's account and amount, and every line of the document
// filled to whole pages of f_printrow() lines.
TEST_F(AssemblyCommands, PrintShowsTheStoredDocumentOnWholePages)
{
    test::registerDocumentPrinting();
    common::registerPreviewWindows(rt::windowClasses());
    auto& g = common::globals();
    g.u_printrow = 3;
    g.ugsmc = QStringLiteral("华强电讯");
    auto& w = openDocument();
    typeLine(w, w.dw_2, "P", "1");
    click(w, "cb_7");
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");
    typeHeader(w, "ckdm", QStringLiteral("01"));
    typeLine(w, w.dw_4, "A", "1");
    typeLine(w, w.dw_4, "B", "3");
    typeLine(w, w.dw_4, "C", "2");
    ASSERT_TRUE(w.save());
    EXPECT_EQ(w.dw_3->store()->setItem(1, u"zh", QStringLiteral("1-现金")), 1);
    bool opened = false;
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& window) {
        opened = true;
        auto& preview = static_cast<common::PreviewWindow&>(window);
        const rt::list::ReportDocument& pages = preview.dw_pre->report()->document();
        EXPECT_EQ(pages.pageCount(), 2);
        EXPECT_EQ(preview.dw_pre->store()->rowCount(), 6);
        EXPECT_EQ(pages.texts(1, QStringLiteral("t_1")).join(u'|'), "华强电讯");
        EXPECT_EQ(pages.texts(1, QStringLiteral("t_2")).join(u'|'), "1-现金");
        EXPECT_EQ(pages.texts(1, QStringLiteral("spxx_spmc")).join(u'|'), "手机套装|电池|充电器");
        rt::close(&window);
    });
    click(w, "cb_7");
    EXPECT_TRUE(opened);
}

} // namespace

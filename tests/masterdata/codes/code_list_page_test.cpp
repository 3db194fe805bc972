// The code-list page as the base code tables window shows it: numbering, the questions at
// delete and leave, saves that fail and keep the rows, and the modify right for stored rows.
#include "code_tables_database.h"
#include "typed_cells.h"

#include "masterdata/codes/code_list_members.h"
#include "masterdata/codes/code_list_page.h"

#include "common/lists/uo_dwsort.h"

#include "list/def/program_definitions.h"
#include "list/store/query_check.h"
#include "ui/testing/window_test_support.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "widgets/tab_control.h"
#include "ui/window_functions.h"

#include "tests/runtime/list/views/typing.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <string_view>

namespace masterdata::test {
namespace {

enum Button { Add, Delete, Save, Leave };

const QString kSaved = QStringLiteral("数据已保存成功!");
const QString kFailed = QStringLiteral("数据保存失败!");

TEST_F(CodeTables, EveryCarriedListReadsFromTheSchema)
{
    const QStringList failures = rt::list::checkAllAgainstDatabase(rt::list::programDefinitions(), rt::sqlca());
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

// The next code is the numeric maximum of the all-digit codes + 1 in the code's width,
// whatever their text order; it is proposed only once what was pending is stored.
TEST_F(CodeTables, AddProposesTheNextCodeByNumber)
{
    struct Case {
        const char* table;
        const char* column;
        const char* stored;
        const char* proposed;
    } cases[] = {
        {"skfs", "skfs", "", "01"},
        {"skfs", "skfs", "('09')", "10"},
        {"skfs", "skfs", "('7'),('69')", "70"},
        {"dqdm", "dqdm", "", "001"},
        {"dqdm", "dqdm", "('007')", "008"},
        {"dqdm", "dqdm", "('099')", "100"},
        {"hydm", "hydm", "('9'),('123')", "124"},
        {"hydm", "hydm", "('B12'),('009')", "010"},
        {"khlb", "lbdm", "('A01'),('001')", "002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.stored);
        const QString table = QString::fromLatin1(c.table);
        exec(QStringLiteral("DELETE FROM %1").arg(table));
        if (*c.stored)
            exec(QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(table, QString::fromLatin1(c.column),
                                                                     QString::fromLatin1(c.stored)));
        openWindow();
        rt::list::ListStore& list = rows(c.table);
        const int before = list.rowCount();
        const QString column = page(c.table).list()->getColumnName();
        press(c.table, Add);
        ASSERT_EQ(list.rowCount(), before + 1);
        EXPECT_EQ(list.item(before + 1, QString::fromLatin1(c.column)).toString(), QString::fromLatin1(c.proposed));
        EXPECT_EQ(page(c.table).list()->getRow(), before + 1);
        // Only the payment methods go on to the name; the other pages keep the column.
        EXPECT_EQ(page(c.table).list()->getColumnName(),
                  std::string_view(c.table) == "skfs" ? QStringLiteral("skmc") : column);
        EXPECT_TRUE(ui.dialogs.messages().empty());
        rt::testing::closeAllWindows();
    }
}

TEST_F(CodeTables, ThePaymentMethodNameIsTypedNextAndTwoAddsStoreTheFirstRow)
{
    openWindow();
    press("skfs", Add);
    EXPECT_EQ(page("skfs").list()->getColumnName(), QStringLiteral("skmc"));
    press("skfs", Add);
    EXPECT_EQ(codes(QStringLiteral("skfs"), QStringLiteral("skfs")), QStringLiteral("01"));
    EXPECT_EQ(rows("skfs").item(2, u"skfs").toString(), QStringLiteral("02"));

    // The region name keeps its initial two blanks.
    press("dqdm", Add);
    press("dqdm", Add);
    EXPECT_EQ(text(QStringLiteral("SELECT '[' || dqmc || ']' FROM dqdm WHERE dqdm = '001'")), QStringLiteral("[  ]"));
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

TEST_F(CodeTables, WhenTheWidthIsUsedUpNothingIsProposedAndTheOperatorIsTold)
{
    exec(QStringLiteral("INSERT INTO skfs VALUES ('01', '现金'), ('99', '其它')"));
    openWindow();
    ui.dialogs.acknowledgeOkMessages();
    press("skfs", Add);
    ASSERT_EQ(rows("skfs").rowCount(), 3);
    EXPECT_TRUE(rows("skfs").item(3, u"skfs").toString().isEmpty());
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("代码已超过99,请自行输入代码!")});
    EXPECT_EQ(page("skfs").list()->getColumnName(), QStringLiteral("skfs"));
}

// The unit list's add appends an empty row and stores nothing.
TEST_F(CodeTables, TheUnitAddOnlyAppendsAndAnUntouchedRowIsNoChange)
{
    exec(QStringLiteral("INSERT INTO jldw VALUES ('01', '台')"));
    openWindow();
    ASSERT_EQ(page("jldw").list()->setColumn(u"jlmc"), 1);
    press("jldw", Add);
    ASSERT_EQ(rows("jldw").rowCount(), 2);
    EXPECT_EQ(page("jldw").list()->getColumnName(), QStringLiteral("jlmc"));
    EXPECT_TRUE(rows("jldw").item(2, u"jl").isNull());
    EXPECT_FALSE(page("jldw").hasChanges());

    ui.dialogs.acknowledgeOkMessages();
    press("jldw", Save);
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{kSaved});
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM jldw")), QStringLiteral("1"));

    press("jldw", Leave);
    EXPECT_EQ(ui.dialogs.messageTexts().size(), 1);     // no question
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_brelundsz")), nullptr);
}

// A deletion alone is a change: leave asks; Cancel closes and writes nothing, OK deletes.
TEST_F(CodeTables, LeaveAfterADeleteAsksAndTheAnswerDecidesTheTable)
{
    struct Case {
        int answer;
        const char* stored;
    } cases[] = {{2, "01,02"}, {1, "02"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        exec(QStringLiteral("DELETE FROM jldw"));
        exec(QStringLiteral("INSERT INTO jldw VALUES ('01', '台'), ('02', '部')"));
        openWindow();
        ASSERT_EQ(page("jldw").list()->setRow(1), 1);
        const std::size_t before = ui.dialogs.messages().size();
        ui.dialogs.answer(1);
        press("jldw", Delete);
        ASSERT_EQ(rows("jldw").rowCount(), 1);
        ui.dialogs.answer(c.answer);
        press("jldw", Leave);
        const auto all = ui.dialogs.messages();
        const std::vector<rt::DialogRequest> asked(all.begin() + std::ptrdiff_t(before), all.end());
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[0].title, QStringLiteral("基础信息录入"));
        EXPECT_EQ(asked[0].text, QStringLiteral("请确认删除当前记录?"));
        EXPECT_EQ(asked[0].buttons, rt::MessageButtons::YesNo);
        EXPECT_EQ(asked[1].title, QStringLiteral("提示:"));
        EXPECT_EQ(asked[1].text, QStringLiteral("数据已修改,现在是否保存?"));
        EXPECT_EQ(asked[1].buttons, rt::MessageButtons::OKCancel);
        EXPECT_EQ(asked[1].icon, rt::MessageIcon::Question);
        EXPECT_EQ(rt::findWindow(QStringLiteral("w_brelundsz")), nullptr);
        EXPECT_EQ(codes(QStringLiteral("jldw"), QStringLiteral("jl")), QString::fromLatin1(c.stored));
    }
}

TEST_F(CodeTables, DeleteOnAnEmptyListStillAsksAndRemovesNothing)
{
    openWindow();
    ui.dialogs.answer(1);
    press("jldw", Delete);
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("请确认删除当前记录?")});
    EXPECT_EQ(rows("jldw").rowCount(), 0);
    EXPECT_EQ(rows("jldw").deletedCount(), 0);
}

// Two rows with one code: the save fails, rolls back and keeps both rows; leave answered OK
// fails the same way and keeps the window open; the add then adds no row.
TEST_F(CodeTables, ARefusedSaveKeepsTheRowsAndTheWindow)
{
    openWindow();
    rt::list::ListStore& units = rows("jldw");
    for (int row : {1, 2}) {
        ASSERT_EQ(units.insertRow(0), row);
        ASSERT_EQ(units.setItem(row, u"jl", rt::Value(QStringLiteral("01"))), 1);
        ASSERT_EQ(units.setItem(row, u"jlmc", rt::Value(row == 1 ? QStringLiteral("台") : QStringLiteral("部"))), 1);
    }
    ui.dialogs.acknowledgeOkMessages();
    press("jldw", Save);
    EXPECT_TRUE(ui.dialogs.messageTexts().contains(kFailed));
    // Told in the same kind of box as a save that succeeded.
    for (const rt::DialogRequest& told : ui.dialogs.messages())
        if (told.text == kFailed) {
            EXPECT_EQ(told.title, QStringLiteral("请注意:"));
            EXPECT_EQ(told.icon, rt::MessageIcon::Information);
        }
    EXPECT_EQ(units.rowCount(), 2);
    EXPECT_EQ(units.modifiedCount(), 2);
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM jldw")), QStringLiteral("0"));

    ui.dialogs.answer(1);
    press("jldw", Leave);
    EXPECT_EQ(ui.dialogs.messageTexts().count(kFailed), 2);
    ASSERT_NE(rt::findWindow(QStringLiteral("w_brelundsz")), nullptr);
    EXPECT_EQ(units.rowCount(), 2);

    // Corrected, it saves.
    ASSERT_EQ(units.setItem(2, u"jl", rt::Value(QStringLiteral("02"))), 1);
    press("jldw", Save);
    EXPECT_EQ(ui.dialogs.messageTexts().last(), kSaved);
    EXPECT_EQ(codes(QStringLiteral("jldw"), QStringLiteral("jl")), QStringLiteral("01,02"));
}

// A unit typed without its code, or with one another unit has, is refused by the database:
// the list's box says why under the code's heading, then the save says it failed, and the
// typed row stays for the operator to mend.
TEST_F(CodeTables, ARowWithoutItsCodeOrWithATakenOneIsToldUnderTheCodesHeading)
{
    const struct {
        const char* code;
        const char* told;
    } cases[] = {{"", "计量代码不能为空!"}, {"01", "该计量代码已存在!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        exec(QStringLiteral("DELETE FROM jldw"));
        exec(QStringLiteral("INSERT INTO jldw VALUES ('01', '台')"));
        rt::Window& w = openWindow();
        QWidget* shown = w.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
        ASSERT_EQ(rows("jldw").rowCount(), 2);
        const auto typeInto = [&](const char16_t* column, const QString& keys) {
            ASSERT_EQ(page("jldw").list()->setColumn(column), 1);
            QWidget* editor = QApplication::focusWidget();
            ASSERT_NE(editor, nullptr);
            if (auto* line = editor->findChild<QLineEdit*>())
                editor = line;
            rt::list::test::typeText(editor, keys);
        };
        typeInto(u"jl", QString::fromLatin1(c.code));
        typeInto(u"jlmc", QStringLiteral("部"));
        ui.dialogs.acknowledgeOkMessages();
        const auto before = std::ptrdiff_t(ui.dialogs.messages().size());
        QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_3")), Qt::LeftButton);

        const auto all = ui.dialogs.messages();
        const std::vector<rt::DialogRequest> said(all.begin() + before, all.end());
        ASSERT_EQ(said.size(), 2u);
        EXPECT_EQ(said[0].title, QStringLiteral("数据库错误"));
        EXPECT_EQ(said[0].text, QString::fromUtf8(c.told));
        EXPECT_EQ(said[1].text, kFailed);
        EXPECT_EQ(rows("jldw").item(2, u"jlmc").toString(), QStringLiteral("部"));
        EXPECT_EQ(codes(QStringLiteral("jldw"), QStringLiteral("jl")), QStringLiteral("01"));
        rt::testing::closeAllWindows();
    }
}

// A region a partner names cannot go: the database refuses it (547), the operator is told
// why, and the list is read again, so the region shows again and is not sent once more.
TEST_F(CodeTables, ACodeInUseIsRefusedAndTheListReadAgain)
{
    exec(QStringLiteral("INSERT INTO dqdm VALUES ('001', '华东', ''), ('002', '华南', '')"));
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit, dqdm) VALUES ('0001', '甲', '001')"));
    openWindow();
    ASSERT_EQ(page("dqdm").list()->setRow(1), 1);
    ui.dialogs.answer(1);
    press("dqdm", Delete);
    ui.dialogs.acknowledgeOkMessages();
    press("dqdm", Save);
    const auto said = ui.dialogs.messages();
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[1].text, QStringLiteral("该代码已经在其它地方使用，不能更改或删除"));
    EXPECT_EQ(said[2].text, kFailed);
    EXPECT_EQ(rows("dqdm").rowCount(), 2);
    EXPECT_EQ(rows("dqdm").deletedCount(), 0);
    EXPECT_EQ(codes(QStringLiteral("dqdm"), QStringLiteral("dqdm")), QStringLiteral("001,002"));

    press("dqdm", Save);
    EXPECT_EQ(ui.dialogs.messageTexts().last(), kSaved);

    // Unused, the region goes.
    exec(QStringLiteral("UPDATE yhda SET dqdm = '002'"));
    ASSERT_EQ(page("dqdm").list()->setRow(1), 1);
    ui.dialogs.answer(1);
    press("dqdm", Delete);
    press("dqdm", Save);
    EXPECT_EQ(ui.dialogs.messageTexts().last(), kSaved);
    EXPECT_EQ(codes(QStringLiteral("dqdm"), QStringLiteral("dqdm")), QStringLiteral("002"));
}

TEST_F(CodeTables, ANumberedAddWhoseStoreFailsAppendsNothing)
{
    exec(QStringLiteral("INSERT INTO dqdm VALUES ('001', '华东', '')"));
    openWindow();
    rt::list::ListStore& regions = rows("dqdm");
    ASSERT_EQ(regions.insertRow(0), 2);
    ASSERT_EQ(regions.setItem(2, u"dqdm", rt::Value(QStringLiteral("001"))), 1);
    ui.dialogs.acknowledgeOkMessages();
    press("dqdm", Add);
    EXPECT_TRUE(ui.dialogs.messageTexts().contains(kFailed));
    EXPECT_EQ(regions.rowCount(), 2);
}

// On the numbered pages 增加 first stores what was typed: a code another row has, typed over the
// proposed one, is told by the list's box and then by the page, and no row is added.
TEST_F(CodeTables, ATakenCodeTypedBeforeTheNextAddIsToldAndAddsNoRow)
{
    exec(QStringLiteral("INSERT INTO dqdm VALUES ('001', '华东', '')"));
    rt::Window& w = openWindow();
    QWidget* shown = w.widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    rt::list::ListControl& regions = *page("dqdm").list();
    auto* tabs = w.widget()->findChild<rt::widgets::TabControl*>();
    ASSERT_NE(tabs, nullptr);
    int tab = -1;
    for (int i = 0; i < tabs->count() && tab < 0; ++i)
        if (tabs->widget(i)->isAncestorOf(&regions))
            tab = i;
    ASSERT_GE(tab, 0);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
    ASSERT_TRUE(regions.isVisible());

    const char* add = page("dqdm").member().buttons[Add];
    ::test::pressButton(w, add);
    ASSERT_EQ(rows("dqdm").rowCount(), 2);
    ASSERT_EQ(rows("dqdm").item(2, u"dqdm").toString(), QStringLiteral("002"));
    ::test::typeIntoCell(w, regions, 2, u"dqdm", QStringLiteral("001"));
    ::test::typeIntoCell(w, regions, 2, u"dqmc", QStringLiteral("华南"));
    ui.dialogs.acknowledgeOkMessages();
    EXPECT_EQ(::test::pressAndRead(ui.dialogs, w, add), QStringLiteral("数据库错误|数据保存失败!"));
    EXPECT_EQ(rows("dqdm").rowCount(), 2);
    EXPECT_EQ(rows("dqdm").item(2, u"dqmc").toString(), QStringLiteral("华南"));
    EXPECT_EQ(codes(QStringLiteral("dqdm"), QStringLiteral("dqdm")), QStringLiteral("001"));
}

// Without the modify right an operator still adds; changing or deleting a stored row is
// refused before anything is asked or written. A null right counts as none.
TEST_F(CodeTables, WithoutTheModifyRightOnlyNewRowsAreWritten)
{
    for (const QString& right : {QStringLiteral("0"), QString()}) {
        SCOPED_TRACE(right.toStdString());
        exec(QStringLiteral("DELETE FROM dqdm"));
        exec(QStringLiteral("INSERT INTO dqdm VALUES ('001', '华东', '')"));
        common::globals().uxgqx = right;
        openWindow();
        ui.dialogs.acknowledgeOkMessages();
        const qsizetype before = ui.dialogs.messageTexts().size();
        const auto said = [&] { return ui.dialogs.messageTexts().mid(before); };
        press("dqdm", Add);
        ASSERT_EQ(rows("dqdm").setItem(2, u"dqmc", rt::Value(QStringLiteral("华南"))), 1);
        press("dqdm", Save);
        EXPECT_EQ(said(), QStringList{kSaved});
        EXPECT_EQ(text(QStringLiteral("SELECT dqmc FROM dqdm WHERE dqdm = '002'")), QStringLiteral("华南"));

        ASSERT_EQ(page("dqdm").list()->setRow(1), 1);
        press("dqdm", Delete);
        EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("你不具备删除数据权限"));
        EXPECT_EQ(rows("dqdm").rowCount(), 2);

        ASSERT_EQ(rows("dqdm").setItem(1, u"dqmc", rt::Value(QStringLiteral("东部"))), 1);
        press("dqdm", Save);
        EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("你不具备修改数据权限"));
        EXPECT_EQ(text(QStringLiteral("SELECT dqmc FROM dqdm WHERE dqdm = '001'")), QStringLiteral("华东"));
        EXPECT_EQ(said().size(), 3);
        rt::testing::closeAllWindows();
    }
}

// A window that carries the payment-method page with the plain add, as the product category
// windows do.
class PlainPaymentPage : public rt::Window {
public:
    PlainPaymentPage()
        : Window(rt::WindowKind::Popup)
    {
        auto* tabs = new rt::widgets::TabControl(QStringLiteral("tab_1"), {0, 0, 2400, 1300}, clientArea());
        page = new CodeListPage(*this, tabs->addPage(QStringLiteral("tabpage_5"), QStringLiteral("收款方式")),
                                *baseCodeList("skfs"), false);
        page->load();
    }
    CodeListPage* page;
};

TEST_F(CodeTables, ThePlainAddOfAPaymentPageOnlyAppends)
{
    exec(QStringLiteral("INSERT INTO skfs VALUES ('01', '现金')"));
    rt::windowClasses().add<PlainPaymentPage>(QStringLiteral("w_plain_payment_page"));
    openWindow(QStringLiteral("w_plain_payment_page"));
    CodeListPage& plain = *dynamic_cast<PlainPaymentPage&>(*window).page;
    ASSERT_EQ(plain.list()->store()->rowCount(), 1);
    ASSERT_EQ(plain.list()->store()->setItem(1, u"skmc", rt::Value(QStringLiteral("现款"))), 1);
    window->triggerEvent(QStringLiteral("cb_5"), QStringLiteral("clicked"));
    ASSERT_EQ(plain.list()->store()->rowCount(), 2);
    EXPECT_TRUE(plain.list()->store()->item(2, u"skfs").isNull());
    EXPECT_EQ(text(QStringLiteral("SELECT skmc FROM skfs")), QStringLiteral("现金"));   // nothing stored
}

} // namespace
} // namespace masterdata::test

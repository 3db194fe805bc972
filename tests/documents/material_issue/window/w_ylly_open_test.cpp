// The material-issue window's opening, its number rule and the header's edits.
#include "material_issue_fixture.h"

#include "tests/documents/support/tab_walk.h"

#include "common/globals/app_globals.h"

#include "list/store/list_store.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "settings/profile.h"
#include "widgets/check_box.h"

#include <QTableView>
#include <QTest>

namespace {

using test::MaterialIssueFixture;
using test::number;

// Drives a w_ylly through store values, typed header texts, button clicks and resizes, and checks
// what the operator would find: number, dates, flags, messages and layout. The typed edits, clicks
// and closing share the window's flags if_add, if_changed and if_xjchanged, while the numbering
// and the duplicate check read the rows of ywdj. Rows and globals therefore have to be set before
// the step that reads them. said() hands over the messages since its previous call, so each check
// covers only the steps after the last one.
class MaterialIssueOpen : public MaterialIssueFixture {};

TEST_F(MaterialIssueOpen, OpensOnANewIssueOfTheWorkingDay)
{
    auto& w = openIssue();
    const rt::list::ListStore& header = *w.dw_1->store();
    EXPECT_EQ(w.title(), "原料领用");
    EXPECT_EQ(number(w), "LY_140411001");
    EXPECT_EQ(header.item(1, u"lx").toInteger(), 44);
    EXPECT_EQ(header.item(1, u"orderno").toString(), "zzsys");
    EXPECT_EQ(header.item(1, u"ckdm").toString(), "01");
    EXPECT_EQ(header.item(1, u"qk").toString(), "现款销售");
    EXPECT_EQ(header.item(1, u"kpqk").toString(), "收据");
    EXPECT_TRUE(header.item(1, u"je").toDecimal().isZero());
    const QDateTime day(QDate(2014, 4, 11), QTime(0, 0));
    EXPECT_EQ(header.item(1, u"rq").toDateTime(), day);
    EXPECT_EQ(header.item(1, u"qx").toDateTime(), day);
    EXPECT_EQ(header.item(1, u"jsr").toString(), "A");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    // An opened issue counts as an addition without edits, which is why the close at the end
    // returns 1 and raises no question.
    EXPECT_TRUE(w.if_add);
    EXPECT_FALSE(w.if_changed || w.if_xjchanged);
    EXPECT_EQ(w.ld_rq, QDate(2014, 4, 11));
    // isVisibleTo asks whether a control would show once its window does, so the check holds even
    // if the window itself is not on screen.
    for (const char* name : {"dw_3", "dw_4", "dw_5", "dw_6", "cbx_1", "cbx_2", "cb_15", "cb_16", "st_1", "st_xy"})
        EXPECT_FALSE(w.control(QString::fromLatin1(name))->isVisibleTo(w.widget())) << name;
    for (const char* name : {"dw_1", "dw_2", "cb_1", "cb_5", "cb_6", "cb_14", "cb_17", "cb_18", "cb_9", "cb_8", "cb_10",
                             "cb_13"})
        EXPECT_TRUE(w.control(QString::fromLatin1(name))->isVisibleTo(w.widget())) << name;
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(said(), "");
}

// The sequence counts the date's documents whose number begins with "LY", hand-typed ones
// included, and passes over a number already taken.
TEST_F(MaterialIssueOpen, TheNumberCountsTheDatesLyDocuments)
{
    struct Case {
        const char* stored;   // numbers dated 2026-12-19, ";"-separated
        const char* expected;
    };
    // The sequence starts at the count plus one and moves up while that number is taken. In the
    // third case three rows give 004, which is stored, so 005 comes out. In the last only LY-HAND
    // counts, as XS20261219001 has another prefix, and 1 + 1 gives 002.
    const Case cases[] = {
        {"", "LY_261219001"},
        {"LY_261219001;LY_261219002", "LY_261219003"},
        {"LY_261219001;LY_261219003;LY_261219004", "LY_261219005"},
        {"LY-HAND;XS20261219001", "LY_261219002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        exec(QStringLiteral("DELETE FROM ywdj"));
        for (const QString& stored : QString::fromLatin1(c.stored).split(u';', Qt::SkipEmptyParts))
            exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('%1', '2026-12-19 00:00:00', 44)").arg(stored));
        EXPECT_EQ(documents::material_issue::materialIssueNumber(QDate(2026, 12, 19)), QString::fromLatin1(c.expected));
    }
    // The recursive query stores sequences 001 to 999. The next one is 1000, which shows that
    // three digits are a minimum width and that the number grows longer instead of wrapping or
    // being cut.
    exec(QStringLiteral("DELETE FROM ywdj;"
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999)"
                        " INSERT INTO ywdj (djhm, rq, lx) SELECT 'LY_261219' || printf('%03d', i), '2026-12-19 00:00:00', 44"
                        " FROM n"));
    EXPECT_EQ(documents::material_issue::materialIssueNumber(QDate(2026, 12, 19)), "LY_2612191000");
}

// A date edit renumbers the issue for that day, a stored one as well: back on its own day it
// gets a new sequence there, for its own row counts.
TEST_F(MaterialIssueOpen, ADateEditRenumbersTheIssue)
{
    storeIssue("LY_140410001", "2014-04-10");
    auto& w = openIssue();
    // setText takes the path of a typed value, so the edit rule runs and renumbers.
    ASSERT_EQ(w.dw_1->setText(1, u"rq", QStringLiteral("2014-03-01")), 1);
    EXPECT_EQ(number(w), "LY_140301001");
    EXPECT_EQ(w.ld_rq, QDate(2014, 3, 1));
    // The due date stays the working date.
    EXPECT_EQ(w.dw_1->store()->item(1, u"qx").toDateTime(), QDateTime(QDate(2014, 4, 11), QTime(0, 0)));
    EXPECT_TRUE(w.if_changed);
    // A date edit marks only the document as changed, whereas a typed number sets if_xjchanged
    // too, as the next test shows.
    EXPECT_FALSE(w.if_xjchanged);

    w.loadDocument(QStringLiteral("LY_140410001"));
    ASSERT_EQ(w.dw_1->setText(1, u"rq", QStringLiteral("2014-04-12")), 1);
    EXPECT_EQ(number(w), "LY_140412001");
    // Nothing has been saved, so LY_140410001 still stands in ywdj under 10 April. The count there
    // is 1, and the issue gets 002 instead of its old number.
    ASSERT_EQ(w.dw_1->setText(1, u"rq", QStringLiteral("2014-04-10")), 1);
    EXPECT_EQ(number(w), "LY_140410002");
    EXPECT_EQ(said(), "");
}

// Any stored document's number is refused with the flags set all the same, the issue's own
// stored number as well; a free number of any form is taken.
TEST_F(MaterialIssueOpen, ATypedNumberOfAnotherDocumentIsRefused)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('XS20140411001', '2014-04-11 00:00:00', 2)"));
    storeIssue("LY_140410001", "2014-04-10");
    auto& w = openIssue();
    EXPECT_EQ(w.dw_1->setText(1, u"djhm", QStringLiteral("XS20140411001")), -1);
    // Only the start is compared, because the list adds its own message about the invalid value
    // after the rule's; the second refusal below spells out both.
    EXPECT_TRUE(said().startsWith(QStringLiteral("该单据号码已存在!请检查!")));
    EXPECT_EQ(ui.dialogs.messages().front().title, "请注意:");
    EXPECT_EQ(number(w), "LY_140411001");
    EXPECT_TRUE(w.if_changed && w.if_xjchanged);
    EXPECT_EQ(w.dw_1->setText(1, u"djhm", QStringLiteral("手写-7")), 1);
    EXPECT_EQ(number(w), "手写-7");

    w.loadDocument(QStringLiteral("LY_140410001"));
    // Moving to a free number first makes the return to LY_140410001 a real edit. Its row is still
    // stored under that number, so the lookup finds it and refuses.
    ASSERT_EQ(w.dw_1->setText(1, u"djhm", QStringLiteral("LY_140410009")), 1);
    EXPECT_EQ(w.dw_1->setText(1, u"djhm", QStringLiteral("LY_140410001")), -1);
    EXPECT_EQ(said(), "该单据号码已存在!请检查!|“LY_140410001”不是“单据号码”的有效值。");
    EXPECT_EQ(number(w), "LY_140410009");
}

TEST_F(MaterialIssueOpen, TheOptionBoxesFollowTheirGlobals)
{
    struct Case {
        const char* uifbj;
        const char* uifdj;
        bool ticked1, ticked2;
    };
    const Case cases[] = {{"1", "0", true, false}, {"", "", false, false}, {"0", "1", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.uifbj) + "/" + c.uifdj);
        // The globals are set before the window opens because the boxes take their ticks during
        // opening. Only "1" ticks a box; "0" and an empty text both leave it clear.
        common::globals().uifbj = QString::fromLatin1(c.uifbj);
        common::globals().uifdj = QString::fromLatin1(c.uifdj);
        auto& w = openIssue();
        EXPECT_EQ(w.cbx_1->isChecked(), c.ticked1);
        EXPECT_EQ(w.cbx_2->isChecked(), c.ticked2);
        rt::close(&w);
    }
}

// A click of a (hidden) option box writes its global and the settings file's key.
TEST_F(MaterialIssueOpen, AnOptionBoxClickStoresItsSetting)
{
    // The settings file lies in the test's own folder, so the click writes there.
    const QString ini = folder.filePath(QStringLiteral("server.ini"));
    common::globals().startupfile = ini;
    auto& w = openIssue();
    // The box is set first and click then runs its handler on that state: ticked gives "1",
    // cleared gives "0".
    w.cbx_1->setChecked(true);
    click(w, "cbx_1");
    EXPECT_EQ(common::globals().uifbj, "1");
    // The default is an empty text, so a key that was never written cannot pass for the expected
    // value.
    EXPECT_EQ(rt::profileString(ini, QStringLiteral("server"), QStringLiteral("ifbj"), QString()), "1");
    w.cbx_2->setChecked(false);
    click(w, "cbx_2");
    EXPECT_EQ(common::globals().uifdj, "0");
    EXPECT_EQ(rt::profileString(ini, QStringLiteral("server"), QStringLiteral("ifdj"), QString()), "0");
}

// The lines and their frame follow the window; the header and its frame keep their size.
TEST_F(MaterialIssueOpen, ResizeStretchesOnlyTheLinesAndTheirFrame)
{
    auto& w = openIssue();
    // Reads the control anew at each call, so the same lambda serves before and after the second
    // resize.
    const auto geometry = [&](const char* name) { return rt::layout::geometry(w.control(QString::fromLatin1(name))); };
    w.setSize(3817, 2500);
    EXPECT_EQ(geometry("gb_2"), (rt::UnitRect{59, 948, 3687, 1446}));
    EXPECT_EQ(geometry("dw_2"), (rt::UnitRect{87, 1140, 3597, 1200}));
    // 100 units more each way, give or take the rounding of units to pixels.
    w.setSize(3917, 2600);
    EXPECT_NEAR(geometry("gb_2").width, 3787, 1);
    EXPECT_NEAR(geometry("gb_2").height, 1546, 1);
    EXPECT_NEAR(geometry("dw_2").width, 3697, 1);
    EXPECT_NEAR(geometry("dw_2").height, 1300, 1);
    EXPECT_EQ(geometry("gb_1"), (rt::UnitRect{32, 152, 3730, 772}));
    EXPECT_EQ(geometry("dw_1"), (rt::UnitRect{73, 216, 3109, 684}));
}

// Tab walks the buttons and the lists by their tab numbers; equal numbers in reading order, the
// command row's buttons before the line buttons under them.
TEST_F(MaterialIssueOpen, TabWalksEveryControlByItsNumber)
{
    auto& w = openIssue();
    const QStringList offered = {"cb_1", "cb_2", "cb_3", "cb_4", "cb_5", "cb_6", "cb_7", "cb_8", "cb_9",
                                 "cb_10", "cb_11", "cb_12", "cb_13", "cb_14", "cb_17", "cb_18", "dw_1", "dw_2"};
    // The walk starts at cb_9 and must name all 18 offered controls, so a skipped or repeated one
    // changes the text.
    EXPECT_EQ(test::tabWalk(w.control(QStringLiteral("cb_9")), offered).toStdString(),
              "cb_9 cb_10 dw_1 dw_2 cb_5 cb_2 cb_7 cb_1 cb_8 cb_6 cb_4 cb_14 cb_3 cb_11 cb_12 cb_13 cb_17 cb_18");
    for (const QString& name : offered)
        EXPECT_TRUE(w.control(name)->focusPolicy() & Qt::TabFocus) << name.toStdString();
}

// 成本单价 and 仓库 head two empty columns: their cells show nothing and take no click.
TEST_F(MaterialIssueOpen, TheCostAndWarehouseHeadingsStandOverEmptyColumns)
{
    auto& w = openIssue();
    w.setSize(3817, 2500);
    // The cells under the headings exist only once the list has a row.
    ASSERT_EQ(test::putLine(w, "P1", 1, 150), 1);
    for (const char* heading : {"spdm_t", "cbdj_t", "ywdjmx_ckdm_t"})
        EXPECT_FALSE(w.dw_2->objectRect(0, QString::fromLatin1(heading)).isEmpty()) << heading;
    auto* grid = w.dw_2->findChild<QTableView*>();
    ASSERT_TRUE(grid);
    QAbstractItemModel& model = *grid->model();
    // Finds the column by its heading text. Without a match section ends at columnCount, the index
    // is invalid and the assertion below stops the test before the click.
    int section = 0;
    while (section < model.columnCount()
           && model.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString() != u"成本单价")
        ++section;
    const QModelIndex cell = model.index(0, section);
    // Scrolling comes before visualRect, which gives viewport coordinates; a point taken earlier
    // would miss the cell after the scroll.
    grid->scrollTo(cell);
    const QPoint underCost = grid->visualRect(cell).center();
    ASSERT_TRUE(cell.isValid());
    EXPECT_EQ(cell.data().toString(), "");
    EXPECT_FALSE(cell.data(Qt::BackgroundRole).isValid());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, underCost);
    EXPECT_NE(w.dw_2->getColumnName(), "cbdj");
    EXPECT_FALSE(grid->model()->flags(cell) & Qt::ItemIsEditable);
    // The line still holds its cost in the store; only the display leaves it out.
    EXPECT_FALSE(w.dw_2->store()->item(1, u"cbdj").isNull());
}

TEST_F(MaterialIssueOpen, ClosingAsksOnlyWhileThereAreEdits)
{
    auto& w = openIssue();
    typeCashAmount(w, QStringLiteral("1"));
    // The answer is queued before the close that asks for it. Answer 3 keeps the window open, so w
    // stays valid for the second close; answer 2 closes it and drops the edit, leaving ywdj empty.
    ui.dialogs.answer(3);
    rt::close(&w);
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_ylly")), &w);
    ui.dialogs.answer(2);
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "0");
}

TEST_F(MaterialIssueOpen, TheFamilysUnusedFunctionsStayHarmless)
{
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit) VALUES ('K1', '客户一');"
                        "INSERT INTO ywdj (djhm, rq, lx, orderno) VALUES ('XS1', '2014-04-01 00:00:00', 2, 'K1');"
                        "INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj) VALUES ('XS1', 2, '01', 'P1', 1, 140),"
                        " ('XS1', 2, '01', 'P1', 1, 145)"));
    auto& w = openIssue();
    // K1 has two sale lines of P1, at 140 and then 145, and 145 is returned. K2 has no sale, which
    // reads as zero.
    EXPECT_EQ(w.wf_getdj(QStringLiteral("K1"), QStringLiteral("P1")).toDecimal(), rt::Decimal(145));
    EXPECT_TRUE(w.wf_getdj(QStringLiteral("K2"), QStringLiteral("P1")).toDecimal().isZero());
    EXPECT_EQ(w.wf_flhj(QStringLiteral("LY1")), "");
}

} // namespace

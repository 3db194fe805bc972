// The monthly material report: its month, period and procedure arguments, the department
// columns, the category filter and the amount columns.
#include "material_windows.h"

#include "masterdata/materials/material_procedures.h"
#include "masterdata/materials/material_report_columns.h"

#include "tests/masterdata/support/master_data_fixture.h"

#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"

#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/report/report_document.h"

#include "list/instance/list_instance.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/radio_button.h"
#include "widgets/static_text.h"

#include <QApplication>
#include <QTest>

#include <string_view>

namespace {

// Runs the monthly material report from its month box to the printed page. Opening w_kcbb or the
// category summary w_kcbb_flhz already computes the report: the month becomes a period, p_ylkcbb
// fills the work table, and the list shows its rows with up to ten department slots, the chosen
// category and, in the amount layout, amounts priced by wf_getje. Extra rows and replacement
// procedures are therefore put in place before the window opens. The fixture's clock makes that
// first run January 2014, and its issues lie around the edges of that month.
class MaterialReport : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        test::startMaterialsSession();
        common::globals().ugsmc = QStringLiteral("海湾建材");
        test::materialsClock().set(QDateTime(QDate(2014, 2, 10), QTime(9, 0)));   // January 2014
        // The issued quantities are powers of two, so a total tells which issues went into it: 3
        // can only be C1 and C2. The departments' report order, tjxh, differs from the order of
        // their codes, and 004 and 005 have 0 and NULL there, which gives them no column.
        exec(QStringLiteral(
            "INSERT INTO ylfl (fldm, flmc) VALUES ('01', '水泥'), ('02', '砂石');"
            "INSERT INTO ylxx (yldm, ylmc, fldm) VALUES ('A1', '普通水泥', '01'), ('A2', '中砂', '02');"
            "INSERT INTO bmxx (bmdm, bmmc, tjxh) VALUES ('001', '搅拌一站', 2), ('002', '搅拌二站', 1),"
            " ('003', '车队', 3), ('004', '不报', 0), ('005', '未排', NULL);"
            "INSERT INTO ckd (ckdh, rq, bmdm, gsdm) VALUES ('C1', '2013-12-26 00:00:00', '001', 'b'),"
            " ('C2', '2014-01-25 23:59:00', '001', 'b'), ('C3', '2013-12-25 10:00:00', '001', 'b'),"
            " ('C4', '2014-01-26 00:00:00', '001', 'b'), ('C5', '2014-01-10 00:00:00', '002', 'c');"
            "INSERT INTO ckdmx (ckdh, xh, yldm, sl) VALUES ('C1', 1, 'A1', 1), ('C2', 1, 'A1', 2), ('C3', 1, 'A1', 4),"
            " ('C4', 1, 'A1', 8), ('C5', 1, 'A1', 16)"));
    }

    rt::Window& openReport() { return open(QStringLiteral("w_kcbb")); }
    static QString text(rt::Window& w, const char* object)
    {
        return list(w).instance()->propertyValue(QString::fromLatin1(object), QStringLiteral("text"), 1).toString();
    }
    static int rowOf(rt::Window& w, const char* yldm)
    {
        // find returns the row's present number, so callers look a material up again after a run
        // or a change of category instead of keeping an old number.
        return rows(w).find(QStringLiteral("t_ylkcbb_yldm = '%1'").arg(QString::fromLatin1(yldm)), 1, rows(w).rowCount());
    }
    static void chooseCategory(rt::Window& w, const QString& text)
    {
        // Sets the box's text directly, so blank and padded entries can be tried as well as those
        // in its list; cb_3 then runs the report.
        w.control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1"))->setText(text);
        click(w, "cb_3");
    }
};

TEST_F(MaterialReport, OpensOnTheLastBusinessMonth)
{
    struct Case {
        QDate today;
        const char* shown;
    };
    // 25 March 2026 still belongs to March's period and shows February; the 26th shows March; 10
    // January goes back to December of the year before. The box and the report's own month line
    // have to agree.
    for (const Case& c : {Case{QDate(2026, 3, 25), "2026年02月"}, Case{QDate(2026, 3, 26), "2026年03月"},
                          Case{QDate(2026, 1, 10), "2025年12月"}}) {
        test::materialsClock().set(QDateTime(c.today, QTime(9, 0)));
        rt::Window& w = openReport();
        EXPECT_EQ(w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(text(w, "t_2"), QString::fromUtf8(c.shown));
        rt::close(&w);
    }
}

TEST_F(MaterialReport, JanuaryPassesItsPeriodBoundAndCountsItsIssuesByDepartment)
{
    QList<rt::Value> received;
    // Records the arguments and then calls the real p_ylkcbb, so the report is filled as usual and
    // its rows can be checked in the same run.
    rt::sqlca().procedures().add(QStringLiteral("p_ylkcbb"),
                                 {QStringLiteral("rq"), QStringLiteral("lastrq"), QStringLiteral("gsdm")},
                                 [&](rt::Transaction& tx, const QList<rt::Value>& arguments) {
                                     received = arguments;
                                     return masterdata::p_ylkcbb(tx, arguments);
                                 });
    rt::Window& w = openReport();
    // Stops the test before the indexing below if the procedure was not called or got another
    // number of arguments.
    ASSERT_EQ(received.size(), 3);
    // The end of the period is passed before its start, and both are written with dots.
    EXPECT_EQ(received[0].toString() + u'|' + received[1].toString() + u'|' + received[2].toString(),
              QStringLiteral("2014.01.25|2013.12.26|b"));
    EXPECT_EQ(text(w, "t_2"), QStringLiteral("2014年01月"));
    EXPECT_EQ(text(w, "t_1"), QStringLiteral("[海湾建材]物资收，发，存(数量)月度报表"));
    EXPECT_EQ(rows(w).rowCount(), 2);

    // Slots by report order: 搅拌二站, 搅拌一站, 车队; the rest blank.
    const int a1 = rowOf(w, "A1");
    EXPECT_EQ(rows(w).item(a1, u"t_ylkcbb_bm1").toString(), QStringLiteral("搅拌二站"));
    EXPECT_EQ(rows(w).item(a1, u"t_ylkcbb_bm2").toString(), QStringLiteral("搅拌一站"));
    EXPECT_EQ(rows(w).item(a1, u"t_ylkcbb_bm3").toString(), QStringLiteral("车队"));
    // Slots without a department hold null and not an empty text.
    for (int slot = 4; slot <= 10; ++slot)
        EXPECT_TRUE(rows(w).item(a1, QStringLiteral("t_ylkcbb_bm%1").arg(slot)).isNull()) << slot;
    // 26 Dec and 25 Jan 23:59 count, 25 Dec and 26 Jan do not; another company's issue neither.
    EXPECT_EQ(rows(w).item(a1, u"t_ylkcbb_hy2").toDecimal(), rt::Decimal::fromUnscaled(3000, 3));
    EXPECT_TRUE(rows(w).item(a1, u"t_ylkcbb_hy1").isNull());   // no issue: blank, not 0
    // The month's total issue equals the one department column that has a quantity.
    EXPECT_EQ(rows(w).item(a1, u"t_ylkcbb_bqhy").toDecimal(), rt::Decimal::fromUnscaled(3000, 3));
    // No receipts are seeded, so the opening stock is only what was issued before the period: C3's
    // 4 on 25 December, hence -4.
    EXPECT_EQ(rows(w).item(a1, u"t_ylkcbb_qckc").toDecimal(), rt::Decimal::fromUnscaled(-4000, 3));
}

TEST_F(MaterialReport, ElevenDepartmentsGiveTheTenLowest)
{
    // Removes the fixture's departments, so that only the eleven new ones compete for the ten
    // slots.
    exec(QStringLiteral("DELETE FROM bmxx"));
    // Department n gets report order 12 - n: B11 comes first with 1 and B1 last with 11. The ten
    // lowest are B11 down to B2, and B1 has no slot.
    for (int n = 1; n <= 11; ++n)
        exec(QStringLiteral("INSERT INTO bmxx (bmdm, bmmc, tjxh) VALUES ('%1', 'B%2', %3)")
                 .arg(n, 3, 10, QLatin1Char('0'))
                 .arg(n)
                 .arg(12 - n));
    rt::Window& w = openReport();
    EXPECT_EQ(rows(w).item(1, u"t_ylkcbb_bm1").toString(), QStringLiteral("B11"));
    EXPECT_EQ(rows(w).item(1, u"t_ylkcbb_bm10").toString(), QStringLiteral("B2"));
}

TEST_F(MaterialReport, TheCategoryFilterAndItsRemovalCoverEveryRow)
{
    rt::Window& w = openReport();
    // The word none, an empty box, blanks alone and none with blanks around it all mean every
    // category: both rows show and the category line stays empty.
    for (const QString& none : {QStringLiteral("none"), QString(), QStringLiteral("   "), QStringLiteral(" none ")}) {
        chooseCategory(w, none);
        EXPECT_EQ(rows(w).rowCount(), 2) << none.toStdString();
        EXPECT_EQ(text(w, "t_3"), QString());
    }
    chooseCategory(w, QStringLiteral("砂石"));
    EXPECT_EQ(shown(w, "t_ylkcbb_yldm"), QStringLiteral("A2"));
    EXPECT_EQ(text(w, "t_3"), QStringLiteral("原料类别: 砂石"));
    chooseCategory(w, QStringLiteral("none"));
    // Once the category is lifted, the row it had hidden must be complete again, with its
    // department quantity and not just its code.
    ASSERT_EQ(rows(w).rowCount(), 2);
    EXPECT_EQ(rows(w).item(rowOf(w, "A1"), u"t_ylkcbb_hy2").toDecimal(), rt::Decimal::fromUnscaled(3000, 3));
    EXPECT_EQ(rows(w).item(rowOf(w, "A2"), u"t_ylkcbb_bm1").toString(), QStringLiteral("搅拌二站"));
}

// A fill the database refuses is rolled back and told, and the run stops: the list keeps the
// earlier run's title rather than show the work table's old rows as this month's report.
TEST_F(MaterialReport, ARefusedFillIsToldAndLeavesTheTitleUnwritten)
{
    // The first run has to succeed, so that there is an earlier report for the refused one to
    // leave standing.
    rt::Window& w = openReport();
    // A marker in place of the title: a run that went on after the failure would write its own
    // title over it.
    list(w).instance()->setObjectProperty(QStringLiteral("t_1"), QStringLiteral("text"), QStringLiteral("earlier"));
    // Without the work table the next fill fails in the database.
    exec(QStringLiteral("DROP TABLE t_ylkcbb"));
    ui.dialogs.acknowledgeOkMessages();
    click(w, "cb_3");
    ASSERT_FALSE(ui.dialogs.messages().empty());
    EXPECT_TRUE(ui.dialogs.messages().back().text.startsWith(QStringLiteral("报表计算失败!")));
    EXPECT_EQ(text(w, "t_1"), QStringLiteral("earlier"));
    // The notice window must be gone after a failed run as well.
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_message")), nullptr);
}

// The operator types a month, which moves on to the category list when full, picks a category
// with the arrow keys and switches the layout without 检索: the run takes what was chosen.
TEST_F(MaterialReport, ATypedMonthAndAChosenCategoryRunWhenTheLayoutIsSwitched)
{
    rt::Window& w = openReport();
    auto* category = w.control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1"));
    typeDate(w, "em_1", QStringLiteral("201312"));
    // The focus may be on the box itself or on a widget inside it; either means that the full
    // month moved on to the category.
    ASSERT_TRUE(category == QApplication::focusWidget() || category->isAncestorOf(QApplication::focusWidget()));
    // Goes down one entry per key until the category shows. The index check ends the loop at the
    // last entry, so a missing category fails at the next line instead of looping forever.
    while (category->text() != u"砂石" && category->currentIndex() + 1 < category->count())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(category->text(), QStringLiteral("砂石"));
    // The mouse click on the layout button is the only thing that starts this run; the month and
    // the category must be read from their boxes at that moment.
    QTest::mouseClick(w.control<QWidget>(QStringLiteral("rb_2")), Qt::LeftButton);
    EXPECT_EQ(list(w).dataObject(), QStringLiteral("d_ylkcbb_je"));
    EXPECT_EQ(text(w, "t_2"), QStringLiteral("2013年12月"));
    EXPECT_EQ(text(w, "t_1"), QStringLiteral("[海湾建材]物资收，发，存(金额)月度报表"));
    EXPECT_EQ(text(w, "t_3"), QStringLiteral("原料类别: 砂石"));
    EXPECT_EQ(rows(w).rowCount(), 1);
}

TEST_F(MaterialReport, TheCategorySummarySumsByCategoryAndDepartmentName)
{
    // A3 is a second cement with an issue of its own, so category 01 has two materials to add up.
    exec(QStringLiteral("INSERT INTO ylxx (yldm, ylmc, fldm) VALUES ('A3', '快硬水泥', '01');"
                        "INSERT INTO ckd (ckdh, rq, bmdm, gsdm) VALUES ('C7', '2014-01-12 00:00:00', '001', 'b');"
                        "INSERT INTO ckdmx (ckdh, xh, yldm, sl) VALUES ('C7', 1, 'A3', 9.5)"));
    rt::Window& w = open(QStringLiteral("w_kcbb_flhz"));
    EXPECT_EQ(w.title(), QStringLiteral("物资收，发，存月度报表(分类汇总)"));
    // The summary offers neither the amount layout nor a choice of category, so both controls are
    // disabled.
    EXPECT_FALSE(w.control<QWidget>(QStringLiteral("rb_2"))->isEnabled());
    EXPECT_FALSE(w.control<QWidget>(QStringLiteral("ddlb_1"))->isEnabled());
    EXPECT_EQ(text(w, "t_1"), QStringLiteral("[海湾建材]物资收，发，存(数量)月度报表"));
    // The field holds the category's code; the printed page shows the category's name in its
    // place.
    EXPECT_EQ(shown(w, "t_ylkcbb_flmc"), QStringLiteral("01,02"));
    EXPECT_EQ(rows(w).item(1, u"bm2").toString(), QStringLiteral("搅拌一站"));
    EXPECT_EQ(rows(w).item(1, u"hy2").toDecimal(), rt::Decimal::fromUnscaled(12500, 3));   // 1 + 2 + 9.5
    EXPECT_EQ(rows(w).item(1, u"bqhy").toDecimal(), rt::Decimal::fromUnscaled(12500, 3));
    // The sand has no issue, and its sum stays null instead of becoming 0.
    EXPECT_TRUE(rows(w).item(2, u"hy2").isNull());
    EXPECT_EQ(text(w, "hy1_t"), QStringLiteral("搅拌二站"));
    // The closing stock is an expression of the layout and not a stored column, so it is evaluated
    // for the row.
    const rt::Value closing = list(w).instance()->store()->evaluate(QStringLiteral("compute_1"), 1);
    EXPECT_EQ(closing.toDecimal(), rt::Decimal::fromUnscaled(-16500, 3));   // -4 - 12.5 over the two cements
}

// A category code that ylfl does not hold is summed under the code itself: here the name of
// another category, whose issues it then shows too.
TEST_F(MaterialReport, ACodeWithoutItsCategoryIsSummedUnderTheCodeItself)
{
    // A4 carries code 07, which has no row in ylfl, while category 09 bears the name 07. Only A5,
    // under 09, has an issue, so a 3 in the row 07 can come only through the shared name.
    exec(QStringLiteral("INSERT INTO ylfl (fldm, flmc) VALUES ('09', '07');"
                        "INSERT INTO ylxx (yldm, ylmc, fldm) VALUES ('A4', '石粉', '07'), ('A5', '粗砂', '09');"
                        "INSERT INTO ckd (ckdh, rq, bmdm, gsdm) VALUES ('C8', '2014-01-12 00:00:00', '001', 'b');"
                        "INSERT INTO ckdmx (ckdh, xh, yldm, sl) VALUES ('C8', 1, 'A5', 3)"));
    rt::Window& w = open(QStringLiteral("w_kcbb_flhz"));
    const int unnamed = rows(w).find(QStringLiteral("t_ylkcbb_flmc = '07'"), 1, rows(w).rowCount());
    ASSERT_GT(unnamed, 0);
    EXPECT_EQ(rows(w).item(unnamed, u"bm2").toString(), QStringLiteral("搅拌一站"));
    EXPECT_EQ(rows(w).item(unnamed, u"hy2").toDecimal(), rt::Decimal::fromUnscaled(3000, 3));
}

// On screen the totals' 合计 spans the columns before the opening stock, as on paper.
TEST_F(MaterialReport, TheTotalsLabelSpansTheFirstThreeColumns)
{
    for (const char* report : {"w_kcbb", "w_kcbb_flhz"}) {
        SCOPED_TRACE(report);
        rt::Window& w = open(QString::fromLatin1(report));
        w.widget()->window()->show();
        QApplication::processEvents();
        // The two layouts name their first and last label columns differently; this picks the
        // fields to measure.
        const bool byCategory = std::string_view(report) == "w_kcbb_flhz";
        // Row 0 asks for an object outside the rows, here the totals' label; the cells it is
        // compared with are taken from row 1.
        const QRect label = list(w).objectRect(0, u"t_4");
        const QRect code = list(w).objectRect(1, byCategory ? u"t_ylkcbb_flmc" : u"t_ylkcbb_yldm");
        const QRect unit = list(w).objectRect(1, byCategory ? u"jlmc" : u"jldw_jlmc");
        // An empty rectangle would mean that the label has no place on screen, and comparing its
        // edges would then say nothing.
        ASSERT_FALSE(label.isEmpty());
        EXPECT_NEAR(label.left(), code.left(), 2);
        EXPECT_NEAR(label.right(), unit.right(), 2);
        rt::close(&w);
    }
}

// With MATERIALS_SCREENSHOT_DIR set, the window is also saved as a picture to look at.
TEST_F(MaterialReport, ShowsFourDepartmentColumnsUnderTheirNames)
{
    // Department 004 had report order 0 and no column. With 4 it takes the fourth slot, and C6
    // gives that slot a quantity.
    exec(QStringLiteral("UPDATE bmxx SET tjxh = 4 WHERE bmdm = '004';"
                        "INSERT INTO ckd (ckdh, rq, bmdm, gsdm) VALUES ('C6', '2014-01-12 00:00:00', '004', 'b');"
                        "INSERT INTO ckdmx (ckdh, xh, yldm, sl) VALUES ('C6', 1, 'A2', 12.5)"));
    rt::Window& w = openReport();
    QStringList headings;
    for (int slot = 1; slot <= 5; ++slot)
        headings.append(rows(w).item(1, QStringLiteral("t_ylkcbb_bm%1").arg(slot)).toString());
    // The fifth slot is null, which reads here as an empty text.
    EXPECT_EQ(headings, (QStringList{"搅拌二站", "搅拌一站", "车队", "不报", ""}));
    EXPECT_EQ(rows(w).item(rowOf(w, "A2"), u"t_ylkcbb_hy4").toDecimal(), rt::Decimal::fromUnscaled(12500, 3));
    // The caption over the department columns stands over their headings on screen too.
    EXPECT_FALSE(list(w).objectRect(0, u"t_qz").isEmpty());
    if (const QString folder = qEnvironmentVariable("MATERIALS_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QApplication::processEvents();
        w.widget()->grab().save(folder + QStringLiteral("/w_kcbb.png"));
    }
}

// The prices stand as the fixture puts them: the monthly computation is a stand-in here.
TEST_F(MaterialReport, AmountsComeFromBothMonthsPricesRoundedHalfAwayFromZero)
{
    // Takes the place of the price computation, reports success and writes nothing, so the prices
    // in yldj stay as the test sets them.
    rt::sqlca().procedures().add(QStringLiteral("p_getyldj"),
                                 {QStringLiteral("ny"), QStringLiteral("syny"), QStringLiteral("jsrq"),
                                  QStringLiteral("ksrq"), QStringLiteral("gsdm")},
                                 [](rt::Transaction&, const QList<rt::Value>&) {
                                     return rt::ProcedureResult::of(rt::SqlStatus::success(0));
                                 });
    exec(QStringLiteral("INSERT INTO yldj (yldm, gsdm, ny, dj) VALUES ('A1', 'b', '201312', 2.5), ('A1', 'b', '201401', 3)"));
    rt::Window& w = openReport();
    click(w, "rb_2");
    w.control<rt::widgets::RadioButton>(QStringLiteral("rb_2"))->setChecked(true);
    click(w, "rb_2");
    EXPECT_EQ(text(w, "t_1"), QStringLiteral("[海湾建材]物资收，发，存(金额)月度报表"));
    const int a1 = rowOf(w, "A1");
    rt::list::ListStore& report = rows(w);
    // Quantities set as the amounts' cases need them; the amounts are worked out again.
    EXPECT_EQ(report.setItem(a1, u"t_ylkcbb_qckc", rt::Decimal::fromUnscaled(10000, 3)), 1);
    EXPECT_EQ(report.setItem(a1, u"t_ylkcbb_qmjc", rt::Decimal::fromUnscaled(4000, 3)), 1);
    EXPECT_EQ(report.setItem(a1, u"t_ylkcbb_hy1", rt::Decimal::fromUnscaled(125, 3)), 1);
    // From here December's price is 2.5 and January's 1, so each amount shows which month's price
    // it was multiplied by.
    exec(QStringLiteral("UPDATE yldj SET dj = 1 WHERE ny = '201401'"));
    // Works the amounts out from the rows as they stand. A new run of the report would fetch the
    // quantities again and lose the ones set above.
    masterdata::wf_getje(QStringLiteral("201401"), list(w));
    // The opening stock takes the price of the month before: 10 * 2.5 = 25.00.
    EXPECT_EQ(report.item(a1, u"t_ylkcbb_qckcje").toDecimal(), rt::Decimal::fromUnscaled(2500, 2));
    // The closing stock takes the price of the report's own month: 4 * 1 = 4.00.
    EXPECT_EQ(report.item(a1, u"t_ylkcbb_qmjcje").toDecimal(), rt::Decimal::fromUnscaled(400, 2));
    // 0.125 * 1 lies exactly between two cents and goes up to 0.13; rounding to the even cent
    // would give 0.12.
    EXPECT_EQ(report.item(a1, u"t_ylkcbb_hy1je").toDecimal(), rt::Decimal::fromUnscaled(13, 2));
    EXPECT_EQ(report.setItem(a1, u"t_ylkcbb_hy1", rt::Decimal::fromUnscaled(-125, 3)), 1);
    exec(QStringLiteral("UPDATE yldj SET dj = 3 WHERE ny = '201401'"));
    masterdata::wf_getje(QStringLiteral("201401"), list(w));
    EXPECT_EQ(report.item(a1, u"t_ylkcbb_qmjcje").toDecimal(), rt::Decimal::fromUnscaled(1200, 2));
    // -0.125 * 3 = -0.375 becomes -0.38, away from zero; rounding halves upward would give -0.37.
    EXPECT_EQ(report.item(a1, u"t_ylkcbb_hy1je").toDecimal(), rt::Decimal::fromUnscaled(-38, 2));
    EXPECT_TRUE(report.item(a1, u"t_ylkcbb_hy4je").isNull());   // no department there
    EXPECT_TRUE(report.item(rowOf(w, "A2"), u"t_ylkcbb_qckcje").isNull());   // no price row
    if (const QString folder = qEnvironmentVariable("MATERIALS_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QApplication::processEvents();
        w.widget()->grab().save(folder + QStringLiteral("/w_kcbb_je.png"));
    }
}

// The amounts are worked out after the category filter: the rows it hides keep the empty
// amounts they were retrieved with, and both months' prices are computed also when the
// category shows no row at all.
TEST_F(MaterialReport, AmountsCoverOnlyTheRowsTheCategoryShows)
{
    // Collects the month of each price computation in the order of the calls.
    QStringList priced;
    rt::sqlca().procedures().add(QStringLiteral("p_getyldj"),
                                 {QStringLiteral("ny"), QStringLiteral("syny"), QStringLiteral("jsrq"),
                                  QStringLiteral("ksrq"), QStringLiteral("gsdm")},
                                 [&](rt::Transaction&, const QList<rt::Value>& arguments) {
                                     priced << arguments.value(0).toString();
                                     return rt::ProcedureResult::of(rt::SqlStatus::success(0));
                                 });
    // No material belongs to 外加剂, so choosing it hides every row. Both materials have prices in
    // both months, so an empty amount further down cannot be put down to a missing price.
    exec(QStringLiteral("INSERT INTO ylfl (fldm, flmc) VALUES ('03', '外加剂');"
                        "INSERT INTO yldj (yldm, gsdm, ny, dj) VALUES ('A1', 'b', '201312', 2), ('A1', 'b', '201401', 2),"
                        " ('A2', 'b', '201312', 5), ('A2', 'b', '201401', 5)"));
    rt::Window& w = openReport();
    w.control<rt::widgets::RadioButton>(QStringLiteral("rb_2"))->setChecked(true);
    struct Case {
        const char* category;
        QString shown;
    };
    for (const Case& c : {Case{"砂石", QStringLiteral("A2")}, Case{"外加剂", QString()}}) {
        SCOPED_TRACE(c.category);
        click(w, "rb_2");
        // The click on the layout button may itself have priced months, so the list is cleared to
        // hold only those of the run with the category.
        priced.clear();
        chooseCategory(w, QString::fromUtf8(c.category));
        // The month before comes first, then the report's month, and each just once.
        EXPECT_EQ(priced, (QStringList{QStringLiteral("201312"), QStringLiteral("201401")}));
        rt::list::ListStore& report = rows(w);
        EXPECT_EQ(shown(w, "t_ylkcbb_yldm"), c.shown);
        // For the category without materials this loop has no rows to visit, and the checks on the
        // hidden rows carry the case.
        for (int row = 1; row <= report.rowCount(); ++row)
            EXPECT_FALSE(report.item(row, u"t_ylkcbb_qckcje").isNull()) << "shown row " << row;
        // Makes sure that there are hidden rows, since the loop below would otherwise pass without
        // checking anything.
        ASSERT_GT(report.filteredCount(), 0);
        for (int row = 1; row <= report.filteredCount(); ++row)
            EXPECT_TRUE(report.item(row, u"t_ylkcbb_qckcje", rt::list::Buffer::Filter).isNull()) << "hidden row " << row;
    }
}

} // namespace

// The print hands the rows on screen to the preview: the layout shown, the title by the
// radio, the month of the last run and the category box's text at the click.
TEST_F(MaterialReport, PrintShowsTheRowsOnScreenUnderTheWindowsTexts)
{
    // The session set up by the fixture does not include the preview, so its window class is
    // registered before the print button opens it.
    common::registerPreviewWindows(rt::windowClasses());
    struct Case {
        bool amounts;
        QString category;   // typed into the box after the run
        const char* layout;
        const char* title;
        const char* categoryLine;
    };
    // The category is typed after the run, so it changes only the printed category line: under 砂石
    // the print still has both rows. A blank or none leaves that line empty.
    const Case cases[] = {
        {false, QStringLiteral("none"), "d_ylkcbb_sl", "[海湾建材]物资收，发，存(数量)月度报表", ""},
        {false, QStringLiteral("  "), "d_ylkcbb_sl", "[海湾建材]物资收，发，存(数量)月度报表", ""},
        {true, QStringLiteral(""), "d_ylkcbb_je", "[海湾建材]物资收，发，存(金额)月度报表", ""},
        {true, QStringLiteral("砂石"), "d_ylkcbb_je", "[海湾建材]物资收，发，存(金额)月度报表", "原料类别: 砂石"},
    };
    for (const Case& c : cases) {
        rt::Window& w = openReport();
        if (c.amounts) {
            w.control<rt::widgets::RadioButton>(QStringLiteral("rb_2"))->setChecked(true);
            click(w, "rb_2");
        }
        w.control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1"))->setText(c.category);
        // A month typed after the run does not reach the period line.
        w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->setDate(QDate(2013, 5, 1));
        // The checks sit in a handler that runs when the preview opens. If it never opened they
        // would be skipped without a word, so the flag is tested after the click.
        bool previewed = false;
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& shown) {
            previewed = true;
            auto& preview = static_cast<common::PreviewWindow&>(shown);
            EXPECT_EQ(preview.record().bz, 3);
            EXPECT_EQ(preview.record().s_dataname, QString::fromUtf8(c.layout));
            rt::list::ListInstance& printed = *preview.dw_pre->instance();
            EXPECT_EQ(printed.describe(QStringLiteral("t_1.text")), QString::fromUtf8(c.title));
            EXPECT_EQ(printed.describe(QStringLiteral("t_2.text")), QStringLiteral("2014年01月"));
            EXPECT_EQ(printed.propertyValue(QStringLiteral("t_3"), QStringLiteral("text"), 1).toString(),
                      QString::fromUtf8(c.categoryLine));
            // The rows as shown, the departments in the header from the rows' names.
            EXPECT_EQ(preview.dw_pre->store()->rowCount(), 2);
            EXPECT_EQ(preview.dw_pre->store()->item(1, u"t_ylkcbb_bm2").toString(), QStringLiteral("搅拌一站"));
            if (const QString folder = qEnvironmentVariable("MATERIALS_SCREENSHOT_DIR"); !folder.isEmpty()) {
                shown.widget()->resize(1400, 900);
                QApplication::processEvents();
                shown.widget()->grab().save(folder + QStringLiteral("/w_preview_%1.png").arg(QString::fromUtf8(c.layout)));
            }
            // The preview is modal, so the handler has to close it for the click on the print
            // button to return.
            rt::close(&shown);
        });
        click(w, "cb_1");
        EXPECT_TRUE(previewed) << c.layout;
        // Each case starts from a freshly opened report, without the layout, category or month
        // typed in the case before.
        rt::close(&w);
    }
}

// The category summary prints its own rows through its own layout: the department names in
// the header from the rows, the closing stock in three places, the title saying "(分类汇总)",
// which the title on screen does not.
TEST_F(MaterialReport, TheCategorySummaryPrintsItsDepartmentsAndItsOwnTitle)
{
    common::registerPreviewWindows(rt::windowClasses());
    // A receipt for the sand gives the second category a stock of its own, so the two closing
    // figures and their total all differ.
    exec(QStringLiteral("INSERT INTO zgd (zgdh, rq, gsdm) VALUES ('Z1', '2014-01-05 00:00:00', 'b');"
                        "INSERT INTO zgdmx (zgdh, xh, yldm, sl, dj) VALUES ('Z1', 1, 'A2', 12.5, 1)"));
    rt::Window& w = open(QStringLiteral("w_kcbb_flhz"));
    EXPECT_EQ(text(w, "t_1"), QStringLiteral("[海湾建材]物资收，发，存(数量)月度报表"));
    bool previewed = false;
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& shown) {
        previewed = true;
        auto& preview = static_cast<common::PreviewWindow&>(shown);
        EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_ylkcbb_sl_flhz"));
        const rt::list::ReportDocument& printed = preview.dw_pre->report()->document();
        // The texts below are read from page 1, so they stand for the whole report only if there
        // is one page.
        ASSERT_EQ(printed.pageCount(), 1);
        const auto page = [&](const char* object) { return printed.texts(1, QString::fromLatin1(object)); };
        EXPECT_EQ(page("t_1"), QStringList{QStringLiteral("[海湾建材]物资收，发，存(数量)月度报表(分类汇总)")});
        EXPECT_EQ(page("t_2"), QStringList{QStringLiteral("2014年01月")});
        EXPECT_EQ(page("bm1") + page("bm2") + page("bm3") + page("bm4"),
                  (QStringList{"搅拌二站", "搅拌一站", "车队", ""}));
        EXPECT_EQ(page("t_ylkcbb_flmc"), (QStringList{"水泥", "砂石"}));
        EXPECT_EQ(page("hy2"), (QStringList{"3", ""}));   // 1 + 2 issued to 搅拌一站, none of the sand
        // Cement opens at -4 and issues 3, which makes -7; sand opens at 0 and receives 12.5.
        EXPECT_EQ(page("compute_1"), (QStringList{"-7.000", "12.500"}));
        // The total issued comes from the cement alone, 1 + 2.
        EXPECT_EQ(page("compute_6"), QStringList{QStringLiteral("3")});
        // The closing total over both categories: -7 + 12.5 = 5.5.
        EXPECT_EQ(page("compute_15"), QStringList{QStringLiteral("5.500")});
        EXPECT_EQ(page("t_3"), QStringList{QString()});
        if (const QString folder = qEnvironmentVariable("MATERIALS_SCREENSHOT_DIR"); !folder.isEmpty()) {
            shown.widget()->window()->resize(1500, 900);
            // The smaller zoom comes after the checks and serves only the picture.
            preview.dw_pre->instance()->modify(QStringLiteral("DataWindow.Print.Preview.Zoom=60"));
            QApplication::processEvents();
            shown.widget()->window()->grab().save(folder + QStringLiteral("/w_preview_d_ylkcbb_sl_flhz.png"));
        }
        rt::close(&shown);
    });
    QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
    EXPECT_TRUE(previewed);
    if (const QString folder = qEnvironmentVariable("MATERIALS_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QApplication::processEvents();
        w.widget()->grab().save(folder + QStringLiteral("/w_kcbb_flhz.png"));
    }
}

// The unit cell: the unit's name where the unit table has the material's code, empty where it
// has not (not the bare code); the amount layout prints 元 on every row instead.
TEST_F(MaterialReport, AUnitTheUnitTableLacksPrintsEmptyAndAmountsPrintYuan)
{
    common::registerPreviewWindows(rt::windowClasses());
    // A1's unit t has a name in jldw, while A2's zz has none, so one page shows both outcomes.
    exec(QStringLiteral("INSERT INTO jldw (jl, jlmc) VALUES ('t', '吨');"
                        "UPDATE ylxx SET jldw = 't' WHERE yldm = 'A1';"
                        "UPDATE ylxx SET jldw = 'zz' WHERE yldm = 'A2'"));
    struct Case {
        bool amounts;
        const char* object;
        QStringList cells;
    };
    // The cells stand in row order, A1 before A2. The two layouts print the unit through different
    // objects, so each case names the one to read.
    const Case cases[] = {{false, "jldw_jlmc", {QStringLiteral("吨"), QString()}},
                          {true, "t_9", {QStringLiteral("元"), QStringLiteral("元")}}};
    for (const Case& c : cases) {
        rt::Window& w = openReport();
        if (c.amounts)
            QTest::mouseClick(w.control<QWidget>(QStringLiteral("rb_2")), Qt::LeftButton);
        bool previewed = false;
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& shown) {
            previewed = true;
            const auto& preview = static_cast<common::PreviewWindow&>(shown);
            EXPECT_EQ(preview.dw_pre->report()->document().texts(1, QString::fromLatin1(c.object)), c.cells);
            rt::close(&shown);
        });
        QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
        EXPECT_TRUE(previewed) << c.object;
        rt::close(&w);
    }
}

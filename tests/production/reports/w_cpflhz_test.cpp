// The class summary by warehouse: the ticked warehouses' month and year to date in the work
// table's first group, printed side by side.
#include "master_data_fixture.h"

#include "list_presses.h"

#include "production/reports/register_report_windows.h"

#include "common/globals/app_globals.h"
#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"
#include "common/windows/register_common_windows.h"

#include "list/report/list_preview_control.h"
#include "widgets/edit_mask.h"

#include <QApplication>

namespace {

class ClassSummaryByWarehouse : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        production::registerReportWindows(rt::windowClasses());
        common::registerPreviewWindows(rt::windowClasses());
        common::registerCommonWindows(rt::windowClasses());
        common::globals().ugsmc = QStringLiteral("海湾混凝土");
        common::globals().unyr = QDate(2026, 1, 15);
        exec(QStringLiteral(
            "DELETE FROM ckxx;"
            "INSERT INTO ckxx (ckdm, ckmc, gsdm) VALUES ('b1', '一站', '1'), ('b2', '二站', '1'), ('b3', '三站', '1');"
            "INSERT INTO cpxx (scbh, lb) VALUES ('C30', '泵送砼');"
            "INSERT INTO mrscb (ny, ckdm, scbh, scsl, xxdj) VALUES ('202601', 'b1', 'C30', 10, 1000),"
            " ('202601', 'b2', 'C30', 2, 200), ('202602', 'b1', 'C30', 5, 500), ('202512', 'b1', 'C30', 9, 900);"));
    }

    // "lb cl1 cz1" of one period's rows.
    static std::string period(const char* fl)
    {
        return column(QStringLiteral("SELECT lb || ' ' || ifnull(cl1, '-') || ' ' || ifnull(cz1, '-') AS v"
                                     " FROM t_scbb_flhz WHERE fl = '%1' ORDER BY rowid")
                          .arg(QString::fromLatin1(fl)))
            .toStdString();
    }
    void summarise(rt::Window& w)
    {
        ui.modal.whenOpened(QStringLiteral("w_preview"), [](rt::Window& shown) {
            auto& preview = static_cast<common::PreviewWindow&>(shown);
            EXPECT_EQ(preview.record().bz, -101);
            EXPECT_EQ(preview.dw_pre->dataObject(), QStringLiteral("d_scbb_flhz_fck"));
            rt::close(&shown);
        });
        click(w, "cb_1");
    }
};

TEST_F(ClassSummaryByWarehouse, JanuarysYearRowsAreItsMonthRows)
{
    rt::Window& w = open(QStringLiteral("w_cpflhz"));
    EXPECT_EQ(w.title(), QStringLiteral("产品分类汇总(按仓库)"));
    EXPECT_EQ(w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->text(), QString::fromUtf8("2026年01月"));
    EXPECT_EQ(rows(w).setItem(3, u"flag", rt::Value(qint64(0))), 1);
    summarise(w);
    const std::string month = "非泵送砼 - -,泵送砼 12 1200,水下砼 - -,道路砼 - -,独立费 - -";
    EXPECT_EQ(period("0"), month);
    EXPECT_EQ(period("1"), month);
    EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT ck1 AS v FROM t_scbb_flhz")).toStdString(), "[一站],[二站],");

    // February's year to date takes January too, never December.
    w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->setDate(QDate(2026, 2, 1));
    summarise(w);
    EXPECT_EQ(period("0"), "非泵送砼 - -,泵送砼 5 500,水下砼 - -,道路砼 - -,独立费 - -");
    EXPECT_EQ(period("1"), "非泵送砼 - -,泵送砼 17 1700,水下砼 - -,道路砼 - -,独立费 - -");
}

TEST_F(ClassSummaryByWarehouse, NothingTickedGivesTenRowsOfNulls)
{
    rt::Window& w = open(QStringLiteral("w_cpflhz"));
    for (int row = 1; row <= rows(w).rowCount(); ++row)
        EXPECT_EQ(rows(w).setItem(row, u"flag", rt::Value(qint64(0))), 1);
    summarise(w);
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM t_scbb_flhz WHERE cl1 IS NULL AND cz1 IS NULL")),
              QStringLiteral("10"));
}

// Two clicks on "仓库代码" sort the pick list down: the names in ck1 follow the new order, the
// sums stay. 独立费 sums the quantity and the fee of the rows marked P or P.Z, whatever their
// class; a class stored with blanks around it counts in the month rows only.
TEST_F(ClassSummaryByWarehouse, AResortedPickKeepsTheSumsAndTheFeeRowFollowsTheMarker)
{
    exec(QStringLiteral(
        "INSERT INTO cpxx (scbh, lb) VALUES ('C40', ' 水下砼 ');"
        "INSERT INTO mrscb (ny, ckdm, scbh, scsl, xxdj, pzjdlf, tjj) VALUES ('202601', 'b2', 'C30', 3, 300, 7, 'P'),"
        " ('202601', 'b1', 'C40', 4, 400, 8, 'P.Z'), ('202601', 'b3', 'C30', 50, 5000, 90, 'P');"));
    rt::Window& w = open(QStringLiteral("w_cpflhz"));
    w.widget()->window()->show();
    for (int press = 0; press < 2; ++press) {
        QApplication::processEvents();
        test::clickObject(list(w), 0, "ckdm_t");
    }
    QApplication::processEvents();
    ASSERT_EQ(shown(w, "ckdm"), QStringLiteral("b3,b2,b1"));
    EXPECT_EQ(rows(w).setItem(1, u"flag", rt::Value(qint64(0))), 1);
    summarise(w);
    EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT ck1 AS v FROM t_scbb_flhz")).toStdString(), "[二站],[一站],");
    EXPECT_EQ(period("0"), "非泵送砼 - -,泵送砼 15 1500,水下砼 4 400,道路砼 - -,独立费 7 15");
    EXPECT_EQ(period("1"), "非泵送砼 - -,泵送砼 15 1500,水下砼 - -,道路砼 - -,独立费 7 15");
}

} // namespace

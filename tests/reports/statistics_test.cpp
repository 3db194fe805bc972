// The sold-goods statistics: sales less returns per product and month as a crosstab of
// quantities or amounts over the last 360 days, with the totals per product and per month;
// the radio buttons switch the layout and read the dates in the boxes; the print lets the
// preview retrieve the chosen layout.
#include "picture_checks.h"
#include "report_fixture.h"

#include "common/preview/preview_window.h"
#include "list/report/list_report.h"
#include "list/views/grid_view.h"
#include "list/views/view_layout.h"
#include "widgets/radio_button.h"

#include <QApplication>
#include <QHeaderView>

namespace {

class SoldGoods : public test::ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        document("XS1", "2014-03-05", "k1", 2, {"A:5:1500.5"});
        document("TH1", "2014-03-20", "k1", 41, {"A:2:600"});
        document("XS2", "2014-01-31", "k2", 2, {"A:1:300", "B:4:1000"});
        document("XS3", "2014-04-11", "k2", 2, {"B:1:250"});
        document("JH1", "2014-03-05", "m1", 1, {"A:50:9999"});
    }

    static QString row(rt::Window& w, int r, std::initializer_list<const char*> names)
    {
        QStringList values;
        for (const char* name : names)
            values << rows(w).item(r, QString::fromLatin1(name)).toString();
        return values.join(u',');
    }
};

TEST_F(SoldGoods, OpensOnQuantitiesPerProductAndMonthOverTheLast360Days)
{
    rt::Window& w = open(QStringLiteral("w_xssptj"));
    EXPECT_EQ(w.title(), QStringLiteral("销售商品统计报表"));
    EXPECT_EQ(dates(w), QStringLiteral("2013-04-16 2014-04-11"));
    EXPECT_EQ(describe(w, "t_1.text"), QStringLiteral("海湾通讯[销售数量统计(2013-04-16--2014-04-11)]"));
    EXPECT_EQ(describe(w, "cell_sl_t.text"), QStringLiteral("日期\n2014.01"));
    EXPECT_EQ(describe(w, "cell_sl_1_t.text"), QStringLiteral("日期\n2014.03"));
    EXPECT_EQ(describe(w, "cell_sl_2_t.text"), QStringLiteral("日期\n2014.04"));
    ASSERT_EQ(rows(w).rowCount(), 2);
    EXPECT_EQ(row(w, 1, {"spdm", "spmc", "xh", "cell_sl", "cell_sl_1", "cell_sl_2", "grand_sum_sl"}),
              QStringLiteral("A,甲机,XA,1.000,3.000,,4.000"));
    EXPECT_EQ(row(w, 2, {"spdm", "cell_sl", "cell_sl_1", "cell_sl_2", "grand_sum_sl"}),
              QStringLiteral("B,4.000,,1.000,5.000"));
    // The grand total under the product totals is the sum of the month totals.
    EXPECT_EQ(evaluated(w, "compute_11") + u' ' + evaluated(w, "compute_11_1") + u' ' + evaluated(w, "compute_11_2"),
              QStringLiteral("5.000 3.000 1.000"));
    EXPECT_EQ(evaluated(w, "compute_12"), QStringLiteral("9.000"));
}

TEST_F(SoldGoods, TheAmountButtonReadsTheDatesInTheBoxes)
{
    rt::Window& w = open(QStringLiteral("w_xssptj"));
    setDates(w, "2014-03-01", "2014-03-31");
    w.control<rt::widgets::RadioButton>(QStringLiteral("rb_2"))->click();
    EXPECT_EQ(list(w).dataObject(), QStringLiteral("d_xssptj_je"));
    EXPECT_EQ(describe(w, "t_1.text"), QStringLiteral("海湾通讯[销售金额统计(2014-03-01--2014-03-31)]"));
    ASSERT_EQ(rows(w).rowCount(), 1);
    EXPECT_EQ(row(w, 1, {"spdm", "cell_ysje", "grand_sum_ysje"}), QStringLiteral("A,900.50,900.50"));
    EXPECT_EQ(rows(w).columnNumber(u"cell_ysje_1"), 0);

    // Cells and totals show two places and thousands separators; the report prints them so.
    document("XS4", "2014-03-06", "k1", 2, {"B:1:1234"});
    click(w, "cb_1");
    rt::list::ListReport report(*list(w).instance());
    QStringList printed;
    for (const rt::list::ReportPrimitive& drawn : report.document().page(1).primitives)
        if (drawn.band == u"summary" && drawn.isValue)
            printed << drawn.text;
    EXPECT_EQ(printed.join(u'|'), QStringLiteral("总计|2,134.50|2,134.50"));
}

TEST_F(SoldGoods, ThePreviewRetrievesTheChosenLayoutForTheBoxesDates)
{
    rt::Window& w = open(QStringLiteral("w_xssptj"));
    setDates(w, "2014-04-01", "2014-04-30");
    bool previewed = false;
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& shown) {
        previewed = true;
        auto& preview = static_cast<common::PreviewWindow&>(shown);
        EXPECT_EQ(preview.record().bz, -101);
        EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_xssptj"));
        const rt::list::ListStore& printed = *preview.dw_pre->store();
        EXPECT_EQ(printed.rowCount(), 1);
        EXPECT_EQ(printed.item(1, u"grand_sum_sl").toString(), QStringLiteral("1.000"));
        EXPECT_EQ(preview.dw_pre->instance()->describe(QStringLiteral("t_1.text")),
                  QStringLiteral("海湾通讯[销售数量统计(2014-04-01--2014-04-30)]"));
        rt::close(&shown);
    });
    click(w, "cb_2");
    EXPECT_TRUE(previewed);
    // The window still shows the period it read.
    EXPECT_EQ(rows(w).rowCount(), 2);
}

// In both layouts the product's headings stand on the second heading line, level with the
// months under 日期, the first line above them left empty.
TEST_F(SoldGoods, TheProductHeadingsStandOnTheSecondLine)
{
    rt::Window& w = open(QStringLiteral("w_xssptj"));
    for (const char* button : {"rb_1", "rb_2"}) {
        w.control<rt::widgets::RadioButton>(QString::fromLatin1(button))->setChecked(true);
        w.triggerEvent(QString::fromLatin1(button), QStringLiteral("clicked"));
        QApplication::processEvents();
        rt::list::ListControl& report = list(w);
        QHeaderView& headings = *report.gridView()->horizontalHeader();
        ASSERT_TRUE(headings.isVisible()) << button;
        for (const char* name : {"spdm", "spmc", "xh"}) {
            const test::HeadingInk ink =
                test::headingInk(headings, report.viewLayout()->cellIndex(QString::fromLatin1(name)));
            EXPECT_EQ(ink.upper, 0) << button << ' ' << name;
            EXPECT_GT(ink.lower, 0) << button << ' ' << name;
        }
    }
}

} // namespace


// The yearly charts: the working year's table and chart at opening, the measure buttons
// loading the other pair for the year in the edit, an empty year, the sales charts over the
// sale documents, and the chart in a print preview.
#include "master_data_fixture.h"

#include "production/charts/register_chart_windows.h"

#include "common/globals/app_globals.h"

#include "list/chart/chart_data.h"
#include "list/instance/list_instance.h"
#include "list/report/list_report.h"
#include "list/report/report_preview.h"
#include "value/manual_clock.h"
#include "widgets/edit_mask.h"
#include "widgets/radio_button.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QDir>
#include <QImage>
#include <QStackedBarSeries>
#include <QTest>
#include <QValueAxis>

namespace {

const rt::ManualClock& chartClock()
{
    static const rt::ManualClock clock{QDateTime(QDate(2026, 5, 20), QTime(9, 0))};
    return clock;
}

// What the chart of a window shows: "title|category axis|value axis|category=value,…".
std::string chartShown(rt::Window& w)
{
    auto* view = w.widget()->findChild<QChartView*>(QStringLiteral("gr_1"));
    if (!view || !view->chart())
        return "no chart";
    QChart* chart = view->chart();
    QStringList parts{chart->title()};
    const auto categories = chart->axes(Qt::Horizontal);
    const auto values = chart->axes(Qt::Vertical);
    parts << (categories.isEmpty() ? QString() : categories[0]->titleText())
          << (values.isEmpty() ? QString() : values[0]->titleText());
    QStringList columns;
    const auto series = chart->series();
    if (!series.isEmpty() && !categories.isEmpty()) {
        auto* bars = static_cast<QStackedBarSeries*>(series[0]);
        const QStringList names = static_cast<QBarCategoryAxis*>(categories[0])->categories();
        for (int i = 0; i < names.size(); ++i)
            columns << names[i] + u'=' + QString::number(bars->barSets()[0]->at(i));
    }
    parts << columns.join(u',');
    return parts.join(u'|').toStdString();
}

class YearCharts : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        production::registerChartWindows(rt::windowClasses(), chartClock());
        common::globals().unyr = QDate(2026, 5, 20);
        // Two records in March are one month; 2025 and 2027 stay out of 2026.
        exec(QStringLiteral(
            "INSERT INTO mrscb (ny, ckdm, scbh, scsl, xxdj) VALUES"
            " ('202601', 'b1', 'C30', 12.5, 3000.10), ('202603', 'b1', 'C30', 20, 5000),"
            " ('202603', 'b2', 'C20', 5.25, 1000.5), ('202512', 'b1', 'C30', 99, 9999),"
            " ('202701', 'b1', 'C30', 77, 7777), ('202402', 'b1', 'C30', 8, 800);"));
    }

    static void choose(rt::Window& w, const char* button)
    {
        w.control<rt::widgets::RadioButton>(QString::fromLatin1(button))->click();
    }
    static std::string table(rt::Window& w, const char* first, const char* second)
    {
        const rt::list::ListStore& store = rows(w, "dw_2");
        QStringList lines;
        for (int row = 1; row <= store.rowCount(); ++row)
            lines << store.item(row, QString::fromLatin1(first)).toString() + u' '
                         + store.item(row, QString::fromLatin1(second)).toString();
        return lines.join(u'|').toStdString();
    }
};

TEST_F(YearCharts, OpensOnTheWorkingYearsQuantityTableAndChart)
{
    rt::Window& w = open(QStringLiteral("w_sctb"));
    EXPECT_EQ(w.title(), QStringLiteral("生产图表"));
    EXPECT_EQ(w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->text(), QStringLiteral("2026"));
    EXPECT_EQ(list(w, "dw_2").dataObject(), QStringLiteral("d_scl"));
    EXPECT_EQ(list(w, "dw_1").dataObject(), QStringLiteral("d_mrsc_scltb"));
    EXPECT_EQ(table(w, "ny", "scsl"), "202601 12.500|202603 25.250");
    // The chart reads the newest month first.
    EXPECT_EQ(chartShown(w), "生产量图表|统计年月|产量(M3)|202603=25.25,202601=12.5");
}

// The measure buttons load the other pair and read the year the edit holds now; a year
// without rows leaves both empty without a message.
TEST_F(YearCharts, TheMeasureLoadsItsPairForTheYearInTheEdit)
{
    rt::Window& w = open(QStringLiteral("w_sctb"));
    auto* year = w.control<rt::widgets::EditMask>(QStringLiteral("em_1"));
    year->setText(QStringLiteral("2024"));
    choose(w, "rb_2");
    EXPECT_EQ(list(w, "dw_2").dataObject(), QStringLiteral("d_cz"));
    EXPECT_EQ(table(w, "ny", "xxdj"), "202402 800.00");
    EXPECT_EQ(chartShown(w), "产值图表|统计年月|产值(元)|202402=800");

    year->setText(QStringLiteral("2026"));
    choose(w, "rb_1");
    EXPECT_EQ(list(w, "dw_1").dataObject(), QStringLiteral("d_mrsc_scltb"));
    EXPECT_EQ(table(w, "ny", "scsl"), "202601 12.500|202603 25.250");

    year->setText(QStringLiteral("2020"));
    click(w, "cb_1");
    EXPECT_EQ(rows(w, "dw_2").rowCount(), 0);
    EXPECT_EQ(rows(w, "dw_1").rowCount(), 0);
    EXPECT_EQ(chartShown(w), "生产量图表|统计年月|产量(M3)|");
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

// A year typed into the edit and 检索 clicked with the mouse, as the operator does it.
TEST_F(YearCharts, AYearTypedAndRetrievedByMouse)
{
    rt::Window& w = open(QStringLiteral("w_sctb"));
    w.widget()->window()->show();
    auto* year = w.control<rt::widgets::EditMask>(QStringLiteral("em_1"));
    year->setFocus();
    year->selectAll();
    QTest::keyClicks(year, QStringLiteral("2025"));
    EXPECT_EQ(table(w, "ny", "scsl"), "202601 12.500|202603 25.250");
    QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
    EXPECT_EQ(table(w, "ny", "scsl"), "202512 99.000");
    EXPECT_EQ(chartShown(w), "生产量图表|统计年月|产量(M3)|202512=99");
}

TEST_F(YearCharts, TheSalesChartsReadTheSaleDocumentsPerMonth)
{
    exec(QStringLiteral(
        "INSERT INTO ywdj (djhm, rq, lx) VALUES ('XS1', '2026-02-03 10:00:00', 2), ('XS2', '2026-02-28 00:00:00', 2),"
        " ('XS3', '2026-04-01 00:00:00', 2), ('JH1', '2026-02-03 00:00:00', 1);"
        "INSERT INTO ywdjmx (djhm, spdm, sl, ysje, lx, ckdm) VALUES ('XS1', 'A', 2, 200.5, 2, '01'),"
        " ('XS2', 'A', 1, 99.5, 2, '01'), ('XS3', 'A', 3, 30, 2, '01'), ('JH1', 'A', 50, 5000, 1, '01');"));
    rt::Window& w = open(QStringLiteral("w_xstb"));
    EXPECT_EQ(w.title(), QStringLiteral("销售走势图表"));
    EXPECT_EQ(w.control<rt::widgets::RadioButton>(QStringLiteral("rb_2"))->text(), QStringLiteral("销售金额 "));
    EXPECT_EQ(table(w, "jsrq", "sl"), "2026.02 3.000|2026.04 3.000");
    EXPECT_EQ(chartShown(w), "销售量图表|销售日期|销售量(M3)|2026.04=3,2026.02=3");
    choose(w, "rb_2");
    EXPECT_EQ(table(w, "jsrq", "je"), "2026.02 300.00000|2026.04 30.00000");
    EXPECT_EQ(chartShown(w), "销售金额图表|销售日期|销售金额(元)|2026.04=30,2026.02=300");
}

// The columns stand as three-dimensional solids: beside each front a lighter top face and a
// darker side face, on screen and on the page the preview shows.
TEST_F(YearCharts, TheColumnsStandAsSolids)
{
    rt::Window& w = open(QStringLiteral("w_sctb"));
    w.widget()->window()->resize(1200, 860);
    w.widget()->window()->show();
    QApplication::processEvents();
    auto* view = w.widget()->findChild<QChartView*>(QStringLiteral("gr_1"));
    ASSERT_TRUE(view && view->chart());
    const QColor front = static_cast<QStackedBarSeries*>(view->chart()->series()[0])->barSets()[0]->color();
    const auto faces = [&](const QImage& image) {
        int top = 0, side = 0, face = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y) & RGB_MASK;
                top += pixel == (front.lighter(135).rgb() & RGB_MASK);
                side += pixel == (front.darker(135).rgb() & RGB_MASK);
                face += pixel == (front.rgb() & RGB_MASK);
            }
        return std::to_string(face > 100) + std::to_string(top > 100) + std::to_string(side > 100);
    };
    EXPECT_EQ(faces(view->grab().toImage()), "111");
    rt::list::ListReport report(*list(w, "dw_1").instance());
    rt::list::ReportPreview preview(report);
    preview.resize(900, 1000);
    preview.show();
    QApplication::processEvents();
    EXPECT_EQ(faces(preview.grab().toImage()), "111");
}

// The chart's print preview lays the chart of the rows shown on the page.
TEST_F(YearCharts, ThePreviewOfTheChartCarriesItsColumns)
{
    rt::Window& w = open(QStringLiteral("w_sctb"));
    rt::list::ListReport report(*list(w, "dw_1").instance());
    const auto charts = report.document().find(1, QStringLiteral("gr_1"));
    ASSERT_EQ(charts.size(), 1u);
    ASSERT_TRUE(charts[0]->chart);
    EXPECT_EQ(charts[0]->chart->categories, (QStringList{"202603", "202601"}));
    EXPECT_EQ(charts[0]->chart->values, (QList<double>{25.25, 12.5}));

    // Kept beside the test for a look at the window and the preview.
    w.widget()->window()->resize(1200, 860);
    w.widget()->window()->show();
    QApplication::processEvents();
    w.widget()->window()->grab().save(QDir::current().filePath(QStringLiteral("w_sctb.png")));
    rt::list::ReportPreview preview(report);
    preview.resize(900, 1000);
    preview.show();
    QApplication::processEvents();
    preview.grab().save(QDir::current().filePath(QStringLiteral("w_sctb_preview.png")));
}

} // namespace

// Graph definitions: the chart's columns follow the rows, the page document carries the
// chart that the preview and the PDF draw.
#include "report_lists.h"
#include "../chart/graph_list.h"
#include "../store/text_list.h"

#include "list/chart/chart_data.h"
#include "list/chart/graph_spec.h"
#include "list/report/list_report.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

TEST(GraphDefinition, TheChartShowsOneColumnPerRowInRowOrder)
{
    auto store = storeOf(QString::fromUtf8(kGraphList));
    ASSERT_TRUE(store);
    const std::optional<GraphSpec> spec = GraphSpec::find(store->definition());
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->category, QStringLiteral("ny"));
    EXPECT_EQ(spec->value, QStringLiteral("scsl"));
    // The spec names the columns and the store's context gives the rows, so the data is taken anew
    // after each change of the rows.
    const ChartData data = ChartData::of(*spec, store->context());
    EXPECT_EQ(data.title, QString::fromUtf8("生产量图表"));
    EXPECT_EQ(data.categoryLabel, QString::fromUtf8("统计年月"));
    EXPECT_EQ(data.valueLabel, QString::fromUtf8("产量(M3)"));
    EXPECT_EQ(data.categories, (QStringList{"202603", "202602", "202601"}));
    // A row without a value stands as an empty column.
    EXPECT_EQ(data.values, (QList<double>{30.5, 0.0, 12.25}));

    // The same spec is read again after the sort: the months turn from descending to ascending, so
    // their order comes from the rows.
    store->setSort(QStringLiteral("ny a"));
    store->sort();
    EXPECT_EQ(ChartData::of(*spec, store->context()).categories, (QStringList{"202601", "202602", "202603"}));
}

TEST(GraphDefinition, ThePageCarriesTheChartOfTheRowsAndThePdfShowsItsTexts)
{
    auto store = storeOf(QString::fromUtf8(kGraphList));
    ASSERT_TRUE(store);
    ListReport report(*store);
    const ReportDocument& document = report.document();
    ASSERT_EQ(document.pageCount(), 1);
    // The size is asserted before charts[0] is read, and the chart pointer before it is
    // dereferenced.
    const std::vector<const ReportPrimitive*> charts = document.find(1, QStringLiteral("gr_1"));
    ASSERT_EQ(charts.size(), 1u);
    ASSERT_EQ(charts[0]->kind, ReportPrimitive::Kind::Chart);
    ASSERT_TRUE(charts[0]->chart);
    EXPECT_EQ(charts[0]->chart->categories, (QStringList{"202603", "202602", "202601"}));
    EXPECT_EQ(charts[0]->chart->values, (QList<double>{30.5, 0.0, 12.25}));
    EXPECT_GT(charts[0]->rect.width(), 0);

    // The skip stands after the checks on the page document, so those run without the tool too;
    // GTEST_SKIP returns from the test here.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // Kept beside the test for a look at the page (pdftoppm -png).
    const QString path = QDir::current().filePath(QStringLiteral("graph_report.pdf"));
    // The file name is fixed, so after a failed print pdftotext could read a PDF left by an
    // earlier run; the assertion stops the test first.
    ASSERT_EQ(report.printToPdf(path), 1) << report.lastError().toStdString();
    // The "-" sends the text to standard output. A tool run without a result becomes an empty
    // string, which fails each check below. Form KC folds compatibility characters that text
    // extraction can yield into the ordinary ones: the radical U+2F63 becomes 生 (U+751F), as the
    // literals below have it.
    const QString text = runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
                             .value_or(QString())
                             .normalized(QString::NormalizationForm_KC);
    for (const char* shown : {"生产量图表", "统计年月", "202601", "202603"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
}

} // namespace
} // namespace rt::list::test

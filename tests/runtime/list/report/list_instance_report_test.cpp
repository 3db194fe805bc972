// A report on a list as a window holds it: print settings and objects as Modify leaves
// them, settings set from the report landing in the list's properties, and a nested
// report printing and exporting the rows a script put into it.
#include "report_lists.h"

#include "list/def/definition_library.h"
#include "list/instance/list_instance.h"
#include "list/report/list_report.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

class ListInstanceReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        library.addFolder(QStringLiteral(SOURCE_ROOT "/tests/runtime/list/report/data"));
        QString error;
        list = ListInstance::create(library, QStringLiteral("d_page_group_print"), &error);
        ASSERT_TRUE(list) << error.toStdString();
        report = std::make_unique<ListReport>(*list);
    }

    // The statement with the two lines a script put into its nested report dw_1.
    void fillStatement()
    {
        ASSERT_EQ(list->setDataObject(QStringLiteral("d_statement")), 1) << list->lastError().toStdString();
        ListInstance* lines = list->child(QStringLiteral("dw_1"));
        ASSERT_TRUE(lines && lines->store());
        for (const auto& [number, amount] : std::vector<std::pair<QString, int>>{{"XS0001", 120}, {"XS0002", 35}}) {
            const int row = lines->store()->insertRow(0);
            EXPECT_EQ(lines->store()->setItem(row, QStringLiteral("djhm"), rt::Value(number)), 1);
            EXPECT_EQ(lines->store()->setItem(row, QStringLiteral("je"), rt::Value(amount)), 1);
        }
    }

    DefinitionLibrary library{&reportFunctions()};
    std::unique_ptr<ListInstance> list;
    std::unique_ptr<ListReport> report;
};

TEST_F(ListInstanceReport, ModifyChangesTheSheetAndTheObjectsPrinted)
{
    ASSERT_EQ(report->document().pageCount(), 3);
    EXPECT_EQ(report->paperSize(), 9);
    const QString answer = list->modify(QString::fromUtf8(
        "DataWindow.Print.Paper.Size='11' DataWindow.Print.Orientation=1 t_1.text='某某公司进货单' destroy t_5"));
    ASSERT_TRUE(answer.isEmpty()) << answer.toStdString();
    const ReportDocument& document = report->document();
    EXPECT_EQ(report->paperSize(), 11);
    EXPECT_EQ(document.geometry().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(document.geometry().paper(), QSize(3628, 2237));
    for (int page = 1; page <= document.pageCount(); ++page) {
        EXPECT_EQ(document.texts(page, "t_1"), QStringList{QString::fromUtf8("某某公司进货单")});
        EXPECT_TRUE(document.find(page, "t_5").empty());
    }
}

TEST_F(ListInstanceReport, SettingsSetOnTheReportAreTheListsSettings)
{
    report->setPreviewZoom(55);
    EXPECT_EQ(list->describe(QStringLiteral("DataWindow.Print.Preview.Zoom")), QStringLiteral("55"));
    EXPECT_EQ(report->settings().previewZoom, 55);
    report->setPaperSize(13);
    EXPECT_EQ(list->describe(QStringLiteral("DataWindow.Print.Paper.Size")), QStringLiteral("13"));
    // B5, across the sheet: upright it is narrower than the layout.
    EXPECT_EQ(report->document().geometry().paper(), QSize(4440, 2751));
    report->setPageRange(QStringLiteral("1,3"));
    EXPECT_EQ(list->describe(QStringLiteral("DataWindow.Print.Page.Range")), QStringLiteral("1,3"));
    EXPECT_EQ(report->settings().pageRange, QStringLiteral("1,3"));
    report->setRulers(true);
    EXPECT_EQ(list->describe(QStringLiteral("DataWindow.Print.Preview.Rulers")), QStringLiteral("yes"));
}

TEST_F(ListInstanceReport, ANestedReportAScriptFilledPrintsThoseRows)
{
    ASSERT_NO_FATAL_FAILURE(fillStatement());
    const ReportDocument& document = report->document();
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_EQ(document.texts(1, "djhm"), (QStringList{"XS0001", "XS0002"}));
    EXPECT_EQ(document.texts(1, "je"), (QStringList{"120.00", "35.00"}));
    EXPECT_EQ(document.texts(1, "djhm_t"), QStringList{QString::fromUtf8("单据号码")});
}

// Every page's primitives as text, so that two documents compare whole.
QStringList drawn(const ReportDocument& document)
{
    QStringList lines;
    for (int page = 1; page <= document.pageCount(); ++page)
        for (const ReportPrimitive& p : document.page(page).primitives)
            lines << QStringLiteral("%1 %2 %3 %4/%5 %6,%7 %8x%9 %10-%11 [%12] %13 %14 %15 %16 a%17 c%18 f%19 b%20")
                         .arg(page)
                         .arg(int(p.kind))
                         .arg(p.object, p.band, p.report)
                         .arg(p.rect.x())
                         .arg(p.rect.y())
                         .arg(p.rect.width())
                         .arg(p.rect.height())
                         .arg(QString::number(p.from.x()) + u',' + QString::number(p.from.y()),
                              QString::number(p.to.x()) + u',' + QString::number(p.to.y()), p.text, p.font.face)
                         .arg(p.font.points)
                         .arg(p.font.weight)
                         .arg(p.row)
                         .arg(int(p.align))
                         .arg(p.textColor)
                         .arg(p.fillColor)
                         .arg(int(p.border));
    return lines;
}

// The report keeps its layouts from one pagination to the next: after each change it prints
// what a report made anew on the list prints.
TEST_F(ListInstanceReport, EveryChangeShowsAsInAReportMadeAnew)
{
    const std::vector<std::pair<const char*, const char*>> changes{
        {"a text", "t_1.text='某某公司退货单'"},
        {"a text again, and a place", "t_1.text='某某公司出货单' t_2.x=40 t_2.y=150"},
        {"a column's place, font and format", "spmc.x=300 spmc.font.weight=700 sl.format='#.00'"},
        {"a column hidden", "dj.visible=0"},
        {"an object moved to another band", "t_4.band='header'"},
        {"an object made", "create text(band=footer x=100 y=8 width=900 height=64 text='made' name=t_9)"},
        {"the object made changed", "t_9.text='changed'"},
        {"an object destroyed", "destroy t_3"},
        {"the list's settings alone", "DataWindow.Print.Preview.Zoom=80"},
    };
    ASSERT_GT(drawn(report->document()).size(), 0);
    for (const auto& [what, modify] : changes) {
        const QString answer = list->modify(QString::fromUtf8(modify));
        ASSERT_TRUE(answer.isEmpty()) << what << ": " << answer.toStdString();
        const QStringList kept = drawn(report->document());
        ListReport anew(*list);
        EXPECT_EQ(kept, drawn(anew.document())) << what;
    }
    EXPECT_EQ(report->document().texts(1, "t_1"), QStringList{QString::fromUtf8("某某公司出货单")});
    EXPECT_EQ(report->document().texts(1, "t_9"), QStringList{QStringLiteral("changed")});
    EXPECT_TRUE(report->document().find(1, "t_3").empty());

    // Another definition lays out its own objects, its nested reports' among them.
    ASSERT_NO_FATAL_FAILURE(fillStatement());
    EXPECT_EQ(report->document().texts(1, "djhm"), (QStringList{"XS0001", "XS0002"}));
    EXPECT_TRUE(report->document().find(1, "t_9").empty());
    ListReport anew(*list);
    EXPECT_EQ(drawn(report->document()), drawn(anew.document()));
}

// The workbook holds under a row the rows a script put into its nested report, under the
// nested report's headings.
TEST_F(ListInstanceReport, ANestedReportAScriptFilledIsExportedUnderItsRow)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xlsx2csv")).isEmpty())
        GTEST_SKIP() << "xlsx2csv is not installed";
    ASSERT_NO_FATAL_FAILURE(fillStatement());
    list->store()->insertRow(0);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("statement.xlsx"));
    ASSERT_EQ(report->saveAsSpreadsheet(path), 1) << report->lastError().toStdString();
    const std::optional<QString> csv = runTool(QStringLiteral("xlsx2csv"), {path});
    ASSERT_TRUE(csv);
    // The statement's title over its one column, its row (with nothing to show), then the lines.
    EXPECT_EQ(csv->trimmed().split(u'\n'),
              (QStringList{QString::fromUtf8("客户对帐明细单,"), QString(), QString::fromUtf8("单据号码,金额"),
                           QStringLiteral("XS0001,120"), QStringLiteral("XS0002,35")}))
        << csv->toStdString();
}

} // namespace
} // namespace rt::list::test

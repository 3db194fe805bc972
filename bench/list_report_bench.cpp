// The report of a list of 1,000 rows in groups with trailer totals and page numbers:
// laid out on pages, printed to PDF, and exported to .xlsx, each beside its floor: the
// same pages' texts and lines drawn by plain QPainter calls into a PDF, and the same
// cells written by plain libxlsxwriter calls. Run the Release or RelWithDebInfo build;
// QT_QPA_PLATFORM=offscreen where there is no display.
#include "plain_page_painter.h"
#include "ratio_reporter.h"

#include "list/def/definition_checker.h"
#include "list/def/definition_parser.h"
#include "list/expr/function_registry.h"
#include "list/report/list_report.h"
#include "list/store/list_store.h"

#include "list/report/report_document.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Sets the rows generated, the count main insists on and the reported counters. The benchmark
// names spell out 1000 themselves and have to be changed along with it.
constexpr int kRows = 1000;

// Ten sales documents of a hundred lines each; every document starts a page, every
// page is numbered "第 n 页 共 m 页", and the trailer of each document adds it up.
QString definitionText()
{
    // The literal ends with the [rows] heading and a line break, so that the lines appended by the
    // loop fall under it; further sections or layout lines belong above that heading.
    QString text = QString::fromUtf8(R"([list]
style = report
print.paper.size = 9

[columns]
djhm  char(30)
spdm  char(30)
spmc  char(50)
sl    decimal(3)
dj    decimal(2)
rq    datetime
bz    char(100)

[computed]
xh     long                       = getrow()
je     decimal(2) format="#,##0.00" = sl * dj
hj_sl  decimal(3) format="#.###"    = sum(sl for group 1)
hj_je  decimal(2) format="#,##0.00" = sum(sl * dj for group 1)
ym     char(40)                   = '第 ' + page() + ' 页 共 ' + pageCount() + ' 页'

[groups]
1 newpage = djhm

[bands]
header     height=300
header.1   height=100
detail     height=76
trailer.1  height=100
footer     height=80

[layout]
t_1     text band=header x=0 y=16 width=3400 height=100 text="销售明细表" alignment=2 font.face="黑体" font.height=-16 font.weight=700
ym      band=header x=2600 y=140 width=800 height=64 alignment=1
h_1     text band=header x=0 y=220 width=200 height=64 text="序号" border=2 alignment=2
h_2     text band=header x=210 y=220 width=500 height=64 text="商品代码" border=2 alignment=2
h_3     text band=header x=720 y=220 width=1000 height=64 text="商品名称" border=2 alignment=2
h_4     text band=header x=1730 y=220 width=300 height=64 text="数量" border=2 alignment=2
h_5     text band=header x=2040 y=220 width=400 height=64 text="单价" border=2 alignment=2
h_6     text band=header x=2450 y=220 width=450 height=64 text="金额" border=2 alignment=2
h_7     text band=header x=2910 y=220 width=500 height=64 text="日期" border=2 alignment=2
t_2     text band=header.1 x=0 y=16 width=300 height=64 text="单据号码:"
djhm    band=header.1 x=310 y=16 width=800 height=64
xh      x=0 y=6 width=200 height=64 alignment=2
spdm    x=210 y=6 width=500 height=64
spmc    x=720 y=6 width=1000 height=64
sl      x=1730 y=6 width=300 height=64 format="#.###"
dj      x=2040 y=6 width=400 height=64 format="###,###.00"
je      x=2450 y=6 width=450 height=64
rq      x=2910 y=6 width=500 height=64 format="yyyy-mm-dd"
l_1     line x1=0 y1=74 x2=3410 y2=74
t_3     text band=trailer.1 x=720 y=16 width=1000 height=64 text="合    计" alignment=2
hj_sl   band=trailer.1 x=1730 y=16 width=300 height=64
hj_je   band=trailer.1 x=2450 y=16 width=450 height=64
t_4     text band=footer x=0 y=8 width=3400 height=64 text="经办人:            审核:"

[rows]
)");
    const QStringList names{QString::fromUtf8("诺基亚手机"), QString::fromUtf8("摩托罗拉"), QString::fromUtf8("华为"),
                            QString::fromUtf8("三星"), QStringLiteral("Apple iPhone")};
    for (int row = 0; row < kRows; ++row) {
        // Each arg() fills the lowest place marker left, so the calls must keep the order of %1 to
        // %9. Row 123 gives djhm=XS0002 (123 / 100 + 1), spdm=SP00123, the fourth name, sl=5.3,
        // dj=133.23, the day 12 and a filled bz, as 123 divides by 3. Rows 0 to 99 share XS0001
        // and the last hundred XS0010; days stay within 1 to 28.
        text += QStringLiteral("djhm=XS%1 spdm=SP%2 spmc=\"%3\" sl=%4.%5 dj=%6.%7 rq=\"2021-03-%8\" bz=\"%9\"\n")
                    .arg(row / 100 + 1, 4, 10, QChar(u'0'))
                    .arg(row, 5, 10, QChar(u'0'))
                    .arg(names[row % names.size()])
                    .arg(1 + row % 7)
                    .arg(row % 10)
                    .arg(10 + row % 900)
                    .arg(row % 100, 2, 10, QChar(u'0'))
                    .arg(1 + row % 28, 2, 10, QChar(u'0'))
                    .arg(row % 3 == 0 ? QString::fromUtf8("整机") : QString());
    }
    return text;
}

// Parses and checks the generated definition and builds a store on it. A failure of either step
// gives null without a message of its own; main reports it.
std::unique_ptr<rt::list::ListStore> makeStore()
{
    auto parsed = rt::list::DefinitionParser::parse(QStringLiteral("d_report_bench"), definitionText());
    // Alternative 0 holds the parsed definition, and std::get<0> below would throw on any other.
    if (parsed.index() != 0)
        return nullptr;
    auto definition = std::make_shared<rt::list::ListDefinition>(std::move(std::get<0>(parsed)));
    if (rt::list::DefinitionChecker::check(*definition, {}))
        return nullptr;
    return std::make_unique<rt::list::ListStore>(definition);
}

// Shared by all the benchmarks: filled once in main before they run, and dereferenced by them
// without a check.
std::unique_ptr<rt::list::ListStore> store;
// Points at a local of main, which owns the directory; it is set before any benchmark runs.
QTemporaryDir* folder = nullptr;

void paginate(benchmark::State& state)
{
    rt::list::ListReport report(*store);
    int pages = 0;
    for (auto _ : state) {
        // Makes each pass lay the pages out anew instead of counting those of the pass before.
        report.invalidate();
        pages = report.document().pageCount();
    }
    state.counters["pages"] = pages;
    state.counters["rows"] = kRows;
}

void printToPdf(benchmark::State& state)
{
    rt::list::ListReport report(*store);
    const QString path = folder->filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        // Keeps the layout within the measured time, as floorPdf does, so that the two print
        // figures cover the same work.
        report.invalidate();
        // Any result but 1 marks the benchmark as failed, with the report's own message.
        if (report.printToPdf(path) != 1)
            state.SkipWithError(report.lastError().toStdString().c_str());
    }
    state.counters["pages"] = report.document().pageCount();
    // Every pass writes to the same path, so this is the size of the last file.
    state.counters["kB"] = double(QFileInfo(path).size()) / 1024.0;
}

void exportXlsx(benchmark::State& state)
{
    rt::list::ListReport report(*store);
    const QString path = folder->filePath(QStringLiteral("report.xlsx"));
    for (auto _ : state) {
        // Nothing is invalidated between passes here: what is timed is this call alone.
        if (report.saveAsSpreadsheet(path) != 1)
            state.SkipWithError(report.lastError().toStdString().c_str());
    }
    state.counters["rows"] = kRows;
    state.counters["kB"] = double(QFileInfo(path).size()) / 1024.0;
}

// The floor of printing: the pages laid out anew, as the program's print lays them out,
// then their texts, lines and boxes drawn by plain QPainter calls onto a PDF printer of the
// same sheet: every text measured and clipped to its box where it overflows, every border
// drawn.
void floorPdf(benchmark::State& state)
{
    rt::list::ListReport report(*store);
    const QString path = folder->filePath(QStringLiteral("floor.pdf"));
    for (auto _ : state) {
        report.invalidate();
        const rt::list::ReportDocument& document = report.document();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Format, file name and page layout have to be set before the painter opens the printer,
        // because that begins the file and its first page.
        printer.setOutputFileName(path);
        printer.setPageLayout(document.geometry().pageLayout());
        // The scale from the report's units to the printer's pixels, taken separately for each
        // axis at this printer's resolution.
        const double x = document.geometry().devicePixelsPerUnitX(printer.resolution());
        const double y = document.geometry().devicePixelsPerUnitY(printer.resolution());
        QPainter painter(&printer);
        bench::PlainPagePainter pages(painter, x, y);
        for (const rt::list::ReportPage& page : document.pages()) {
            // The painter already starts on the first sheet, so only later pages ask for a new
            // one: ten pages take nine calls, and no blank sheet comes first.
            if (page.number > 1)
                printer.newPage();
            for (const rt::list::ReportPrimitive& primitive : page.primitives)
                pages.draw(primitive);
        }
        // Ending the painter completes the PDF, which keeps that work inside the timed pass.
        painter.end();
    }
    state.counters["pages"] = report.document().pageCount();
    state.counters["kB"] = double(QFileInfo(path).size()) / 1024.0;
}

// The floor of the export: the same cells, a bold heading row and the column widths,
// written by plain libxlsxwriter calls from the values read out once before.
void floorXlsx(benchmark::State& state)
{
    // One row's values in the form libxlsxwriter takes them: UTF-8 bytes, doubles and its own date
    // struct. Converting them before the loop keeps the reading of the store out of the floor's
    // time.
    struct Cells {
        std::vector<QByteArray> texts;     // djhm, spdm, spmc, bz
        std::vector<double> numbers;       // sl, dj
        lxw_datetime date{};
    };
    std::vector<Cells> rows;
    // The store's rows count from 1, up to and including rowCount().
    for (int row = 1; row <= store->rowCount(); ++row) {
        Cells cells;
        for (const char* name : {"djhm", "spdm", "spmc", "bz"})
            cells.texts.push_back(store->item(row, QString::fromLatin1(name)).toString().toUtf8());
        for (const char* name : {"sl", "dj"})
            cells.numbers.push_back(store->item(row, QString::fromLatin1(name)).toDecimal().toDouble());
        const QDateTime rq = store->item(row, u"rq").toDateTime();
        cells.date = lxw_datetime{rq.date().year(), rq.date().month(), rq.date().day(), 0, 0, 0};
        rows.push_back(std::move(cells));
    }
    const QByteArray path = QFile::encodeName(folder->filePath(QStringLiteral("floor.xlsx")));
    // Follows the order in which the cells are written, four texts, two numbers and the date, not
    // the order of the report's columns. Its seven entries match the bound of the heading loop.
    const char* const headings[] = {"单据号码", "商品代码", "商品名称", "备注", "数量", "单价", "日期"};
    for (auto _ : state) {
        lxw_workbook* workbook = workbook_new(path.constData());
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
        lxw_format* bold = workbook_add_format(workbook);
        format_set_bold(bold);
        lxw_format* date = workbook_add_format(workbook);
        format_set_num_format(date, "yyyy-mm-dd");
        for (lxw_col_t column = 0; column < 7; ++column) {
            worksheet_set_column_pixels(sheet, column, column, 100, nullptr);
            worksheet_write_string(sheet, 0, column, headings[column], bold);
        }
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // Sheet row 0 holds the headings, so rows[0] goes to sheet row 1 and rows[999] to
            // 1000.
            const lxw_row_t at = lxw_row_t(row + 1);
            const Cells& cells = rows[row];
            for (lxw_col_t column = 0; column < 4; ++column)
                worksheet_write_string(sheet, at, column, cells.texts[column].constData(), nullptr);
            worksheet_write_number(sheet, at, 4, cells.numbers[0], nullptr);
            worksheet_write_number(sheet, at, 5, cells.numbers[1], nullptr);
            // The cast is there because cells is const and the call takes a plain pointer; it only
            // reads the date. Without the date format the cell would show a bare serial number.
            worksheet_write_datetime(sheet, at, 6, const_cast<lxw_datetime*>(&cells.date), date);
        }
        // Closing writes the file and frees the workbook with its sheet and formats, so it belongs
        // to every pass and none of those pointers may be used after it.
        if (workbook_close(workbook) != LXW_NO_ERROR)
            state.SkipWithError("the floor workbook was not written");
    }
    state.counters["rows"] = double(rows.size());
    state.counters["kB"] = double(QFileInfo(QFile::decodeName(path)).size()) / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed. A value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own arguments out of argv first, and the benchmark library then reads its flags
    // from what remains.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Removes the directory and the files written there when main returns.
    QTemporaryDir temporary;
    folder = &temporary;
    store = makeStore();
    // The count is compared too, so that a store holding fewer rows is not measured under the
    // names that say 1000.
    if (!store || store->rowCount() != kRows) {
        fprintf(stderr, "the bench list did not load\n");
        return 1;
    }
    const auto unit = benchmark::kMillisecond;
    // Printing and exporting are each registered as a Report and a Floor entry with the same words
    // after the slash; Paginate has no floor.
    benchmark::RegisterBenchmark("Report/Paginate 1000 rows", paginate)->Unit(unit);
    benchmark::RegisterBenchmark("Report/Print 1000 rows to PDF", printToPdf)->Unit(unit);
    benchmark::RegisterBenchmark("Floor/Print 1000 rows to PDF", floorPdf)->Unit(unit);
    benchmark::RegisterBenchmark("Report/Export 1000 rows to xlsx", exportXlsx)->Unit(unit);
    benchmark::RegisterBenchmark("Floor/Export 1000 rows to xlsx", floorXlsx)->Unit(unit);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A global would otherwise be destroyed after main has returned, when the QApplication is
    // already gone.
    store.reset();
    return 0;
}

// The materials store's and the concrete plant's reports on the generated database of three
// years (bench/document_generator.h with bench/material_rows.h), each from its button to the
// rows or the chart painted, beside its floor: the statements the window ran for it, recorded
// once and replayed in their order with their values on a plain SQLite connection
// (recorded_statements.h):
//   - the monthly material report of the last business month, in quantities and in amounts,
//     with its ten department columns (w_kcbb, 检索);
//   - its category summary (w_kcbb_flhz, 检索);
//   - the product class summary of the last month over every warehouse, to its preview
//     (w_cpflhz, 确定);
//   - the production charts and the sales charts of the last whole year, in both measures
//     (w_sctb, w_xstb, 检索).
//
//     materials_production_bench [--database=FILE] [--print-statements] [benchmark options]
//
// --database keeps the generated database (made there when the file is missing);
// --print-statements writes each task's recorded statements, with their values, on standard
// error. Each window task counts the rows its list shows, each floor the rows it read.
#include "posted_events.h"
#include "database_option.h"
#include "ratio_reporter.h"
#include "recorded_statements.h"
#include "window_opening.h"

#include "app/load_company_globals.h"
#include "app/register_all_functions.h"
#include "app/register_all_windows.h"
#include "common/globals/app_globals.h"
#include "common/log/register_system_procedures.h"
#include "masterdata/materials/material_procedures.h"
#include "production/cement/cement_procedures.h"

#include "db/sqlca.h"
#include "list/expr/program_functions.h"
#include "list/report/list_preview_control.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/dialog_provider.h"
#include "ui/open_windows.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "value/system_clock.h"
#include "widgets/command_button.h"
#include "widgets/edit_mask.h"
#include "widgets/radio_button.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// No message shows on these paths: one that does means the run measures something else.
class NoMessages : public rt::DialogProvider {
public:
    rt::DialogReply ask(const rt::DialogRequest& request) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(request.text));
        std::exit(1);
    }
    void beep() override {}
};

// One task: the window, how it is set before the timing (the period, the layout), the button
// clicked on every iteration and the lists that show its rows (none when it shows them in
// its preview).
struct Task {
    const char* name;
    const char* className;
    std::function<void(rt::Window&)> set;
    const char* button;
    std::vector<const char*> lists;
};

std::unique_ptr<bench::StatementReplay> replay;
// The rows of the last preview painted (of a composite its own row, not its nested reports').
int previewRows = 0;


rt::Window& opened(const Task& task)
{
    rt::Window& window = bench::openAnew(task.className);
    bench::handlePostedEvents();
    task.set(window);
    bench::handlePostedEvents();
    return window;
}

// Clicks the button and waits until what it shows is painted.
void clickAndShow(rt::Window& window, const char* button)
{
    window.control<rt::widgets::CommandButton>(QString::fromLatin1(button))->click();
    bench::handlePostedEvents();
    rt::paintNow(&window);
}

// The rows the task's lists show, or its preview when it has none.
int rowsShown(const rt::Window& window, const Task& task)
{
    if (task.lists.empty())
        return previewRows;
    int rows = 0;
    for (const char* list : task.lists)
        rows += window.control<rt::list::ListControl>(QString::fromLatin1(list))->store()->rowCount();
    return rows;
}

// The preview a task opens is painted and closed from inside its modal loop.
void closePreviewsWhenPainted()
{
    QObject::connect(&rt::openWindows(), &rt::OpenWindows::opened, &rt::openWindows(), [](rt::Window* window) {
        if (window->className().compare(u"w_preview", Qt::CaseInsensitive) != 0)
            return;
        QTimer::singleShot(0, window, [shown = QPointer<rt::Window>(window)] {
            if (!shown)
                return;
            rt::paintNow(shown);
            if (auto* pages = shown->control<rt::list::ListPreviewControl>(QStringLiteral("dw_pre")))
                previewRows = pages->rowCount();
            rt::close(shown);
        });
    });
}

void windowTask(benchmark::State& state, const Task* task)
{
    rt::Window& window = opened(*task);
    for (auto _ : state)
        clickAndShow(window, task->button);
    state.counters["rows"] = rowsShown(window, *task);
    rt::close(&window);
    bench::handlePostedEvents();
}

void floorTask(benchmark::State& state, const std::vector<bench::RecordedStatement>* statements)
{
    int rows = 0;
    for (auto _ : state)
        rows = replay->run(*statements);
    state.counters["statements"] = double(statements->size());
    state.counters["rows read"] = rows;
}

// The statements one click of the task runs on the program's connection, recorded on a
// click of their own.
std::vector<bench::RecordedStatement> recordedClick(sqlite3* program, const Task& task)
{
    rt::Window& window = opened(task);
    std::vector<bench::RecordedStatement> statements
        = bench::recordStatements(program, [&window, &task] { clickAndShow(window, task.button); });
    rt::close(&window);
    bench::handlePostedEvents();
    return statements;
}

void setMonth(rt::Window& window, const QDate& month)
{
    window.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->setDate(month);
}

// Clicks the second measure's or layout's radio button, which shows its rows at once.
void chooseSecond(rt::Window& window)
{
    window.control<rt::widgets::RadioButton>(QStringLiteral("rb_2"))->click();
}

bool holdsMaterialsAndProduction()
{
    rt::Value held;
    rt::sqlca().selectInto(u"SELECT EXISTS (SELECT 1 FROM ckdmx) AND EXISTS (SELECT 1 FROM mrscb)", {}, {&held});
    return held.toInteger() == 1;
}

QDate lastGeneratedDay()
{
    rt::Value last;
    rt::sqlca().selectInto(u"SELECT substr(max(rq), 1, 10) FROM ywdj", {}, {&last});
    return QDate::fromString(last.toString(), Qt::ISODate);
}

} // namespace

int main(int argc, char** argv)
{
    const QString database = bench::takeDatabaseOption(argc, argv);
    const bool printStatements = bench::takeOption(argc, argv, "--print-statements").has_value();
    QTemporaryDir folder;
    const QString path = bench::generatedDatabase(database, folder);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    rt::Transaction& sqlca = rt::sqlca();
    sqlca.setAutoCommit(false);
    if (!sqlca.connect(path).ok()) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return 1;
    }
    if (!holdsMaterialsAndProduction()) {
        std::fprintf(stderr, "no materials or no production in %s: a database of an earlier generator; make it anew\n",
                     qPrintable(path));
        return 1;
    }
    const QDate lastDay = lastGeneratedDay();

    static const rt::SystemClock clock;
    app::registerAllFunctions(rt::expr::programFunctions());
    app::registerAllWindows(rt::windowClasses());
    common::registerSystemProcedures(sqlca, clock);
    masterdata::registerMaterialProcedures(sqlca);
    production::registerCementProcedures(sqlca);
    app::loadCompanyGlobals(sqlca);
    common::AppGlobals& globals = common::globals();
    globals.uname = QStringLiteral("管理员");
    globals.uxgqx = QStringLiteral("1");
    globals.unyr = lastDay;
    NoMessages answering;
    rt::ScopedDialogProvider answered(answering);
    closePreviewsWhenPainted();
    sqlite3* program = bench::reconnectProgramConnection();
    replay = std::make_unique<bench::StatementReplay>(path);

    // The business month that ended last, the calendar month before the last day's and the
    // last whole calendar year.
    const QDate businessMonth = lastDay.addDays(-25);
    const QDate month = lastDay.addMonths(-1);
    const QString year = QString::number(lastDay.month() == 12 && lastDay.day() == 31 ? lastDay.year() : lastDay.year() - 1);
    using Setting = std::function<void(rt::Window&)>;
    const Setting setYear = [year](rt::Window& w) { w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->setText(year); };
    const Setting setBusinessMonth = [businessMonth](rt::Window& w) { setMonth(w, businessMonth); };
    // The setting, then the second measure or layout chosen.
    const auto andSecond = [](Setting set) {
        return [set](rt::Window& w) {
            set(w);
            chooseSecond(w);
        };
    };
    // A chart window shows its rows as the chart dw_1 and as the table dw_2.
    const std::vector<const char*> chart{"dw_1", "dw_2"};
    const std::vector<Task> tasks{
        {"Material report in quantities", "w_kcbb", setBusinessMonth, "cb_3", {"dw_1"}},
        {"Material report in amounts", "w_kcbb", andSecond(setBusinessMonth), "cb_3", {"dw_1"}},
        {"Material category summary", "w_kcbb_flhz", setBusinessMonth, "cb_3", {"dw_1"}},
        {"Product class summary to its preview", "w_cpflhz", [month](rt::Window& w) { setMonth(w, month); }, "cb_1", {}},
        {"Production chart of a year, quantity", "w_sctb", setYear, "cb_1", chart},
        {"Production chart of a year, value", "w_sctb", andSecond(setYear), "cb_1", chart},
        {"Sales chart of a year, quantity", "w_xstb", setYear, "cb_1", chart},
        {"Sales chart of a year, amount", "w_xstb", andSecond(setYear), "cb_1", chart},
    };
    // One floor for each task, which the registered floor keeps pointing to.
    std::vector<std::vector<bench::RecordedStatement>> floors;
    floors.reserve(tasks.size());
    for (const Task& task : tasks) {
        floors.push_back(recordedClick(program, task));
        if (printStatements)
            bench::printStatements(task.name, floors.back());
        const std::string name(task.name);
        benchmark::RegisterBenchmark(("Window/" + name).c_str(), windowTask, &task)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Floor/" + name).c_str(), floorTask, &floors.back())
            ->Unit(benchmark::kMillisecond);
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    replay.reset();
    sqlca.disconnect();
    return 0;
}

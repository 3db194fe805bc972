// The materials store's and the concrete plant's reports on the generated database of three
// years (bench/document_generator.h with bench/material_rows.h), each from its button to the
// rows or the chart painted, beside its floor: the statements the window ran for it, recorded
// once and replayed in their order with their values on a plain SQLite connection
// (statement_replay.h):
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
// error.
#include "bench_options.h"
#include "generated_days.h"
#include "ratio_reporter.h"
#include "statement_replay.h"

#include "app/load_company_globals.h"
#include "app/register_all_functions.h"
#include "app/register_all_windows.h"
#include "common/globals/app_globals.h"
#include "common/log/register_system_procedures.h"
#include "masterdata/materials/material_procedures.h"
#include "production/cement/cement_procedures.h"

#include "db/sqlca.h"
#include "list/expr/program_functions.h"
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

// One task: the window, how it is set before the timing (the period, the layout) and the
// button clicked on every iteration.
struct Task {
    const char* name;
    const char* className;
    std::function<void(rt::Window&)> set;
    const char* button;
};

QDate lastDay;
sqlite3* plain = nullptr;

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

rt::Window& opened(const char* className)
{
    if (rt::open(QString::fromLatin1(className)) != 1) {
        std::fprintf(stderr, "%s does not open\n", className);
        std::exit(1);
    }
    rt::Window* window = rt::findWindow(QString::fromLatin1(className));
    settle();
    return *window;
}

// Clicks the button and waits until what it shows is painted.
void clickAndShow(rt::Window& window, const char* button)
{
    window.control<rt::widgets::CommandButton>(QString::fromLatin1(button))->click();
    settle();
    rt::paintNow(&window);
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
            rt::close(shown);
        });
    });
}

void windowTask(benchmark::State& state, const Task* task)
{
    rt::Window& window = opened(task->className);
    task->set(window);
    settle();
    for (auto _ : state)
        clickAndShow(window, task->button);
    rt::close(&window);
    settle();
}

void floorTask(benchmark::State& state, bench::StatementReplay* replay)
{
    long long rows = 0;
    for (auto _ : state)
        rows = replay->run();
    state.counters["rows"] = double(rows);
    state.counters["statements"] = double(replay->size());
}

// The statements one click of the task runs, recorded on a click of their own.
std::unique_ptr<bench::StatementReplay> recordedFloor(const Task& task)
{
    rt::Window& window = opened(task.className);
    task.set(window);
    settle();
    bench::startRecording();
    clickAndShow(window, task.button);
    std::vector<bench::RecordedStatement> statements = bench::stopRecording();
    rt::close(&window);
    settle();
    return std::make_unique<bench::StatementReplay>(plain, std::move(statements));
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
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(plain, "SELECT EXISTS (SELECT 1 FROM ckdmx) AND EXISTS (SELECT 1 FROM mrscb)", -1, &statement,
                       nullptr);
    const bool held = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) == 1;
    sqlite3_finalize(statement);
    return held;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<QString> database = bench::takeOption(argc, argv, "--database=");
    const bool printStatements = bench::takeOption(argc, argv, "--print-statements").has_value();
    QTemporaryDir folder;
    const QString path = bench::generatedDatabase(database, folder);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The floor's connection is opened before the recording hooks in, so it runs unhooked.
    const bool plainOpened = sqlite3_open_v2(path.toUtf8().constData(), &plain, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    bench::recordConnectionsOpenedFromNowOn();
    rt::Transaction& sqlca = rt::sqlca();
    sqlca.setAutoCommit(false);
    if (!plainOpened || !sqlca.connect(path).ok()) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return 1;
    }
    sqlite3_busy_timeout(plain, 5000);
    if (!holdsMaterialsAndProduction()) {
        std::fprintf(stderr, "no materials or no production in %s: a database of an earlier generator; make it anew\n",
                     qPrintable(path));
        return 1;
    }
    lastDay = bench::lastGeneratedDay(plain);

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
    const std::vector<Task> tasks{
        {"Material report in quantities", "w_kcbb", setBusinessMonth, "cb_3"},
        {"Material report in amounts", "w_kcbb", andSecond(setBusinessMonth), "cb_3"},
        {"Material category summary", "w_kcbb_flhz", setBusinessMonth, "cb_3"},
        {"Product class summary to its preview", "w_cpflhz", [month](rt::Window& w) { setMonth(w, month); }, "cb_1"},
        {"Production chart of a year, quantity", "w_sctb", setYear, "cb_1"},
        {"Production chart of a year, value", "w_sctb", andSecond(setYear), "cb_1"},
        {"Sales chart of a year, quantity", "w_xstb", setYear, "cb_1"},
        {"Sales chart of a year, amount", "w_xstb", andSecond(setYear), "cb_1"},
    };
    std::vector<std::unique_ptr<bench::StatementReplay>> floors;
    for (const Task& task : tasks) {
        floors.push_back(recordedFloor(task));
        if (printStatements) {
            std::fprintf(stderr, "%s:\n", task.name);
            floors.back()->print();
        }
        const std::string name(task.name);
        benchmark::RegisterBenchmark(("Window/" + name).c_str(), windowTask, &task)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Floor/" + name).c_str(), floorTask, floors.back().get())
            ->Unit(benchmark::kMillisecond);
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    floors.clear();
    sqlca.disconnect();
    sqlite3_close(plain);
    return 0;
}

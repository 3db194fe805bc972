// The report windows on a database of three years of a busy shop, each from 检索 to the rows
// shown, beside the same SQL statements stepped through on a plain SQLite connection:
//   - the filtered stock ledger of the product with the most lines, over a year;
//   - the receipts, issues and balance report of all products, over a month;
//   - the sold-goods crosstab, over a year;
//   - the sales money report, over 31 days.
//
//     report_scale_bench [--database=FILE] [--benchmark_repetitions=N]
//
// --database keeps the generated database (made there when the file is missing).
#include "posted_events.h"
#include "checked_steps.h"
#include "balance_report_tasks.h"
#include "database_option.h"
#include "ratio_reporter.h"

#include "app/register_all_functions.h"
#include "app/register_all_windows.h"
#include "common/globals/app_globals.h"
#include "common/log/register_system_procedures.h"
#include "reports/stock_balance/stock_balance.h"
#include "reports/ledger/stock_ledger.h"
#include "reports/money/sales_money.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/expr/program_functions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/dialog_provider.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "value/system_clock.h"
#include "widgets/edit_mask.h"
#include "widgets/single_line_edit.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

// Every message is answered OK: a report that finds nothing says so and goes on.
class AnswerOk : public rt::DialogProvider {
public:
    rt::DialogReply ask(const rt::DialogRequest&) override { return {1, {}}; }
    void beep() override {}
};

// Shared by all the floor tasks and firstText. main opens it before the first use and closes it
// after the last task.
sqlite3* plain = nullptr;

// Steps through every row of `sql` with `texts` bound to its named parameters, reading each
// column; the rows read.
int stepAll(const QString& sql, const std::vector<std::pair<const char*, QByteArray>>& texts)
{
    // Prepared and finalized on every call, so the time of a floor task includes compiling its
    // SQL.
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(plain, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(plain), qPrintable(sql));
        std::exit(1);
    }
    // A name the statement does not contain has index 0 and is skipped.
    for (const auto& [name, value] : texts)
        if (const int index = sqlite3_bind_parameter_index(statement, name))
            sqlite3_bind_text(statement, index, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    int rows = 0;
    while (bench::nextRowOrExit(statement)) {
        // Fetching each column as text makes SQLite produce the value, and DoNotOptimize keeps the
        // compiler from dropping the unused result.
        for (int c = 0; c < sqlite3_column_count(statement); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
        ++rows;
    }
    sqlite3_finalize(statement);
    return rows;
}

QString queryOf(const char* list)
{
    // The floor tasks take their SQL from the program's own definitions, so a changed query
    // changes the floor with it. `list` must name an existing definition, as the result is used at
    // once.
    return rt::list::programDefinitions().definition(QString::fromLatin1(list), nullptr)->query;
}

QByteArray text(const QDate& day)
{
    // Gives the form 2024-03-05, whose order as text is the order of the days.
    return day.toString(Qt::ISODate).toUtf8();
}

// Both are read from the data in main before the tasks run. Every period ends on lastDay.
QDate lastDay;
QByteArray busiestProduct;


// Opens `className` with its period and clicks `button` on every iteration.
void windowTask(benchmark::State& state, const char* className, int days, const char* button)
{
    // Opening the window and filling in its fields happen outside the timed loop. The library may
    // call this function several times for one task, so each call opens and closes its own window.
    rt::open(QString::fromLatin1(className));
    rt::Window* w = rt::findWindow(QString::fromLatin1(className));
    // The period includes both ends: 31 days up to 2024-03-31 start 30 days earlier, on
    // 2024-03-01.
    w->control<rt::widgets::EditMask>(QStringLiteral("em_1"))->setText(lastDay.addDays(1 - days).toString(Qt::ISODate));
    w->control<rt::widgets::EditMask>(QStringLiteral("em_2"))->setText(lastDay.toString(Qt::ISODate));
    if (auto* code = w->control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_1")); code && std::strcmp(className, "w_sfcmx_v") == 0)
        code->setText(QString::fromUtf8(busiestProduct));
    // Finishes what opening and filling in have posted, so that the first iteration does not pay
    // for it.
    bench::handlePostedEvents();
    const char* list = std::strcmp(className, "w_sfcmx_v") == 0 ? "dw_cx" : "dw_1";
    for (auto _ : state) {
        w->triggerEvent(QString::fromLatin1(button), QStringLiteral("clicked"));
        // Inside the loop, because work that the click posts for later is part of the time being
        // measured.
        bench::handlePostedEvents();
    }
    // Read before the window closes, and it shows the rows left by the last iteration.
    state.counters["rows"] = w->control<rt::list::ListControl>(QString::fromLatin1(list))->store()->rowCount();
    rt::close(w);
    // Handles what closing has posted, which would otherwise run during a later task.
    bench::handlePostedEvents();
}

void floorLedger(benchmark::State& state)
{
    const QByteArray begin = text(lastDay.addDays(-364));
    // The added conditions continue a WHERE clause that the query must already have. The end is
    // open at midnight after :e, so for 2024-03-31 a line at 18:00 that day still counts.
    const QString lines = queryOf("d_cx_ysd")
                          + " AND ywdj.rq >= :b AND ywdj.rq < datetime(:e, '+1 day') AND ywdjmx.spdm = :spdm";
    const QString opening = reports::ledger::openingStatement(reports::ledger::LedgerKinds::filtered(), true);
    for (auto _ : state) {
        stepAll(lines, {{":b", begin}, {":e", text(lastDay)}, {":spdm", busiestProduct}});
        stepAll(opening, {{":spdm", busiestProduct}, {":begin", begin}, {":ckmc", "%%"}});
    }
}

void floorBalance(benchmark::State& state)
{
    const QByteArray begin = text(lastDay.addDays(-30));
    // The day after the last one, bound to :after, where the ledger's SQL adds the day itself.
    const QByteArray after = text(lastDay.addDays(1));
    for (auto _ : state) {
        sqlite3_stmt* products = bench::preparedOrExit(plain, queryOf("d_spxx_sfcbb").toUtf8().constData());
        // Parameters are numbered from 1 but columns from 0, so the code read below is in the
        // second column.
        sqlite3_bind_text(products, 1, "%%", 2, SQLITE_STATIC);
        std::vector<QByteArray> codes;
        // SQLite's text pointer lasts only until the next step, so each code is copied. The list
        // is complete and its statement finalized before the figures are asked for, product by
        // product.
        while (bench::nextRowOrExit(products))
            codes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(products, 1)));
        sqlite3_finalize(products);
        for (const QByteArray& code : codes)
            stepAll(reports::balance::figuresStatement(),
                    {{":spdm", code}, {":ckmc", "%%"}, {":begin", begin}, {":after", after}});
    }
}

void floorCrosstab(benchmark::State& state)
{
    // 359 days back and lastDay itself make the 360 days given to the window task.
    for (auto _ : state)
        stepAll(queryOf("d_xssptj"), {{":b_date", text(lastDay.addDays(-359))}, {":e_date", text(lastDay)}});
}

void floorMoney(benchmark::State& state)
{
    // Three statements cover the time before the first day, then two follow for each of the 31
    // days, which makes 65 in one iteration.
    const QDate first = lastDay.addDays(-30);
    for (auto _ : state) {
        stepAll(QStringLiteral("SELECT sum(je) FROM qcysk"), {});
        stepAll(reports::money::salesStatement(), {{":from", "0001-01-01"}, {":to", text(first)}});
        stepAll(reports::money::receiptsStatement(), {{":from", "0001-01-01"}, {":to", text(first)}});
        // The :to of one day is the :from of the next, so the days join without a gap.
        for (QDate day = first; day <= lastDay; day = day.addDays(1)) {
            stepAll(reports::money::salesStatement(), {{":from", text(day)}, {":to", text(day.addDays(1))}});
            stepAll(reports::money::receiptsStatement(), {{":from", text(day)}, {":to", text(day.addDays(1))}});
        }
    }
}

QByteArray firstText(const char* sql)
{
    sqlite3_stmt* statement = bench::preparedOrExit(plain, sql);
    QByteArray value;
    // An aggregate such as max over an empty table still gives one row, holding NULL, for which
    // SQLite returns a null pointer. That case and a query without rows both leave the value
    // empty.
    if (bench::nextRowOrExit(statement) && sqlite3_column_text(statement, 0))
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    const QString database = bench::takeDatabaseOption(argc, argv);
    // Qt reads the variable while QApplication is constructed, so it has to be set before. A
    // platform chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    // Deletes its directory when destroyed, so it is declared here to last until the end of main.
    QTemporaryDir folder;
    const QString path = bench::generatedDatabase(database, folder);
    // Two connections to one file: the floor tasks read through `plain`, the windows through
    // rt::sqlca().
    if (sqlite3_open_v2(path.toUtf8().constData(), &plain, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK
        || !rt::sqlca().connect(path).ok()) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return 1;
    }
    // The first 10 characters drop any time of day: "2024-03-05 14:20:00" becomes "2024-03-05".
    lastDay = QDate::fromString(QString::fromLatin1(firstText("SELECT substr(max(rq), 1, 10) FROM ywdj")), Qt::ISODate);
    busiestProduct = firstText("SELECT spdm FROM ywdjmx GROUP BY spdm ORDER BY count(*) DESC LIMIT 1");

    static const rt::SystemClock clock;
    // The window tasks open their windows by class name, so the classes have to be registered
    // before the benchmarks run.
    app::registerAllFunctions(rt::expr::programFunctions());
    app::registerAllWindows(rt::windowClasses());
    common::registerSystemProcedures(rt::sqlca(), clock);
    common::globals().uname = QStringLiteral("管理员");
    common::globals().unyr = lastDay;
    // Declared before the scoped provider that refers to it, and so destroyed after it.
    AnswerOk answering;
    rt::ScopedDialogProvider answered(answering);

    // RatioReporter pairs tasks by the text after the slash, which must be the same for a window
    // and its floor. The day count must also agree with the floor's period: 365 here, 364 days
    // back there.
    benchmark::RegisterBenchmark("Window/Ledger of a year", windowTask, "w_sfcmx_v", 365, "cb_3")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Floor/Ledger of a year", floorLedger)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Window/Balance of a month", windowTask, "w_sfcbb", 31, "cb_1")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Floor/Balance of a month", floorBalance)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Window/Crosstab of a year", windowTask, "w_xssptj", 360, "cb_1")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Floor/Crosstab of a year", floorCrosstab)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Window/Money of 31 days", windowTask, "w_xszjrb", 31, "cb_1")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Floor/Money of 31 days", floorMoney)->Unit(benchmark::kMillisecond);
    // These tasks come from elsewhere and get the same unit as those above.
    for (benchmark::internal::Benchmark* task : bench::registerBalanceReports(path, lastDay))
        task->Unit(benchmark::kMillisecond);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Comes after the benchmarks, when every floor task has finalized its statements.
    sqlite3_close(plain);
    return 0;
}

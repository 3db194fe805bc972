#include "console_searches.h"
#include "posted_events.h"
#include "grid_floor.h"
#include "plain_rows.h"
#include "window_opening.h"

#include "queries/consoles/frame/query_console.h"

#include "db/parameter_binding.h"
#include "list/store/list_store.h"
#include "common/lists/uo_dwsort.h"
#include "ui/window_functions.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace bench {
namespace {

using Fields = std::vector<std::pair<const char*, QString>>;

struct Search {
    const char* task;
    const char* console;
    // The fields filled before the search: a date edit, a drop-down, or "1" for a radio button.
    Fields fields;
    // When given, filled before every other search, `fields` before the others: each search
    // finds other rows than the one before.
    Fields otherFields = {};
    // The fields of `fields` that `otherFields` changes, as `fields` sets them.
    Fields fieldsBack = {};
};

// `search` with the fields that change at every search, and the way back.
Search changingAtEachSearch(Search search, Fields otherFields)
{
    for (const auto& [field, value] : search.fields) {
        for (const auto& other : otherFields)
            if (std::string_view(other.first) == field)
                search.fieldsBack.emplace_back(field, value);
    }
    search.otherFields = std::move(otherFields);
    return search;
}

void fill(queries::QueryConsole& console, const Fields& fields)
{
    for (const auto& [field, value] : fields) {
        QWidget* control = console.control<QWidget>(QString::fromLatin1(field));
        if (auto* dateBox = qobject_cast<rt::widgets::EditMask*>(control))
            dateBox->setText(value);
        else if (auto* list = qobject_cast<rt::widgets::DropDownListBox*>(control))
            list->setText(value);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->click();
    }
}

sqlite3* plainConnection(const QString& database)
{
    static sqlite3* db = nullptr;
    if (!db && sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(database));
        std::exit(1);
    }
    return db;
}

queries::QueryConsole& openConsole(const Search& search)
{
    auto* console = qobject_cast<queries::QueryConsole*>(&openAnew(search.console));
    if (!console) {
        std::fprintf(stderr, "%s is no query console\n", search.console);
        std::exit(1);
    }
    fill(*console, search.fields);
    QCoreApplication::processEvents();
    return *console;
}

// The statement the console's search runs: its list's own with the one-off condition joined as
// the list joins it, and the ordering in place of none.
QString searchStatement(const queries::QueryConsole& console, const rt::list::OneOffQuery& query)
{
    QString sql = console.dw_cx_qd->store()->definition().query;
    if (!query.condition.isEmpty())
        sql += (sql.contains(QLatin1String("WHERE"), Qt::CaseInsensitive) ? QStringLiteral(" AND (")
                                                                           : QStringLiteral(" WHERE (")) +
               query.condition + u')';
    if (!query.orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + query.orderBy;
    return sql;
}


void consoleSide(benchmark::State& state, const Search* search)
{
    queries::QueryConsole& console = openConsole(*search);
    // The console searched stands alone and active, as under the operator's click: the notice
    // a search shows and closes hands the activation back to it, and repaints no other window
    // the run left open (another console, the Qt floor's table).
    // They are shown again after, so that the tasks that follow find their windows as they were.
    QWidget* window = console.widget()->window();
    std::vector<QPointer<QWidget>> hidden;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible()) {
            other->hide();
            hidden.emplace_back(other);
        }
    }
    QApplication::setActiveWindow(window);
    handlePostedEvents();
    bool other = false;
    for (auto _ : state) {
        if (!search->otherFields.empty()) {
            other = !other;
            fill(console, other ? search->otherFields : search->fieldsBack);
        }
        console.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
        handlePostedEvents();
    }
    state.counters["rows"] = console.dw_cx_qd->store()->rowCount();
    for (const QPointer<QWidget>& other : hidden) {
        if (other)
            other->show();
    }
    handlePostedEvents();
}

// The statement and values of a search with the console's fields as they stand.
struct Statement {
    QByteArray sql;
    rt::list::OneOffQuery query;
};

Statement statementOf(const queries::QueryConsole& console)
{
    rt::list::OneOffQuery query = console.searchQuery();
    return {searchStatement(console, query).toUtf8(), std::move(query)};
}

// Runs the search's statement, with its values bound, on the plain connection at every
// iteration, `read` taking its rows; a search of other fields runs the two statements in turn.
template <class Read>
void plainSearch(benchmark::State& state, queries::QueryConsole& console, const Search& search,
                 const QString& database, Read read)
{
    std::vector<Statement> statements = {statementOf(console)};
    if (!search.otherFields.empty()) {
        fill(console, search.otherFields);
        statements.insert(statements.begin(), statementOf(console));
        fill(console, search.fields);
    }
    sqlite3* db = plainConnection(database);
    int rows = 0;
    size_t turn = 0;
    for (auto _ : state) {
        const Statement& run = statements[turn++ % statements.size()];
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, run.sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(db));
            return;
        }
        rt::sqlite::bindParams(statement, run.query.values);
        rows = read(statement);
        sqlite3_finalize(statement);
    }
    state.counters["rows"] = rows;
}

void floorSide(benchmark::State& state, const Search* search, const QString* database)
{
    plainSearch(state, openConsole(*search), *search, *database, readAllRows);
}

// The rows shown in a plain table widget of the console's grid's shape, its repaint handled as
// the console's is.
void qtFloorSide(benchmark::State& state, const Search* search, const QString* database)
{
    // Let go while the application still stands, as its widgets must be.
    static GridFloor* grid = [] {
        qAddPostRoutine([] { delete grid; });
        return new GridFloor;
    }();
    queries::QueryConsole& console = openConsole(*search);
    grid->shapeAs(*console.dw_cx_qd);
    handlePostedEvents();
    plainSearch(state, console, *search, *database, [](sqlite3_stmt* statement) {
        const int rows = grid->show(statement);
        handlePostedEvents();
        return rows;
    });
}

} // namespace

std::vector<benchmark::internal::Benchmark*> registerConsoleSearches(const QString& database, const QDate& lastDay)
{
    static const QString path = database;
    const QString from = lastDay.addMonths(-1).toString(QStringLiteral("yyyy-MM-dd"));
    const QString to = lastDay.toString(QStringLiteral("yyyy-MM-dd"));
    // The month before, for the searches that change their month at every search.
    const QString earlierFrom = lastDay.addMonths(-2).toString(QStringLiteral("yyyy-MM-dd"));
    const QString earlierTo = lastDay.addMonths(-1).addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
    static const std::vector<Search> searches = {
        {"Search sales, nothing filled", "w_cx_xs", {{"em_1", QString()}, {"em_2", QString()}}},
        {"Search sales, a month and a handler", "w_cx_xs", {{"em_1", from}, {"em_2", to}, {"ddlb_2", QStringLiteral("张伟")}}},
        {"Search transfers, nothing filled", "w_cx_ckdb", {{"em_1", QString()}, {"em_2", QString()}}},
        {"Search transfers, a month and the receiving warehouse", "w_cx_ckdb",
         {{"em_1", from}, {"em_2", to}, {"ddlb_name", QStringLiteral("分仓库")}}},
        {"Search the cash journal, nothing filled", "w_cx_xjwl", {{"em_1", QString()}, {"em_2", QString()}}},
        {"Search the cash journal, a month of receipts", "w_cx_xjwl", {{"em_1", from}, {"em_2", to}, {"rb_2", QString()}}},
        changingAtEachSearch({"Search sales, a month and a handler, the month changed at each search", "w_cx_xs",
                              {{"em_1", from}, {"em_2", to}, {"ddlb_2", QStringLiteral("张伟")}}},
                             {{"em_1", earlierFrom}, {"em_2", earlierTo}}),
        changingAtEachSearch({"Search transfers, a month and the receiving warehouse, the month changed at each search",
                              "w_cx_ckdb", {{"em_1", from}, {"em_2", to}, {"ddlb_name", QStringLiteral("分仓库")}}},
                             {{"em_1", earlierFrom}, {"em_2", earlierTo}}),
        changingAtEachSearch({"Search the cash journal, a month of receipts, the month changed at each search",
                              "w_cx_xjwl", {{"em_1", from}, {"em_2", to}, {"rb_2", QString()}}},
                             {{"em_1", earlierFrom}, {"em_2", earlierTo}}),
    };
    std::vector<benchmark::internal::Benchmark*> tasks;
    for (const Search& search : searches) {
        tasks.push_back(benchmark::RegisterBenchmark((std::string("Console/") + search.task).c_str(), consoleSide, &search));
        tasks.push_back(benchmark::RegisterBenchmark((std::string("Floor/") + search.task).c_str(), floorSide, &search, &path));
        tasks.push_back(
            benchmark::RegisterBenchmark((std::string("Qt floor/") + search.task).c_str(), qtFloorSide, &search, &path));
    }
    return tasks;
}

} // namespace bench

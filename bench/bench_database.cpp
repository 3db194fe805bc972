/*
 * Builds a temporary SQLite file of product rows, each computed from its row number, so that equal
 * row counts give equal data. The constructor creates the table, fills it in one transaction and
 * closes its connection before it takes the list definition. The definition is parsed from text
 * that embeds the same SELECT the class publishes. Any failure on the way ends the process with a
 * message.
 */
#include "bench_database.h"

#include "list/def/definition_checker.h"
#include "list/def/definition_parser.h"

#include <sqlite3.h>

#include <QDate>

#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

const char* const kNames[] = {"诺基亚", "摩托罗拉", "华为", "三星", "Apple", "Xiaomi", "OPPO", "vivo", "联想", "中兴", "TCL"};

// SQLITE_DONE passes as well, because a finished INSERT step returns it rather than SQLITE_OK.
void check(int result, sqlite3* db, const char* what)
{
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

QString definitionText()
{
    return QString::fromUtf8(R"([list]
style = grid
update = bench_lines

[query]
)") + QString::fromUtf8(BenchDatabase::kSelect)
        + QString::fromUtf8(R"(

[columns]
id    long        key identity
spdm  char(30)
spmc  char(50)
sl    decimal(3)
dj    decimal(2)
rq    datetime
bz    char(100)
)");
}

} // namespace

// The file lives in the object's temporary folder, so the path is good only as long as the object.
BenchDatabase::BenchDatabase(int rows) : m_path(m_folder.filePath(QStringLiteral("bench.db"))), m_rows(rows)
{
    sqlite3* db = nullptr;
    check(sqlite3_open(m_path.toUtf8().constData(), &db), db, "open");
    // The BEGIN stays open until the COMMIT below, which spares a separate commit for each row.
    check(sqlite3_exec(db,
                       "CREATE TABLE bench_lines (id INTEGER PRIMARY KEY AUTOINCREMENT, spdm VARCHAR(30), "
                       "spmc VARCHAR(50), sl DECIMAL(15,3), dj DECIMAL(15,2), rq DATETIME, bz VARCHAR(100));"
                       "BEGIN",
                       nullptr, nullptr, nullptr),
          db, "create");
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO bench_lines (spdm, spmc, sl, dj, rq, bz) VALUES (?, ?, ?, ?, ?, ?)", -1,
                             &insert, nullptr),
          db, "prepare");
    const QDate first(2020, 1, 1);
    for (int i = 0; i < rows; ++i) {
        const QByteArray code = QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')).toUtf8();
        QByteArray name = QByteArray(kNames[(i * 7) % 11]) + ' ' + QByteArray::number((i * 7919) % 100000);
        // Row 3 becomes "TCL 23757 Ab" and row 14 "TCL 10866 cab", so a match must ignore case and
        // look inside the name.
        if (i % 11 == 3)
            name += i % 2 ? " Ab" : " cab";
        const QByteArray date = first.addDays(i % 1000).toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
        sqlite3_bind_text(insert, 1, code.constData(), int(code.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        // Eighths fit three decimals exactly: row 3 gives 111 / 8 = 13.875.
        sqlite3_bind_double(insert, 3, double((i * 37) % 1000) / 8.0);
        sqlite3_bind_double(insert, 4, double((i * 53) % 100000) / 100.0);
        sqlite3_bind_text(insert, 5, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        // Resetting a statement keeps its bindings, so the null must be bound explicitly or the
        // previous row's text would stay.
        if (i % 4 == 0)
            sqlite3_bind_null(insert, 6);
        else
            sqlite3_bind_text(insert, 6, "备注", -1, SQLITE_STATIC);
        check(sqlite3_step(insert), db, "insert");
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);

    m_definition = benchLinesDefinition();
}

std::shared_ptr<const rt::list::ListDefinition> benchLinesDefinition()
{
    auto parsed = rt::list::DefinitionParser::parse(QStringLiteral("d_bench_lines"), definitionText());
    // Index 1 holds the parser's error text, index 0 the definition.
    if (parsed.index() == 1) {
        std::fprintf(stderr, "%s\n", qPrintable(std::get<1>(parsed)));
        std::exit(1);
    }
    auto definition = std::make_shared<rt::list::ListDefinition>(std::move(std::get<0>(parsed)));
    if (auto failure = rt::list::DefinitionChecker::check(*definition, {})) {
        std::fprintf(stderr, "%s\n", qPrintable(*failure));
        std::exit(1);
    }
    return definition;
}

} // namespace bench

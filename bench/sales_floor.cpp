#include "sales_floor.h"

#include <sqlite3.h>

#include <QSet>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {
namespace {

[[noreturn]] void fail(sqlite3* db, const char* what)
{
    std::fprintf(stderr, "floor: %s: %s\n", what, sqlite3_errmsg(db));
    std::exit(1);
}

sqlite3_stmt* prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        fail(db, sql);
    return statement;
}

void bindText(sqlite3_stmt* statement, int index, const QByteArray& text)
{
    sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

QByteArray storedDay(const QDate& day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toLatin1();
}

} // namespace

SalesFloor::SalesFloor(const QString& path, const Queries& queries)
{
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        fail(m_db, "open");
    m_countOfDay = prepare(m_db, "SELECT count(*) FROM ywdj WHERE rq >= ?1 AND rq < ?2 AND substr(djhm, 1, ?3) = ?4");
    m_numbersOfDay = prepare(m_db, "SELECT djhm FROM ywdj WHERE djhm >= ?1 AND djhm < ?2");
    m_header = prepare(m_db, queries.header.toUtf8().constData());
    m_plainLines = prepare(m_db, queries.plainLines.toUtf8().constData());
    m_taxedLines = prepare(m_db, queries.taxedLines.toUtf8().constData());
    m_receipts = prepare(m_db, queries.receipts.toUtf8().constData());
    for (int column = 0; column < sqlite3_column_count(m_header); ++column) {
        if (std::strcmp(sqlite3_column_name(m_header, column), "kpqk") == 0)
            m_invoiceKindColumn = column;
    }
    if (m_invoiceKindColumn < 0)
        fail(m_db, "the header's query reads no kpqk");
}

SalesFloor::~SalesFloor()
{
    sqlite3_finalize(m_countOfDay);
    sqlite3_finalize(m_numbersOfDay);
    for (sqlite3_stmt* statement : {m_header, m_plainLines, m_taxedLines, m_receipts})
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

QByteArray SalesFloor::proposeSaleNumber(const QDate& day)
{
    bindText(m_countOfDay, 1, storedDay(day));
    bindText(m_countOfDay, 2, storedDay(day.addDays(1)));
    sqlite3_bind_int(m_countOfDay, 3, 2);
    bindText(m_countOfDay, 4, "XS");
    if (sqlite3_step(m_countOfDay) != SQLITE_ROW)
        fail(m_db, "count");
    qint64 sequence = sqlite3_column_int64(m_countOfDay, 0);
    sqlite3_reset(m_countOfDay);

    const QByteArray stem = "XS" + day.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    bindText(m_numbersOfDay, 1, stem + '0');
    bindText(m_numbersOfDay, 2, stem + ':');
    QSet<QByteArray> taken;
    int step;
    while ((step = sqlite3_step(m_numbersOfDay)) == SQLITE_ROW)
        taken.insert(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(m_numbersOfDay, 0)),
                                sqlite3_column_bytes(m_numbersOfDay, 0)));
    if (step != SQLITE_DONE)
        fail(m_db, "numbers");
    sqlite3_reset(m_numbersOfDay);

    for (qsizetype tried = 0; tried <= taken.size(); ++tried) {
        const QByteArray candidate = stem + QByteArray::number(++sequence).rightJustified(3, '0');
        if (!taken.contains(candidate))
            return candidate;
    }
    return {};
}

int SalesFloor::loadSale(const QByteArray& djhm)
{
    QByteArray kpqk;
    int rows = readAll(m_header, djhm, m_invoiceKindColumn, &kpqk);
    const bool taxed = kpqk == "普通票" || kpqk == "增值税发票";
    rows += readAll(taxed ? m_taxedLines : m_plainLines, djhm);
    rows += readAll(m_receipts, djhm);
    return rows;
}

int SalesFloor::readAll(sqlite3_stmt* statement, const QByteArray& key, int keep, QByteArray* kept)
{
    bindText(statement, 1, key);
    const int columns = sqlite3_column_count(statement);
    int rows = 0;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column) {
            switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: m_checksum += double(sqlite3_column_int64(statement, column)); break;
            case SQLITE_FLOAT: m_checksum += sqlite3_column_double(statement, column); break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                const int bytes = sqlite3_column_bytes(statement, column);
                if (rows == 0 && column == keep)
                    *kept = QByteArray(text, bytes);
                m_checksum += bytes;
                break;
            }
            default: break;
            }
        }
        ++rows;
    }
    if (step != SQLITE_DONE)
        fail(m_db, sqlite3_sql(statement));
    sqlite3_reset(statement);
    return rows;
}

} // namespace bench

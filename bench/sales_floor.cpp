/*
 * Replays the SQL of loading, saving and deleting documents over one SQLite connection. A save
 * reads what it needs, opens the transaction while inserting the header, inserts its lines, and
 * then shares one ending: cash row, outstanding amount, COMMIT, log row and read-back; the repair
 * commits by itself and joins at the log row. Statements are cached by their SQL text, so whoever
 * steps one must reset it before it is used again. Amounts are whole hundredths in memory and
 * reals in the database. Values read with readAll go into a running checksum, and a database error
 * ends the process.
 */
#include "sales_floor.h"

#include "sale_form_floor.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QSet>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {
namespace {

// Exits without a rollback of its own; a transaction still open at that point is never committed,
// so the document being saved leaves no partial rows.
[[noreturn]] void fail(sqlite3* db, const char* what)
{
    std::fprintf(stderr, "floor: %s: %s\n", what, sqlite3_errmsg(db));
    std::exit(1);
}

// A null array is stored as NULL, while an empty but non-null one is stored as an empty text.
// SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because callers pass temporaries,
// such as the result of storedDay, that are gone before the statement is stepped.
void bindText(sqlite3_stmt* statement, int index, const QByteArray& text)
{
    if (text.isNull())
        sqlite3_bind_null(statement, index);
    else
        sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// The name includes its colon, as in ":djhm", because SQLite looks parameters up by their full
// spelling.
void bindText(sqlite3_stmt* statement, const char* name, const QByteArray& text)
{
    bindText(statement, sqlite3_bind_parameter_index(statement, name), text);
}

// The receipt row of a sale (and of an exchange), as CashRow::insert binds it.
constexpr const char* kSalesReceipt = "INSERT INTO xjdj (rq, djhm, jsr, orderno, zh, fkje, bz, lx, kmdm, xjdjhm, zy, skje) "
                                      "VALUES (?1, ?2, ?3, ?4, ?5, 0, NULL, 2, '销售收款', ?6, ?7, ?8)";

// 12345 is bound as 123.45. The quotation also sends its discount factor through here, so a factor
// of 95 is stored as 0.95.
void bindCents(sqlite3_stmt* statement, int index, qint64 cents)
{
    sqlite3_bind_double(statement, index, double(cents) / 100.0);
}

// The fixed width, with the time always at midnight, lets SQL compare days as text; proposeNumber
// relies on this for its range from one day to the next.
QByteArray storedDay(const QDate& day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toLatin1();
}

} // namespace

SalesFloor::SalesFloor(const QString& path, const Queries& queries) : m_queries(queries)
{
    // Without SQLITE_OPEN_CREATE a wrong path is an error here instead of a new empty database.
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        fail(m_db, "open");
    // Waits up to five seconds for another connection's lock before a statement fails as busy,
    // which would end the process.
    sqlite3_busy_timeout(m_db, 5000);
}

SalesFloor::~SalesFloor()
{
    // Statements go before the connection, since sqlite3_close refuses to close while one of them
    // is still unfinalized.
    for (sqlite3_stmt* prepared : std::as_const(m_statements))
        sqlite3_finalize(prepared);
    sqlite3_close(m_db);
}

sqlite3_stmt* SalesFloor::statement(const QByteArray& sql)
{
    // The reference points into the hash, so a new SQL text gets a null slot that
    // sqlite3_prepare_v2 fills in place. Callers receive the pointer by value and can keep it
    // while later calls make the hash grow.
    sqlite3_stmt*& prepared = m_statements[sql];
    if (!prepared && sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &prepared, nullptr) != SQLITE_OK)
        fail(m_db, sql.constData());
    return prepared;
}

// For statements that return no rows: a row would count as a failure here. Clearing the bindings
// keeps a value from one document from reaching the next use of the cached statement.
void SalesFloor::run(sqlite3_stmt* prepared)
{
    if (sqlite3_step(prepared) != SQLITE_DONE)
        fail(m_db, sqlite3_sql(prepared));
    sqlite3_reset(prepared);
    sqlite3_clear_bindings(prepared);
}

void SalesFloor::exec(const char* sql)
{
    run(statement(sql));
}

QByteArray SalesFloor::proposeNumber(const char* table, const char* column, const QByteArray& prefix, const QDate& day,
                                     const char* dateFormat)
{
    // Table and column names cannot be bound as parameters, so they are joined into the SQL and
    // must come from the code. Each combination becomes its own cached statement.
    sqlite3_stmt* count = statement(QByteArray("SELECT count(*) FROM ") + table + " WHERE rq >= ?1 AND rq < ?2 AND substr("
                                    + column + ", 1, ?3) = ?4");
    bindText(count, 1, storedDay(day));
    bindText(count, 2, storedDay(day.addDays(1)));
    // The length goes to substr, which counts characters, so it matches the byte size only for
    // ASCII prefixes such as SK or JFK.
    sqlite3_bind_int(count, 3, int(prefix.size()));
    bindText(count, 4, prefix);
    if (sqlite3_step(count) != SQLITE_ROW)
        fail(m_db, "count");
    qint64 sequence = sqlite3_column_int64(count, 0);
    sqlite3_reset(count);

    const QByteArray stem = prefix + day.toString(QString::fromLatin1(dateFormat)).toLatin1();
    // The colon follows the digit 9 in ASCII, so the range from stem + '0' up to stem + ':' holds
    // the numbers that go on with a digit after the stem. Written as a range on the bare column,
    // it can use an index if there is one.
    sqlite3_stmt* numbers = statement(QByteArray("SELECT ") + column + " FROM " + table + " WHERE " + column
                                      + " >= ?1 AND " + column + " < ?2");
    bindText(numbers, 1, stem + '0');
    bindText(numbers, 2, stem + ':');
    QSet<QByteArray> taken;
    int step;
    while ((step = sqlite3_step(numbers)) == SQLITE_ROW)
        taken.insert(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(numbers, 0)),
                                sqlite3_column_bytes(numbers, 0)));
    if (step != SQLITE_DONE)
        fail(m_db, "numbers");
    sqlite3_reset(numbers);

    // With a count of 4 the first candidate ends in 005, and if that is stored already, 006 is
    // tried. The candidates differ from one another, so one more try than there are taken numbers
    // must reach a free one. Padding does not cut longer numbers: after 999 comes 1000.
    for (qsizetype tried = 0; tried <= taken.size(); ++tried) {
        const QByteArray candidate = stem + QByteArray::number(++sequence).rightJustified(3, '0');
        if (!taken.contains(candidate))
            return candidate;
    }
    return {};
}

int SalesFloor::loadSale(const QByteArray& djhm, SaleFormFloor* form)
{
    sqlite3_stmt* header = statement(m_queries.header.toUtf8());
    // The invoice kind is found by column name, as its position depends on the header query. If
    // the column is absent, kpqk stays -1, nothing is kept and the plain lines are read.
    int kpqk = -1;
    for (int column = 0; column < sqlite3_column_count(header) && kpqk < 0; ++column) {
        if (std::strcmp(sqlite3_column_name(header, column), "kpqk") == 0)
            kpqk = column;
    }
    QByteArray invoiceKind;
    bindText(header, ":djhm", djhm);
    int rows = form ? form->showHeader(header, kpqk, &invoiceKind) : readAll(header, kpqk, &invoiceKind);
    // The header has to be read before this point, because its value decides which line query
    // runs.
    const bool taxed = invoiceKind == "普通票" || invoiceKind == "增值税发票";
    sqlite3_stmt* lines = statement((taxed ? m_queries.taxedLines : m_queries.plainLines).toUtf8());
    bindText(lines, ":ysdh", djhm);
    rows += form ? form->showRows(SaleFormFloor::Lines, lines) : readAll(lines);
    // The second list is counted and added to the checksum, but it is not shown even when a form
    // is given.
    if (!m_queries.otherLines.isEmpty()) {
        sqlite3_stmt* others = statement(m_queries.otherLines.toUtf8());
        bindText(others, ":ysdh", djhm);
        rows += readAll(others);
    }
    sqlite3_stmt* receipts = statement(m_queries.receipts.toUtf8());
    bindText(receipts, ":djhm", djhm);
    rows += form ? form->showRows(SaleFormFloor::CashRows, receipts) : readAll(receipts);
    return rows;
}

// Works for line types that have a serial member, here those of the sale and the purchase. The
// counts only feed the checksum and do not decide whether the save goes on.
template <class Lines>
void SalesFloor::countSerials(const Lines& lines, int kind)
{
    sqlite3_stmt* count = statement("SELECT count(*) FROM ywdjmx WHERE wb1 = ?1 AND lx = ?2");
    for (const auto& line : lines) {
        // Both values are bound anew for each serial because readAll clears the bindings when it
        // finishes.
        bindText(count, 1, line.serial);
        sqlite3_bind_int(count, 2, kind);
        m_checksum += readAll(count);
    }
}

int SalesFloor::saveSale(const NewSale& sale, const QDate& listedSince)
{
    // Runs before insertHeader opens the transaction, so the write lock is not held during these
    // reads.
    countSerials(sale.lines, 2);
    const QByteArray partner = partnerName(sale.orderno);

    qint64 total = 0;
    for (const NewSale::Line& line : sale.lines)
        total += line.price;
    // ?2 fills both rq and qx, so the two hold the same day.
    insertHeader("INSERT INTO ywdj (djhm, rq, orderno, jsr, ckdm, bz, zy, lx, qk, qx, kpqk, ph, je, wb1, wb2, wb3, wb9) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, NULL, ?6, 2, '现款销售', ?2, '收据', NULL, ?7, NULL, NULL, NULL, ?8)",
                 sale, "销售: 到[" + partner + "]", total);

    // Quantity and factor are fixed at 1, which is why ?3 can serve as both zkdj and ysje.
    sqlite3_stmt* insertLine = statement("INSERT INTO ywdjmx (djhm, spdm, sl, dj, zk, zkdj, qtje, ysje, yfje, bz, cbdj, "
                                         "lx, ckdm, wb1) VALUES (?1, ?2, 1, 0, 1, ?3, 0, ?3, 0, NULL, ?4, 2, ?5, ?6)");
    for (const NewSale::Line& line : sale.lines) {
        bindText(insertLine, 1, sale.djhm);
        bindText(insertLine, 2, line.spdm);
        bindCents(insertLine, 3, line.price);
        bindCents(insertLine, 4, line.cost);
        bindText(insertLine, 5, sale.warehouse);
        bindText(insertLine, 6, line.serial);
        run(insertLine);
    }

    return finishSave(sale,
                      {kSalesReceipt,
                       "SELECT sum(skje) FROM xjdj WHERE djhm = ?1", "SK", "销售收款[销售单:" + sale.djhm + "]"},
                      "销售单数据维护成功!" + sale.djhm, storedDay(listedSince));
}

int SalesFloor::savePurchase(const NewPurchase& purchase, const QDate& listedSince)
{
    countSerials(purchase.lines, 1);
    const QByteArray supplier = partnerName(purchase.orderno);
    qint64 total = 0;
    for (const NewPurchase::Line& line : purchase.lines)
        total += line.price;
    insertHeader("INSERT INTO ywdj (djhm, rq, orderno, jsr, ckdm, bz, zy, lx, qk, qx, kpqk, ph, je, wb9) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, NULL, ?6, 1, '应付款', ?2, '收据', NULL, ?7, ?8)",
                 purchase, "进货: 从[" + supplier + "]", total);
    // The second count runs under the write lock and ahead of the line inserts, so it cannot
    // include the lines of this purchase.
    countSerials(purchase.lines, 1);

    // Unlike a sale line, the price goes to dj, zkdj and yfje, while ysje and cbdj stay 0.
    sqlite3_stmt* insertLine = statement("INSERT INTO ywdjmx (djhm, spdm, sl, dj, zk, zkdj, qtje, ysje, yfje, bz, cbdj, "
                                         "lx, ckdm, wb1) VALUES (?1, ?2, 1, ?3, 1, ?3, 0, 0, ?3, NULL, 0, 1, ?4, ?5)");
    for (const NewPurchase::Line& line : purchase.lines) {
        bindText(insertLine, 1, purchase.djhm);
        bindText(insertLine, 2, line.spdm);
        bindCents(insertLine, 3, line.price);
        bindText(insertLine, 4, purchase.warehouse);
        bindText(insertLine, 5, line.serial);
        run(insertLine);
    }
    return finishSave(purchase,
                      {"INSERT INTO xjdj (rq, djhm, jsr, orderno, zh, fkje, bz, lx, kmdm, xjdjhm, zy, skje) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?8, NULL, 1, '进货付款', ?6, ?7, 0)",
                       "SELECT sum(fkje) FROM xjdj WHERE djhm = ?1", "JFK", "进货付款[进货单:" + purchase.djhm + "]"},
                      "进货单数据维护成功!" + purchase.djhm, storedDay(listedSince));
}

int SalesFloor::saveAdjustment(const NewAdjustment& adjustment)
{
    const QByteArray supplier = partnerName(adjustment.orderno);
    // A price cut counts as positive: 3 pieces going from 100.00 to 90.00 give 3000 hundredths,
    // stored as 30.00. A price rise makes the total negative.
    qint64 total = 0;
    for (const NewAdjustment::Line& line : adjustment.lines)
        total += line.difference();
    insertHeader("INSERT INTO ywdj (djhm, rq, orderno, jsr, ckdm, bz, zy, lx, qk, qx, kpqk, ph, je, wb9) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, NULL, ?6, 444, '应付款', ?2, '收据', NULL, ?7, ?8)",
                 adjustment, "进货调价: [" + supplier + "]", total);

    sqlite3_stmt* insertLine = statement("INSERT INTO ywdjmx (djhm, spdm, sl, dj, zk, zkdj, qtje, ysje, yfje, bz, cbdj, "
                                         "lx, ckdm, wb1, je1) VALUES (?1, ?2, ?3, ?4, 1, ?4, 0, ?5, 0, NULL, 0, 444, ?6, "
                                         "NULL, ?7)");
    for (const NewAdjustment::Line& line : adjustment.lines) {
        bindText(insertLine, 1, adjustment.djhm);
        bindText(insertLine, 2, line.spdm);
        sqlite3_bind_int(insertLine, 3, line.quantity);
        bindCents(insertLine, 4, line.oldPrice);
        bindCents(insertLine, 5, line.difference());
        bindText(insertLine, 6, adjustment.warehouse);
        bindCents(insertLine, 7, line.newPrice);
        run(insertLine);
    }
    // The null listedSince leaves the document list without a bound argument.
    return finishSave(adjustment,
                      {"INSERT INTO xjdj (rq, djhm, jsr, orderno, zh, fkje, bz, lx, kmdm, xjdjhm, zy, skje) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?8, NULL, 1, '进货付款', ?6, ?7, 0)",
                       "SELECT sum(fkje) FROM xjdj WHERE djhm = ?1", "JFK", "进货付款[进货单:" + adjustment.djhm + "]"},
                      "进货调价数据维护成功!", QByteArray());
}

int SalesFloor::saveRepair(const NewRepair& repair)
{
    // The header's total is made of the fees alone; the lines carry their prices in dj, zkdj and
    // ysje and the fee in je1.
    qint64 fees = 0;
    for (const NewRepair::Line& line : repair.lines)
        fees += line.fee;
    insertHeader("INSERT INTO ywdj (djhm, rq, orderno, jsr, ckdm, zy, lx, qx, je, wb9, wb3, je1, je2, je3, je4) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 43, ?2, ?7, ?8, '客户送修', 1, 1, 1, 1)",
                 repair, "客户送修: [未填]", fees);
    sqlite3_stmt* insertLine = statement("INSERT INTO ywdjmx (djhm, spdm, sl, dj, zk, zkdj, qtje, ysje, yfje, cbdj, lx, "
                                         "ckdm, je1) VALUES (?1, ?2, 1, ?3, 1, ?3, 0, ?3, 0, ?4, 431, ?5, ?6)");
    for (const NewRepair::Line& line : repair.lines) {
        bindText(insertLine, 1, repair.djhm);
        bindText(insertLine, 2, line.spdm);
        bindCents(insertLine, 3, line.price);
        bindCents(insertLine, 4, line.cost);
        bindText(insertLine, 5, repair.warehouse);
        bindCents(insertLine, 6, line.fee);
        run(insertLine);
    }
    // There is no cash row, so finishSave is skipped and the transaction opened by insertHeader
    // must be committed here, before readBack begins its own.
    exec("COMMIT");
    return readBack(repair, "维修单数据维护成功!" + repair.djhm, QByteArray(), false);
}

int SalesFloor::saveQuotation(const NewQuotation& quotation)
{
    const QByteArray customer = partnerName(quotation.orderno);
    // The SQL has no ?7, but its use of ?8 makes SQLite number the parameters up to 8, so
    // insertHeader can still bind the total of 0, which then goes nowhere.
    insertHeader("INSERT INTO ywdj (djhm, rq, orderno, jsr, ckdm, bz, zy, lx, wb10, wb9) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, NULL, ?6, 20, NULL, ?8)",
                 quotation, "报价: 到[" + customer + "]", 0);
    sqlite3_stmt* insertLine = statement("INSERT INTO ywdjmx (djhm, spdm, sl, dj, zk, zkdj, qtje, ysje, yfje, bz, cbdj, "
                                         "lx, ckdm) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0, ?7, 0, NULL, 0, 20, ?8)");
    for (const NewQuotation::Line& line : quotation.lines) {
        bindText(insertLine, 1, quotation.djhm);
        bindText(insertLine, 2, line.spdm);
        sqlite3_bind_int(insertLine, 3, line.quantity);
        bindCents(insertLine, 4, line.price);
        bindCents(insertLine, 5, line.factorHundredths);
        // The unit price is rounded before it is multiplied: 99.99 at factor 95 gives (9999 * 95 +
        // 50) / 100 = 9499, and two pieces give 18998, stored as 189.98.
        bindCents(insertLine, 6, line.discounted());
        bindCents(insertLine, 7, line.amount());
        bindText(insertLine, 8, quotation.warehouse);
        run(insertLine);
    }
    return finishSave(quotation,
                      {kSalesReceipt, nullptr, "XSSK", "销售收款[销售单:" + quotation.djhm + "]"},
                      "报价单数据维护成功!" + quotation.djhm, QByteArray());
}

int SalesFloor::saveExchange(const NewExchange& exchange)
{
    const QByteArray partner = partnerName(exchange.orderno);
    qint64 total = 0;
    // Negative when the old handsets are now worth less: bought at 800.00 and valued at 500.00, a
    // pair adds -30000 hundredths.
    for (const NewExchange::Pair& pair : exchange.pairs)
        total += pair.difference();
    insertHeader("INSERT INTO ywdj (djhm, rq, orderno, jsr, ckdm, bz, zy, lx, qk, qx, kpqk, ph, je, wb9, wb1, wb2, wb3) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, NULL, ?6, 45, '现款销售', ?2, '收据', NULL, ?7, ?8, NULL, NULL, NULL)",
                 exchange, "销售换机: 从[" + partner + "]", total);
    sqlite3_stmt* takenBack = statement("INSERT INTO ywdjmx (djhm, spdm, sl, dj, zk, zkdj, qtje, ysje, yfje, bz, cbdj, lx, "
                                        "ckdm, wb1, wb2, wb3) VALUES (?1, ?2, 1, ?3, 1, ?3, ?4, ?5, 0, NULL, ?6, 45, ?7, "
                                        "?8, ?9, ?10)");
    sqlite3_stmt* handedOut = statement("INSERT INTO ywdjmx (djhm, spdm, sl, dj, zk, zkdj, bz, cbdj, lx, ckdm, wb1) "
                                        "VALUES (?1, ?2, 1, ?3, 1, ?3, NULL, ?4, 46, ?5, ?6)");
    // The new handsets, kind 46, are all stored before the first old one, kind 45, so the two rows
    // of a pair are not neighbours. What ties them together is the new serial and product in wb2
    // and wb3 of the old row.
    for (const NewExchange::Pair& pair : exchange.pairs) {
        bindText(handedOut, 1, exchange.djhm);
        bindText(handedOut, 2, pair.taken.spdm);
        bindCents(handedOut, 3, pair.taken.price);
        bindCents(handedOut, 4, pair.taken.cost);
        bindText(handedOut, 5, exchange.warehouse);
        bindText(handedOut, 6, pair.taken.serial);
        run(handedOut);
    }
    for (const NewExchange::Pair& pair : exchange.pairs) {
        bindText(takenBack, 1, exchange.djhm);
        bindText(takenBack, 2, pair.old.spdm);
        bindCents(takenBack, 3, pair.old.price);
        bindCents(takenBack, 4, pair.currentPrice);
        bindCents(takenBack, 5, pair.difference());
        bindCents(takenBack, 6, pair.old.cost);
        bindText(takenBack, 7, exchange.warehouse);
        bindText(takenBack, 8, pair.old.serial);
        bindText(takenBack, 9, pair.taken.serial);
        bindText(takenBack, 10, pair.taken.spdm);
        run(takenBack);
    }
    // Without a settledSql, yk is left as the header insert left it. The "%%" is not null, so
    // readBack binds it as the argument of the document list.
    return finishSave(exchange,
                      {kSalesReceipt,
                       nullptr, "SK", "销售收款[销售单:" + exchange.djhm + "]"},
                      "换机数据维护成功!", "%%");
}

// An unknown orderno or a NULL unit leaves the name empty, and the caller's text then shows empty
// brackets.
QByteArray SalesFloor::partnerName(const QByteArray& orderno)
{
    sqlite3_stmt* partner = statement("SELECT unit FROM yhda WHERE orderno = ?1");
    bindText(partner, 1, orderno);
    QByteArray name;
    readAll(partner, 0, &name);
    return name;
}

void SalesFloor::insertHeader(const char* sql, const NewDocument& document, const QByteArray& zy, qint64 total)
{
    // IMMEDIATE takes the write lock at once, so no other connection can write between the choice
    // of the cash number in finishSave and the insert that uses it. The caller must see to the
    // COMMIT.
    exec("BEGIN IMMEDIATE");
    sqlite3_stmt* header = statement(sql);
    bindText(header, 1, document.djhm);
    bindText(header, 2, storedDay(document.day));
    bindText(header, 3, document.orderno);
    bindText(header, 4, document.jsr);
    bindText(header, 5, document.warehouse);
    bindText(header, 6, zy);
    bindCents(header, 7, total);
    bindText(header, 8, document.stamp);
    run(header);
}

int SalesFloor::finishSave(const NewDocument& document, const CashRow& cashRow, const QByteArray& job,
                           const QByteArray& listedSince)
{
    const QByteArray& djhm = document.djhm;
    const QByteArray cashNumber = proposeNumber("xjdj", "xjdjhm", cashRow.prefix, document.day);
    sqlite3_stmt* cash = statement(cashRow.insert);
    bindText(cash, 1, storedDay(document.day));
    bindText(cash, 2, djhm);
    bindText(cash, 3, document.jsr);
    bindText(cash, 4, document.orderno);
    bindText(cash, 5, document.account);
    bindText(cash, 6, cashNumber);
    bindText(cash, 7, cashRow.zy);
    bindCents(cash, 8, document.settled);
    run(cash);

    // The outstanding amount from what is stored: the total and every cash row of the document.
    if (cashRow.settledSql) {
        // The cash row has to be stored first, as the sum includes it. With a total of 500.00 and
        // 200.00 settled, je is 500, the sum is 200 and yk becomes 300.
        const double je = numberOf("SELECT je FROM ywdj WHERE djhm = ?1", djhm);
        const double settled = numberOf(cashRow.settledSql, djhm);
        sqlite3_stmt* outstanding = statement("UPDATE ywdj SET yk = ?1 WHERE djhm = ?2");
        sqlite3_bind_double(outstanding, 1, je - settled);
        bindText(outstanding, 2, djhm);
        run(outstanding);
    }
    exec("COMMIT");
    return readBack(document, job, listedSince, true);
}

int SalesFloor::readBack(const NewDocument& document, const QByteArray& job, const QByteArray& listedSince,
                         bool withCash)
{
    const QByteArray& djhm = document.djhm;
    // The document is already committed, so a failure from here on does not undo it.
    exec("BEGIN");
    sqlite3_stmt* log = statement("INSERT INTO LOG (LOGINID, LOGINDATE, JOB) VALUES (?1, ?2, ?3)");
    bindText(log, 1, document.jsr);
    bindText(log, 2, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1());
    bindText(log, 3, job);
    run(log);
    exec("COMMIT");

    int rows = 0;
    if (withCash) {
        sqlite3_stmt* receipts = statement(m_queries.receipts.toUtf8());
        bindText(receipts, ":djhm", djhm);
        rows += readAll(receipts);
    }
    // plainLines is enough here, because the saves that fill kpqk write 收据, which is not one of
    // the kinds that loadSale sends to taxedLines.
    for (const QString& query : {m_queries.plainLines, m_queries.otherLines}) {
        if (query.isEmpty())
            continue;
        sqlite3_stmt* lines = statement(query.toUtf8());
        bindText(lines, ":ysdh", djhm);
        rows += readAll(lines);
    }
    sqlite3_stmt* documents = statement(m_queries.documentList.toUtf8());
    if (!listedSince.isNull())
        bindText(documents, 1, listedSince);
    rows += readAll(documents);
    return rows;
}

double SalesFloor::numberOf(const char* sql, const QByteArray& key)
{
    sqlite3_stmt* prepared = statement(sql);
    bindText(prepared, 1, key);
    // A plain SELECT must find its row or the process ends, whereas a sum always returns one, with
    // NULL read as 0 when nothing matched.
    if (sqlite3_step(prepared) != SQLITE_ROW)
        fail(m_db, sql);
    const double value = sqlite3_column_double(prepared, 0);
    sqlite3_reset(prepared);
    sqlite3_clear_bindings(prepared);
    return value;
}

void SalesFloor::deleteSale(const QByteArray& djhm)
{
    exec("BEGIN");
    // ywdjmx is not named here, so the removal of the lines is left to the database. A djhm that
    // is not stored deletes nothing and still commits.
    for (const char* sql : {"DELETE FROM xjdj WHERE djhm = ?1", "DELETE FROM ywdj WHERE djhm = ?1"}) {
        sqlite3_stmt* remove = statement(sql);
        bindText(remove, 1, djhm);
        run(remove);
    }
    exec("COMMIT");
}

int SalesFloor::readAll(sqlite3_stmt* prepared, int keep, QByteArray* kept)
{
    const int columns = sqlite3_column_count(prepared);
    int rows = 0;
    int step;
    while ((step = sqlite3_step(prepared)) == SQLITE_ROW) {
        // Integers and reals add their value, texts their length in bytes, and NULLs and blobs
        // nothing: a row of 3, 1.5, "ab" and NULL adds 6.5.
        for (int column = 0; column < columns; ++column) {
            switch (sqlite3_column_type(prepared, column)) {
            case SQLITE_INTEGER: m_checksum += double(sqlite3_column_int64(prepared, column)); break;
            case SQLITE_FLOAT: m_checksum += sqlite3_column_double(prepared, column); break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
                const int bytes = sqlite3_column_bytes(prepared, column);
                // Copied at once, since SQLite's text pointer does not outlive the next step. A
                // value that is not text leaves kept untouched, and the default keep of -1 matches
                // no column, so kept may then be null.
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
        fail(m_db, sqlite3_sql(prepared));
    sqlite3_reset(prepared);
    sqlite3_clear_bindings(prepared);
    return rows;
}

} // namespace bench

/*
 * Turns short calls with text arguments into rows of the partner, opening, document and cash
 * tables. Each call passes its values through the converters below to one shared statement runner,
 * which reports a failure together with its SQL.
 */
#include "balance_book.h"

#include <gtest/gtest.h>

namespace {

// "" becomes NULL and "12.50" a decimal; other text must be a valid decimal, as the parse result
// is dereferenced unchecked.
rt::Value amount(const QString& text)
{
    return text.isEmpty() ? rt::Value() : rt::Value(*rt::Decimal::parse(text.toStdString()));
}

// The format needs two-digit months and days: "2024-2-1" gives an invalid date.
rt::Value day(const QString& text)
{
    return rt::Value(QDate::fromString(text, QStringLiteral("yyyy-MM-dd")));
}

} // namespace

// Every line is of the one product P1, of the system partner, in the seeded warehouse 01.
BalanceBook::BalanceBook()
{
    run(QStringLiteral("INSERT INTO spxx (spdm, spmc, orderno) VALUES ('P1', '手机', 'zzsys')"), {});
}

// Returns void because ASSERT needs that; the constructor could not use ASSERT itself and so goes
// through here.
void BalanceBook::run(const QString& sql, const rt::SqlParams& params)
{
    const rt::SqlStatus status = m_db->execute(sql, params);
    ASSERT_FALSE(status.failed()) << sql.toStdString() << ": " << status.sqlErrText.toStdString();
}

void BalanceBook::partner(const QString& orderno, const QString& unit, const QString& khxz)
{
    run(QStringLiteral("INSERT INTO yhda (orderno, unit, khxz) VALUES (?, ?, ?)"),
        rt::SqlParams::positional({orderno, unit, khxz}));
}

void BalanceBook::opening(const QString& orderno, const QString& je, const QString& yfje)
{
    run(QStringLiteral("INSERT INTO qcysk (orderno, je, yfje) VALUES (?, ?, ?)"),
        rt::SqlParams::positional({orderno, amount(je), amount(yfje)}));
}

void BalanceBook::line(const QString& rq, const QString& orderno, int lx, const QString& ysje, const QString& yfje)
{
    // Incremented before use, so the first document is D00001 and each call makes a new one.
    const QString djhm = QStringLiteral("D%1").arg(++m_documents, 5, 10, QLatin1Char('0'));
    run(QStringLiteral("INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES (?, ?, ?, ?)"),
        rt::SqlParams::positional({djhm, day(rq), orderno, lx}));
    run(QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, ckdm, sl, lx, ysje, yfje) VALUES (?, 'P1', '01', 1, ?, ?, ?)"),
        rt::SqlParams::positional({djhm, lx, amount(ysje), amount(yfje)}));
}

void BalanceBook::cash(const QString& xjdjhm, const QString& rq, const QString& orderno, const QString& skje,
                       const QString& fkje, const QString& zh)
{
    // An empty number or account is stored as NULL, so leaving out zh makes a cash row without an
    // account.
    run(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, orderno, skje, fkje, zh) VALUES (?, ?, ?, ?, ?, ?)"),
        rt::SqlParams::positional({xjdjhm.isEmpty() ? rt::Value() : rt::Value(xjdjhm), day(rq), orderno,
                                   amount(skje), amount(fkje), zh.isEmpty() ? rt::Value() : rt::Value(zh)}));
}

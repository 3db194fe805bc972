#include "document_number_rule.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "db/transaction.h"
#include "ui/message_box.h"

#include <QSet>

namespace documents {

DocumentNumberRule documentNumbering(const char* prefix, const char* dateForm, int padding,
                                     bool countsEveryRowOfTheDate, const char* countedPrefix)
{
    return {QString::fromLatin1(prefix), QString::fromLatin1(dateForm), padding, QStringLiteral("ywdj"),
            QStringLiteral("djhm"), QStringLiteral("rq"), countsEveryRowOfTheDate, QString::fromLatin1(countedPrefix)};
}

DocumentNumberRule cashNumbering(const char* prefix, int padding, bool countsEveryRowOfTheDate)
{
    return {QString::fromLatin1(prefix), QStringLiteral("yyyyMMdd"), padding, QStringLiteral("xjdj"),
            QStringLiteral("xjdjhm"), QStringLiteral("rq"), countsEveryRowOfTheDate};
}

namespace number_rules {

const DocumentNumberRule& salesReceipt()
{
    static const DocumentNumberRule rule = cashNumbering("SK");
    return rule;
}

const DocumentNumberRule& purchasePayment()
{
    // Counted among the cash rows' own numbers: the document numbers hold no JFK number, and a
    // count there would give every payment of a day the same number, which xjdj refuses.
    static const DocumentNumberRule rule = cashNumbering("JFK");
    return rule;
}

const DocumentNumberRule& stockPayment()
{
    static const DocumentNumberRule rule = cashNumbering("JFK", 3, true);
    return rule;
}

} // namespace number_rules

namespace {

NumberProposal failure(const rt::SqlStatus& status)
{
    return {QString(), true, rt::warnedCause(status)};
}

// Every number of the date's stem lies in [stem + "0", stem + ":"): the sequence is digits,
// and ':' follows '9'. The range lets the key's index answer.
QString stemEnd(const QString& stem)
{
    return stem + QLatin1Char(':');
}

} // namespace

QString formatNumber(const DocumentNumberRule& rule, const QDate& date, qint64 sequence)
{
    return rule.prefix + date.toString(rule.dateForm)
        + QStringLiteral("%1").arg(sequence, rule.padding, 10, QLatin1Char('0'));
}

NumberProposal proposeNumber(rt::Transaction& transaction, const DocumentNumberRule& rule, const QDate& date)
{
    // The day as a half-open range of text, so that a row stored with a time of day, or with
    // its date alone as another program may write it, counts for its date.
    const QString dayForm = QStringLiteral("yyyy-MM-dd");
    rt::SqlParams countParams{{QStringLiteral("day"), rt::Value(date.toString(dayForm))},
                              {QStringLiteral("next_day"), rt::Value(date.addDays(1).toString(dayForm))}};
    const bool countedApart = !rule.countTable.isEmpty();
    QString countSql = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 >= :day AND %2 < :next_day")
                           .arg(countedApart ? rule.countTable : rule.table,
                                countedApart ? rule.countDateColumn : rule.dateColumn);
    if (!rule.countsEveryRowOfTheDate) {
        countSql += QStringLiteral(" AND substr(%1, 1, :prefix_length) = :prefix")
                        .arg(countedApart ? rule.countNumberColumn : rule.numberColumn);
        const QString counted = rule.countedPrefix.isEmpty() ? rule.prefix : rule.countedPrefix;
        countParams.set(QStringLiteral("prefix_length"), rt::Value(qint64(counted.size())));
        countParams.set(QStringLiteral("prefix"), rt::Value(counted));
    }
    rt::Value counted;
    const rt::SqlStatus count = transaction.selectInto(countSql, countParams, {&counted});
    if (!count.ok() || counted.isNull())
        return failure(count.ok() ? rt::SqlStatus::error(0, QStringLiteral("计数没有值")) : count);

    const QString stem = rule.prefix + date.toString(rule.dateForm);
    rt::SqlCursor stored = transaction.query(
        QStringLiteral("SELECT %1 FROM %2 WHERE %1 >= :low AND %1 < :high").arg(rule.numberColumn, rule.table),
        {{QStringLiteral("low"), rt::Value(stem + QLatin1Char('0'))}, {QStringLiteral("high"), rt::Value(stemEnd(stem))}});
    QSet<QString> taken;
    while (stored.next())
        taken.insert(stored.value(0).toString());
    if (stored.status().failed())
        return failure(stored.status());

    // Each candidate passed over is one of `taken`, so at most taken.size() + 1 are tried.
    qint64 sequence = counted.toInteger();
    for (qsizetype tried = 0; tried <= taken.size(); ++tried) {
        const QString candidate = formatNumber(rule, date, ++sequence);
        if (!taken.contains(candidate))
            return {candidate, false, QString()};
    }
    return {QString(), true, QStringLiteral("没有可用的号码")};
}

std::optional<QString> newNumber(const DocumentNumberRule& rule, const QDate& date)
{
    const NumberProposal proposal = proposeNumber(rt::sqlca(), rule, date);
    if (!proposal.failed)
        return proposal.number;
    rt::messageBox(QStringLiteral("提示"), QStringLiteral("单据号码生成失败:") + proposal.errorText,
                   rt::MessageIcon::StopSign);
    return std::nullopt;
}

} // namespace documents

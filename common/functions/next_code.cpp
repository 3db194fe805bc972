/*
 * Finds the largest number among the stored codes, then counts up from the next one until a code
 * is free or too wide. The database overload only collects the codes and leaves the numbering to
 * the list overload.
 */
#include "next_code.h"

#include "db/transaction.h"

#include <QSet>

#include <algorithm>

namespace common {

namespace {

bool isAllDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

CodeProposal nextCode(const QStringList& storedCodes, const CodeRule& rule)
{
    // A maxWidth of 0, or one below width, falls back to width.
    const int maxWidth = std::max(rule.maxWidth, rule.width);
    QSet<QString> taken;
    qint64 largest = 0;
    for (const QString& stored : storedCodes) {
        const QString code = stored.trimmed();
        taken.insert(code);
        if (!code.startsWith(rule.prefix))
            continue;
        const QStringView digits = QStringView(code).mid(rule.prefix.size());
        // A sequence longer than the widest code cannot be one of this list's numbers.
        if (!isAllDigits(digits) || digits.size() > maxWidth)
            continue;
        largest = std::max(largest, digits.toLongLong());
    }
    for (qint64 next = largest + 1;; ++next) {
        // Width is a minimum: with 3, 8 becomes "008" but 1000 keeps four digits, which is
        // exhausted unless maxWidth is at least 4.
        const QString digits = QStringLiteral("%1").arg(next, rule.width, 10, QLatin1Char('0'));
        if (digits.size() > maxWidth)
            return {QString(), true, false};
        const QString code = rule.prefix + digits;
        if (!taken.contains(code))
            return {code, false, false};
    }
}

CodeProposal nextCode(rt::Transaction& transaction, QStringView sql, const rt::SqlParams& params,
                      const CodeRule& rule)
{
    rt::SqlCursor cursor = transaction.query(sql, params);
    QStringList codes;
    while (cursor.next())
        codes.append(cursor.value(0).toString());
    // Checked after the loop, since a read that broke off would give a partial list and perhaps a
    // code already in use.
    if (cursor.status().failed())
        return {QString(), false, true};
    return nextCode(codes, rule);
}

} // namespace common

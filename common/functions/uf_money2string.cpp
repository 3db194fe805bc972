/*
 * Drops the point from the rounded amount and walks the digits from the fen leftwards, pairing
 * each with the unit at the same distance from the right end of kUnits and building the text by
 * prepending. 10.05 becomes "1005" and grows as 伍分, 零伍分, 元零伍分, 壹拾元零伍分.
 */
#include "uf_money2string.h"

#include "list/expr/function_registry.h"

#include <QStringList>

namespace common {

namespace {

const QString kDigits = QStringLiteral("壹贰叁肆伍陆柒捌玖");
// The unit of each digit position, the last unit for the last (fen) digit.
const QString kUnits = QStringLiteral("万仟佰拾亿仟佰拾万仟佰拾元角分");

} // namespace

QString uf_money2string(const std::optional<rt::Decimal>& data)
{
    if (!data)
        return {};
    // "#############.00": no digit before the point below 1.
    const rt::Decimal amount = data->rounded(2);
    QString digits = QString::fromStdString(amount.abs().toString(2));
    // Without this, 0.50 would be read as "050" and gain a 元; as "50" it gives 伍角整.
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    digits.remove(QLatin1Char('.'));
    // Fifteen units cover 13 integer digits and two decimals; a longer amount would index before
    // the start of kUnits.
    if (digits.size() > kUnits.size())
        return {};

    QString result;
    for (qsizetype p = 1; p <= digits.size(); ++p) {
        const int digit = digits[digits.size() - p].digitValue();
        const QChar unit = kUnits[kUnits.size() - p];
        if (digit > 0) {
            result.prepend(unit);
            result.prepend(kDigits[digit - 1]);
        } else if (unit == u'元' || unit == u'万' || unit == u'亿') {
            result.prepend(unit);
        } else if (unit == u'分') {
            // Fen is the first digit visited, so assigning loses nothing.
            result = QStringLiteral("整");
        } else if (unit == u'角') {
            if (result != QStringLiteral("整"))
                result.prepend(u'零');
        } else if (!result.startsWith(u'万') && !result.startsWith(u'亿') && !result.startsWith(u'元')
                   && !result.startsWith(u'零')) {
            // A run of zeros gives one 零: 1005.00 becomes 壹仟零伍元整.
            result.prepend(u'零');
        }
    }
    if (amount.sign() < 0)
        result.prepend(u'负');
    return result;
}

void registerMoneyFunctions(rt::expr::FunctionRegistry& functions)
{
    functions.add(QStringLiteral("uf_money2string"), 1, 1, [](std::span<const rt::Value> args) {
        if (args[0].isNull())
            return rt::Value(QString());
        return rt::Value(uf_money2string(args[0].toDecimal()));
    });
}

} // namespace common

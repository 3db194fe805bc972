#include "u_ncs_conv.h"

#include <array>

namespace common {

namespace {

// By position from the right of the formatted amount, the point counted: 1 is the fen digit,
// 3 the point, 4 the yuan digit.
const std::array<QString, 16> kUnits{
    QString(), QStringLiteral("分"), QStringLiteral("角"), QString(), QStringLiteral("元"),
    QStringLiteral("拾"), QStringLiteral("佰"), QStringLiteral("仟"), QStringLiteral("万"),
    QStringLiteral("拾"), QStringLiteral("佰"), QStringLiteral("仟"), QStringLiteral("亿"),
    QStringLiteral("拾"), QStringLiteral("佰"), QStringLiteral("仟"),
};
const QString kDigits = QStringLiteral("壹贰叁肆伍陆柒捌玖");
constexpr qsizetype kLongestText = 15;

// The text still to the left read as a number is not zero: it holds a digit 1 to 9
// (the rest of it is zeros, a point or a sign).
bool holdsNonZeroDigit(QStringView text)
{
    for (QChar c : text) {
        if (c >= u'1' && c <= u'9')
            return true;
    }
    return false;
}

} // namespace

QString u_ncs_conv::uf_conversion(const std::optional<rt::Decimal>& ad_number) const
{
    if (!ad_number || ad_number->isZero())
        return {};
    // "############0.00"; an amount rounding to zero fen is written without its sign.
    const rt::Decimal amount = ad_number->rounded(2);
    QString remaining = QString::fromStdString((amount.isZero() ? amount.abs() : amount).toString(2));
    if (remaining.size() > kLongestText)
        return {};

    QString result = remaining.endsWith(u'0') ? QStringLiteral("整") : QString();
    bool afterNonZero = false;
    for (int position = 1; !remaining.isEmpty(); ++position) {
        const QChar c = remaining.back();
        remaining.chop(1);
        if (c == u'.')
            continue;
        if (c == u'-') {
            result.prepend(u'负');
            continue;
        }
        if (c != u'0') {
            result.prepend(kUnits[size_t(position)]);
            result.prepend(kDigits[c.digitValue() - 1]);
            afterNonZero = true;
            continue;
        }
        if (afterNonZero) {
            if ((position != 4 && position != 2) || holdsNonZeroDigit(remaining))
                result.prepend(u'零');
            afterNonZero = false;
        }
        if ((position == 8 || position == 12) && !remaining.endsWith(QLatin1String("000")))
            result.prepend(kUnits[size_t(position)]);
        if (position == 4 && holdsNonZeroDigit(remaining))
            result.prepend(u'元');
    }
    return result;
}

} // namespace common

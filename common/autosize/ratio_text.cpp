/*
 * Converts a control's geometry to a slash-joined text of quotients and back, and keeps that text
 * in a dynamic property of the control.
 */
#include "ratio_text.h"

#include "value/decimal.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

namespace common {

namespace {

QString quotient(int value, int area)
{
    // A division without a result is written as "0"; otherwise 59 of 2638 becomes 0.022.
    const std::optional<rt::Decimal> ratio = rt::Decimal(value).divided(rt::Decimal(area), 3);
    return QString::fromStdString(ratio ? ratio->toTrimmedString() : std::string("0"));
}

} // namespace

QString ratioText(int x, int y, int widthOrEndX, int heightOrEndY, int areaWidth, int areaHeight)
{
    if (areaWidth == 0 || areaHeight == 0)
        return {};
    return QStringList{quotient(x, areaWidth), quotient(y, areaHeight), quotient(widthOrEndX, areaWidth),
                       quotient(heightOrEndY, areaHeight)}
        .join(u'/');
}

std::optional<std::array<std::optional<QString>, 4>> splitRatioText(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    std::array<std::optional<QString>, 4> parts;
    size_t part = 0;
    QString remainder = text;
    for (qsizetype slash = remainder.indexOf(u'/'); slash >= 0; slash = remainder.indexOf(u'/')) {
        // Slashes past the fourth part are still counted, but their texts are dropped. An empty
        // text before a slash is stored as an empty string, not as none: "/5" gives an empty first
        // part and "5" as the second.
        if (part < parts.size())
            parts[part] = remainder.left(slash);
        ++part;
        remainder = remainder.mid(slash + 1);
    }
    if (!remainder.trimmed().isEmpty() && part < parts.size())
        parts[part] = remainder;
    return parts;
}

QString controlTag(const QObject* control)
{
    return control->property("tag").toString();
}

void setControlTag(QObject* control, const QString& tag)
{
    control->setProperty("tag", tag);
}

} // namespace common

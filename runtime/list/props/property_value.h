#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace rt::list {

// Values of properties as Modify strings and definitions write them.

// yes/no, true/false, 1/0 in any case, blanks around ignored; no value for anything else.
std::optional<bool> readYesNo(QStringView text);

// A whole number in decimal digits with an optional sign, blanks around ignored.
std::optional<qint64> readWholeNumber(QStringView text);

// True when `text` is written "default<tab>expression": the views evaluate it per row.
inline bool isPropertyExpression(QStringView text)
{
    return text.contains(u'\t');
}

} // namespace rt::list

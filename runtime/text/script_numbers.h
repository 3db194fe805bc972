#pragma once

#include "value/decimal.h"

#include <QString>
#include <QtGlobal>

namespace rt::text {

// The scripts' conversions of text to numbers. A number is written as
// rt::NumberText reads it: blanks around, a sign, digits with one point, an exponent.

bool isNumber(const QString& text);

// Integer(text): the whole part (a fraction is cut off toward zero) as a 16-bit
// integer. Text that is no number gives 0. A whole part outside −32768..32767 wraps
// around as a 16-bit integer does: "40000" gives −25536, "65537" gives 1. Callers
// that count with it (document and code numbers) must check the range themselves.
qint16 toInteger(const QString& text);
// Long(text): the same on 32 bits.
qint32 toLong(const QString& text);
// Dec(text): the exact decimal; text that is no number, or too large, gives 0.
rt::Decimal toDec(const QString& text);

} // namespace rt::text

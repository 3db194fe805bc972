#pragma once

#include "mask_reader.h"
#include "number_section.h"

#include "value/decimal.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace rt::text {

// A number display mask such as "#,##0.00", "#############.00" or "0.000", read once
// and applied to many values.
//   '0'  a digit that always prints (a zero when the number has none there);
//   '#'  a digit that prints only when the number has one there: before the point
//        a zero whole part prints nothing ("#.00" writes 0.5 as ".50"), after it
//        trailing zeros are dropped, and the point with them when no place is
//        left ("#.###" writes 2.5 as "2.5" and 2 as "2");
//   ','  before the point: group the whole part by thousands;
//   '.'  the first one is the decimal point;
//   ';'  "positive;negative": negative values take the second section, without
//        a sign of their own ("#,##0.00;(#,##0.00)");
//   anything else prints as it stands, also between digits ("####年##月").
// The value is rounded half away from zero to the mask's places. A whole part longer
// than the mask prints in full: nothing is ever cut off. A zero that would print no
// digit at all prints "0" ("#.###", "###"). A negative value that is not zero once
// rounded gets a leading '-'. A mask without '0' or '#' (the empty mask,
// "[general]") writes the plain number without trailing zeros. "[currency]" is
// "¥#,##0.00".
class NumberMask {
public:
    explicit NumberMask(QStringView mask);

    QString format(const rt::Decimal& value) const;
    int places() const { return m_positive.places(); }

    // The plain text of a number: no grouping, no trailing zeros after the point.
    static QString general(const rt::Decimal& value);

private:
    explicit NumberMask(const std::vector<MaskCharacter>& characters);

    NumberSection m_positive;
    std::optional<NumberSection> m_negative;
};

} // namespace rt::text

#pragma once

#include "value/value.h"

#include <QByteArray>

#include <cstdint>

namespace rt::expr {

// A sort key value prepared once per row, so that comparing two rows needs no
// conversion: texts hold their GBK bytes, dates and times a plain count. Orders
// exactly as ValueOrder::compare orders the values it was made from.
class SortCell {
public:
    explicit SortCell(const rt::Value& value);

    int compare(const SortCell& other) const;

private:
    enum class Type : std::uint8_t { Null, Boolean, Integer, Decimal, Real, Text, DateTime, Time, Other };

    int rank() const;

    Type m_type = Type::Null;
    qint64 m_count = 0;        // Boolean, Integer, DateTime (ms since the epoch, UTC-free), Time (ms)
    rt::Decimal m_decimal;
    double m_real = 0;
    QByteArray m_bytes;        // Text as GBK
    rt::Value m_value;         // Text (for ties of distinct texts) and Other
};

} // namespace rt::expr

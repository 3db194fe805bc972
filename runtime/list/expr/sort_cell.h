#pragma once

#include "value/value.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace rt::expr {

// A sort key value prepared once per row, so that comparing two rows needs no
// conversion: texts hold their GBK bytes, dates and times a plain count. Orders
// exactly as ValueOrder::compare orders the values it was made from.
//
// rank() and prefix() summarise the value in two integers that keep its order:
// a smaller (rank, prefix) pair is a smaller value, and equal values have equal
// pairs, so a sort decides most comparisons without looking at the cell itself.
// When both cells are isExact(), equal pairs also mean equal values.
class SortCell {
public:
    // rank(), prefix() and isExact() of the cell `value` makes, found without making it:
    // a sort needs the cell itself only for the values these leave undecided.
    struct Summary {
        std::uint64_t prefix = 0;
        std::uint8_t rank = 0;
        bool exact = true;
    };
    static Summary summaryOf(const rt::Value& value);
    static constexpr std::uint8_t kNumberRank = 2;
    static constexpr std::uint8_t kTextRank = 3;
    // The summary of a decimal given as its integer at a scale that every other value it is
    // compared with shares (`scaled` of 12.50 at scale 3 is 12500): exact, and in the order
    // of the decimals. Nulls, summarised by summaryOf(), come before it.
    static Summary summaryOfScaled(qint64 scaled);
    // The summary of a text; when it is not exact, `bytes` receives the text's bytes in
    // the order of texts (GBK), which compareTexts() needs.
    static Summary summaryOfText(const QString& text, QByteArray* bytes);
    // The order of two texts by their bytes as summaryOfText() gives them; 0 leaves
    // distinct texts of the same bytes to ValueOrder::compareTexts.
    static int compareTextBytes(const QByteArray& left, const QByteArray& right);

    explicit SortCell(const rt::Value& value);

    int compare(const SortCell& other) const;
    std::uint8_t rank() const { return m_rank; }
    std::uint64_t prefix() const { return m_prefix; }
    bool isExact() const { return m_exact; }

private:
    enum class Type : std::uint8_t { Null, Boolean, Integer, Decimal, Real, Text, DateTime, Time, Other };

    int compareNumbers(const SortCell& other) const;

    Type m_type = Type::Null;
    std::uint8_t m_rank = 0;
    bool m_exact = true;
    std::uint64_t m_prefix = 0;
    qint64 m_count = 0;        // Boolean, Integer, DateTime and Time as milliseconds of local time
    double m_real = 0;
    rt::Decimal m_decimal;
    QByteArray m_bytes;        // Text as GBK
    rt::Value m_value;         // Text (for ties of distinct texts) and Other
};

} // namespace rt::expr

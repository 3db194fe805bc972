#pragma once

#include "decimal.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <cstdint>
#include <utility>
#include <variant>

namespace rt {

// One cell, host variable or expression result: null, or a value of one of the
// types the system's columns and scripts use. Dates travel as QDate / QDateTime in
// the program and as "yyyy-mm-dd hh:mm:ss" text in SQLite.
class Value {
public:
    enum class Kind { Null, Integer, Decimal, Real, Text, Date, DateTime, Time, Blob, Boolean };

    Value() = default;                          // null
    Value(int v) : m_data(qint64(v)) {}         // NOLINT
    Value(qint64 v) : m_data(v) {}              // NOLINT
    Value(const rt::Decimal& v) : m_data(PackedDecimal(v)) {}  // NOLINT
    Value(double v) : m_data(v) {}              // NOLINT: untyped numbers only (real columns)
    Value(const QString& v) : m_data(v) {}      // NOLINT
    // A text or blob just read takes no reference count, which is an atomic operation.
    Value(QString&& v) : m_data(std::move(v)) {}  // NOLINT
    Value(const char* utf8) : m_data(QString::fromUtf8(utf8)) {}  // NOLINT
    Value(const QDate& v) : m_data(v) {}        // NOLINT
    Value(const QDateTime& v) : m_data(v) {}    // NOLINT
    Value(const QTime& v) : m_data(v) {}        // NOLINT
    Value(const QByteArray& v) : m_data(v) {}   // NOLINT
    Value(QByteArray&& v) : m_data(std::move(v)) {}  // NOLINT
    Value(bool v) : m_data(v) {}                // NOLINT

    Kind kind() const;
    bool isNull() const { return m_data.index() == 0; }
    // The text itself, without a copy; null unless the value is a text.
    const QString* textIf() const { return std::get_if<QString>(&m_data); }
    bool isNumber() const;                      // Integer, Decimal, Real or Boolean

    // Conversions follow the scripts' rules: a null gives the empty or zero value,
    // text that is no number gives 0, a number as text is its plain decimal text.
    QString toString() const;
    qint64 toInteger() const;
    rt::Decimal toDecimal() const;
    double toReal() const;
    QDate toDate() const;
    QDateTime toDateTime() const;
    QTime toTime() const;
    QByteArray toBlob() const;
    bool toBool() const;

    bool operator==(const Value& other) const;  // same kind and value; null == null

private:
    // A decimal without the 16-byte alignment of its 128-bit integer, so that a value
    // takes 32 bytes, not 48: the data store holds one per cell of every row.
    struct PackedDecimal {
        explicit PackedDecimal(const rt::Decimal& v)
            : low(std::uint64_t(v.unscaled())), high(std::int64_t(v.unscaled() >> 64)), scale(v.scale())
        {
        }
        rt::Decimal unpack() const
        {
            return rt::Decimal::fromUnscaled((__int128(high) << 64) | __int128(low), scale);
        }
        // At one scale the same number has one unscaled integer.
        bool operator==(const PackedDecimal& other) const
        {
            return scale == other.scale ? low == other.low && high == other.high : unpack() == other.unpack();
        }

        std::uint64_t low;
        std::int64_t high;
        int scale;
    };

    std::variant<std::monostate, qint64, PackedDecimal, double, QString, QDate, QDateTime, QTime,
                 QByteArray, bool>
        m_data;
};

} // namespace rt

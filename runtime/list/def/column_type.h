#pragma once

#include "value/value.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace rt::list {

// The type of a list column as a definition declares it: char(n), long, integer,
// decimal(s), number, real, date, datetime or time. It decides what a cell holds:
// char text, long and integer whole numbers, decimal an exact number of scale s,
// number an exact number of any scale, real a double, date a QDate, datetime a
// QDateTime, time a QTime.
class ColumnType {
public:
    enum class Kind { Char, Long, Integer, Decimal, Number, Real, Date, DateTime, Time };

    ColumnType() = default;
    ColumnType(Kind kind, int size = 0) : m_kind(kind), m_size(size) {}

    // "char(30)", "decimal(2)", "long" … in any case; "decimal" alone has scale 0.
    static std::optional<ColumnType> parse(QStringView text);

    Kind kind() const { return m_kind; }
    // The limit of a char column in GBK bytes, the scale of a decimal; 0 otherwise.
    int size() const { return m_size; }
    bool isNumeric() const;
    bool isText() const { return m_kind == Kind::Char; }

    // The declaration as written back: "char(30)", "decimal(2)", "long".
    QString text() const;

    // `value` as a cell of this type, or no value when it cannot be one (a text that
    // is no number for a numeric column, no date for a date column). Null stays null.
    // Numbers from the database come as integers, doubles or decimals; a decimal
    // column rounds to its scale half away from zero.
    std::optional<rt::Value> coerce(const rt::Value& value) const;
    // True when `value` is a cell of this type as it stands (coerce would give it
    // back unchanged): the fast way for values read from the database.
    bool holds(const rt::Value& value) const;
    // False for a decimal `value` (a coerced cell) the database cannot keep exactly: its
    // column is DECIMAL(15, scale), stored as a REAL of 15 significant digits, so at most
    // 15 − scale digits before the point. True for every other value and type.
    bool fitsStoredPrecision(const rt::Value& value) const;
    // coerce() for a value entered into a cell, typed, set by a script or imported: none
    // also for a decimal the database cannot keep (fitsStoredPrecision).
    std::optional<rt::Value> coerceEntered(const rt::Value& value) const;

    // The significant digits a REAL keeps exactly, and so a DECIMAL(15, s) column.
    static constexpr int kStoredDigits = 15;

    bool operator==(const ColumnType&) const = default;

private:
    Kind m_kind = Kind::Char;
    int m_size = 0;
};

} // namespace rt::list

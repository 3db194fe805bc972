#pragma once

#include <QString>
#include <QStringView>

namespace rt {

// What a result column's declared type says about the values it returns. SQLite
// stores any value in any column; the declared type (of the table column a result
// column comes from) decides how its stored values are read back.
struct ColumnType {
    enum class Kind {
        Untyped,   // an expression, or a type this layer does not know: read by storage class
        Integer,
        Decimal,   // exact, at `scale` places
        Real,
        Text,
        Date,
        DateTime,
        Time,
        Blob,
        Boolean,
    };

    // A DECIMAL or NUMERIC declared without a scale reads at the places of its value.
    static constexpr int kScaleOfValue = -1;

    Kind kind = Kind::Untyped;
    int precision = 0;  // DECIMAL(p,s): p; 0 when not given
    int scale = 0;      // DECIMAL(p,s): s
    int length = 0;     // CHAR(n), VARCHAR(n): n; 0 when not given

    // DECIMAL(15,2), NUMERIC(10), VARCHAR(30), LONG VARCHAR, DATETIME, INTEGER, "" …
    // matched without regard to case.
    static ColumnType fromDeclared(QStringView declared);

    bool operator==(const ColumnType&) const = default;
};

} // namespace rt

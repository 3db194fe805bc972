/*
 * Runs declared column types through ColumnType::fromDeclared and compares the kind, precision,
 * scale and length of each result. Letter case and blanks around the numbers make no difference,
 * and an empty or unknown declaration comes out as Untyped.
 */
#include "db/column_type.h"

#include <gtest/gtest.h>

namespace {

using rt::ColumnType;
using Kind = rt::ColumnType::Kind;

struct DeclaredCase {
    const char* declared;
    Kind kind;
    int precision;
    int scale;
    int length;
};

TEST(ColumnType, ReadsTheDeclaredTypes)
{
    // The whole phrase decides: "long" alone is an integer, while LONG VARCHAR is text and LONG
    // BINARY a blob. DECIMAL(10) has scale 0, but DECIMAL without numbers has kScaleOfValue.
    const std::vector<DeclaredCase> cases = {
        {"DECIMAL(15,2)", Kind::Decimal, 15, 2, 0},
        {"numeric ( 15 , 4 )", Kind::Decimal, 15, 4, 0},
        {"DECIMAL(10)", Kind::Decimal, 10, 0, 0},
        {"DECIMAL", Kind::Decimal, 0, ColumnType::kScaleOfValue, 0},
        {"INTEGER", Kind::Integer, 0, 0, 0},
        {"long", Kind::Integer, 0, 0, 0},
        {"SMALLINT", Kind::Integer, 0, 0, 0},
        {"BIT", Kind::Integer, 0, 0, 0},
        {"BOOLEAN", Kind::Boolean, 0, 0, 0},
        {"VARCHAR(30)", Kind::Text, 0, 0, 30},
        {"char(3)", Kind::Text, 0, 0, 3},
        {"LONG VARCHAR", Kind::Text, 0, 0, 0},
        {"TEXT", Kind::Text, 0, 0, 0},
        {"LONG BINARY", Kind::Blob, 0, 0, 0},
        {"BLOB", Kind::Blob, 0, 0, 0},
        {"DATETIME", Kind::DateTime, 0, 0, 0},
        {"TIMESTAMP", Kind::DateTime, 0, 0, 0},
        {"DATE", Kind::Date, 0, 0, 0},
        {"TIME", Kind::Time, 0, 0, 0},
        {"DOUBLE PRECISION", Kind::Real, 0, 0, 0},
        {"REAL", Kind::Real, 0, 0, 0},
        {"", Kind::Untyped, 0, 0, 0},
        {"MONEYBAGS", Kind::Untyped, 0, 0, 0},
    };
    for (const DeclaredCase& c : cases) {
        const ColumnType type = ColumnType::fromDeclared(QString::fromUtf8(c.declared));
        // The declared text is added to each message because the loop goes on after a mismatch.
        EXPECT_EQ(type.kind, c.kind) << c.declared;
        EXPECT_EQ(type.precision, c.precision) << c.declared;
        EXPECT_EQ(type.scale, c.scale) << c.declared;
        EXPECT_EQ(type.length, c.length) << c.declared;
    }
}

} // namespace

#include "dialect_functions.h"

#include "stored_real.h"
#include "value/decimal.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace rt::sqlite {
namespace {

// The exact decimal of an argument; text that is no number counts as 0, like in
// SQLite's own arithmetic.
std::optional<Decimal> decimalOfArgument(sqlite3_value* argument)
{
    switch (sqlite3_value_type(argument)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return Decimal((long long)sqlite3_value_int64(argument));
    case SQLITE_FLOAT:
        return decimalOfStoredReal(sqlite3_value_double(argument));
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argument));
        const std::optional<Decimal> parsed =
            Decimal::parse(std::string_view(text ? text : "", size_t(sqlite3_value_bytes(argument))));
        return parsed.value_or(Decimal());
    }
    }
}

Decimal roundedTo(const Decimal& value, int places)
{
    if (places >= 0)
        return value.rounded(std::min(places, Decimal::kMaxScale));
    if (places < -Decimal::kMaxScale)
        return Decimal();
    long long factor = 1;
    for (int i = 0; i < -places; ++i)
        factor *= 10;
    const std::optional<Decimal> units = value.divided(Decimal(factor), 0);
    return units ? *units * Decimal(factor) : Decimal();
}

// A whole number of up to 15 digits, which rounding to places >= 0 gives back as it is:
// the stock triggers round every quantity and price they book, most of them whole. Its
// exact decimal is the number itself (a real's first 15 digits hold it whole), so this is
// what the decimal's way gives, zero's sign dropped as a decimal drops it.
std::optional<double> wholeNumber(sqlite3_value* argument)
{
    constexpr double kBound = 1e15;
    switch (sqlite3_value_type(argument)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 number = sqlite3_value_int64(argument);
        if (number > -sqlite3_int64(kBound) && number < sqlite3_int64(kBound))
            return double(number);
        return std::nullopt;
    }
    case SQLITE_FLOAT: {
        const double number = sqlite3_value_double(argument);
        if (number > -kBound && number < kBound && number == std::trunc(number))
            return number + 0.0;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

void roundFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (argc == 1 || (sqlite3_value_type(argv[1]) != SQLITE_NULL && sqlite3_value_int(argv[1]) >= 0)) {
        if (const std::optional<double> whole = wholeNumber(argv[0])) {
            sqlite3_result_double(context, *whole);
            return;
        }
    }
    const std::optional<Decimal> value = decimalOfArgument(argv[0]);
    if (!value || (argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_NULL)) {
        sqlite3_result_null(context);
        return;
    }
    const int places = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
    sqlite3_result_double(context, roundedTo(*value, places).toDouble());
}

} // namespace

int registerRoundFunction(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    for (int argc : {1, 2}) {
        const int result =
            sqlite3_create_function_v2(db, "round", argc, flags, nullptr, roundFunction, nullptr, nullptr, nullptr);
        if (result != SQLITE_OK)
            return result;
    }
    return SQLITE_OK;
}

} // namespace rt::sqlite

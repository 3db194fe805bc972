/*
 * Turns a column of the current SQLite row into a Value, and tells whether a column still equals a
 * Value already held. readColumn chooses a reader by the declared type, and a reader that meets a
 * storage class it cannot use mostly falls back on byStorageClass. columnEquals first tries to
 * compare the stored bytes or integer directly, and goes through readColumn when that settles
 * nothing. The caller's DateCache and LastText carry results from row to row, while
 * describeColumns supplies the types that steer the reading.
 */
#include "column_reading.h"

#include "date_cache.h"
#include "stored_real.h"
#include "value/date_text.h"

#include <string_view>

namespace rt::sqlite {
namespace {

using Kind = ColumnType::Kind;

// The helpers read the column through its one value: each sqlite3_column_* call looks the
// column up again and checks for a failed allocation, and a retrieval reads every column of
// every row. The connections run without a mutex, where a column's value is read as safely
// as the column.
QString textOf(sqlite3_value* value)
{
    // The text is asked for before its size, in a statement of its own: the first call may convert
    // the value, and the size must be that of the converted form. An integer 42 read as text
    // becomes "42" with size 2.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

// The same, shared with the column's last text when the bytes are the same.
QString textOf(sqlite3_value* value, LastText* last)
{
    if (!last)
        return textOf(value);
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const std::string_view bytes(text, size_t(sqlite3_value_bytes(value)));
    // `held` tells a fresh LastText from one that holds an empty text. Without it a first empty
    // text would match the initial empty bytes and return the null QString. For the rows "A", "A",
    // "B" the conversion runs twice.
    if (!last->held || bytes != last->bytes) {
        last->held = true;
        last->bytes.assign(bytes);
        last->text = QString::fromUtf8(text, qsizetype(bytes.size()));
    }
    return last->text;
}

// SQLite gives a null pointer for a blob of no bytes, and QByteArray then has size 0. A number
// read this way gives the bytes of its text: 12 becomes the two bytes "12".
QByteArray blobOf(sqlite3_value* value)
{
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
    return QByteArray(bytes, sqlite3_value_bytes(value));
}

// The fallbacks of the typed readers pass no `last`, so only untyped columns share their texts
// through here.
Value byStorageClass(sqlite3_value* value, int storage, LastText* last = nullptr)
{
    switch (storage) {
    case SQLITE_INTEGER:
        return Value(qint64(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        // A REAL becomes a Decimal here; only asReal hands out a double.
        return Value(decimalOfStoredReal(sqlite3_value_double(value)));
    case SQLITE_TEXT:
        return Value(textOf(value, last));
    case SQLITE_BLOB:
        return Value(blobOf(value));
    default:
        return Value();
    }
}

// Numbers, and texts that parse as numbers, become a Decimal at `scale` places, or at their own
// places for kScaleOfValue. A text such as "abc" leaves the switch and comes back as text, so a
// misfit value is not lost.
Value asDecimal(sqlite3_value* value, int storage, int scale)
{
    const auto atScale = [scale](const Decimal& decimal) {
        return scale == ColumnType::kScaleOfValue ? decimal : decimal.rounded(scale);
    };
    switch (storage) {
    case SQLITE_FLOAT: {
        const double stored = sqlite3_value_double(value);
        // With a declared scale the double is converted straight to that many places; without one
        // decimalOfStoredReal settles the places from the value.
        return Value(scale == ColumnType::kScaleOfValue ? decimalOfStoredReal(stored)
                                                        : Decimal::fromDouble(stored, scale));
    }
    case SQLITE_INTEGER:
        return Value(atScale(Decimal((long long)sqlite3_value_int64(value))));
    case SQLITE_TEXT:
        if (const std::optional<Decimal> parsed = Decimal::parse(textOf(value).toStdString()))
            return Value(atScale(*parsed));
        break;
    default:
        break;
    }
    return byStorageClass(value, storage);
}

// A REAL 2.5 in an integer column comes back as a Decimal through the fallback instead of being
// cut to 2.
Value asInteger(sqlite3_value* value, int storage)
{
    if (storage == SQLITE_INTEGER)
        return Value(qint64(sqlite3_value_int64(value)));
    return byStorageClass(value, storage);
}

Value asBoolean(sqlite3_value* value, int storage)
{
    if (storage == SQLITE_INTEGER)
        return Value(sqlite3_value_int64(value) != 0);
    return byStorageClass(value, storage);
}

// An integer is widened to a double, so beyond 2^53 in size it may lose its last digits.
Value asReal(sqlite3_value* value, int storage)
{
    if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)
        return Value(sqlite3_value_double(value));
    return byStorageClass(value, storage);
}

// A blob stays bytes, since it need not be UTF-8. A number is turned into text by SQLite: 15 reads
// "15".
Value asText(sqlite3_value* value, int storage, LastText* last)
{
    if (storage == SQLITE_BLOB)
        return Value(blobOf(value));
    return Value(textOf(value, last));
}

// Only text is parsed; an integer such as 20240101 in a date column stays an integer. Dates and
// date-times go through the cache when there is one, times are parsed here each time. A text that
// does not parse is returned as text on each path, not as a null.
Value asDateOrTime(sqlite3_value* value, int storage, Kind kind, DateCache* dates)
{
    if (storage != SQLITE_TEXT)
        return byStorageClass(value, storage);
    if (kind == Kind::DateTime && dates) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
        if (const std::optional<QDateTime> dateTime = dates->dateTime(bytes, sqlite3_value_bytes(value)))
            return Value(*dateTime);
        return byStorageClass(value, storage);
    }
    if (kind == Kind::Date && dates) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
        if (const std::optional<QDate> date = dates->date(bytes, sqlite3_value_bytes(value)))
            return Value(*date);
        return Value(textOf(value));
    }
    const QString text = textOf(value);
    if (kind == Kind::Date) {
        if (const std::optional<QDate> date = parseDateText(text))
            return Value(*date);
    } else if (kind == Kind::DateTime) {
        if (const std::optional<QDateTime> dateTime = parseDateTimeText(text))
            return Value(*dateTime);
    } else {
        // A bare time is tried first. A text with both date and time gives its time, and the date
        // is dropped.
        if (const std::optional<QTime> time = parseTimeText(text))
            return Value(*time);
        // The time as written: a local date-time would move a time the clock skips.
        if (const std::optional<DateAndTime> dateAndTime = parseDateAndTimeText(text))
            return Value(dateAndTime->time);
    }
    return Value(text);
}

// True when `bytes` are the UTF-8 of `text`, compared code point by code point, and so decode
// to it. Told unequal, which sends the caller to the full comparison: a text with a lone
// surrogate (no decoding gives one), and bytes that open with a byte order mark (the
// decoding drops it).
bool isUtf8Of(std::string_view bytes, QStringView text)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return false;
    // Walks both sides at once, encoding each code point of the text and comparing it with the
    // next bytes, so no string is allocated. Each branch checks that enough bytes remain before it
    // looks at them.
    const auto* at = reinterpret_cast<const uchar*>(bytes.data());
    const uchar* const end = at + bytes.size();
    const char16_t* unit = text.utf16();
    const char16_t* const last = unit + text.size();
    for (; unit < last; ++unit) {
        char32_t point = *unit;
        if (point < 0x80) {
            if (at == end || *at++ != point)
                return false;
            continue;
        }
        if (QChar::isSurrogate(point)) {
            if (!QChar::isHighSurrogate(point) || unit + 1 == last || !QChar::isLowSurrogate(unit[1]))
                return false;
            // The pre-increment takes the low half of the pair, so the loop goes on after both
            // units.
            point = QChar::surrogateToUcs4(char16_t(point), *++unit);
        }
        if (point < 0x800) {
            // For example U+00E9 must be stored as C3 A9: 0xC0 | 3, then 0x80 | 0x29.
            if (end - at < 2 || at[0] != (0xC0 | (point >> 6)) || at[1] != (0x80 | (point & 0x3F)))
                return false;
            at += 2;
        } else if (point < 0x10000) {
            // For example 单, U+5355, must be stored as E5 8D 95.
            if (end - at < 3 || at[0] != (0xE0 | (point >> 12)) || at[1] != (0x80 | ((point >> 6) & 0x3F))
                || at[2] != (0x80 | (point & 0x3F)))
                return false;
            at += 3;
        } else {
            if (end - at < 4 || at[0] != (0xF0 | (point >> 18)) || at[1] != (0x80 | ((point >> 12) & 0x3F))
                || at[2] != (0x80 | ((point >> 6) & 0x3F)) || at[3] != (0x80 | (point & 0x3F)))
                return false;
            at += 4;
        }
    }
    // Bytes left over mean the text is only a beginning of what is stored, as "ab" is of "abc".
    return at == end;
}

// SQLite gives null where a column has no such name: count(*) has no declared type, table or
// origin. It then describes as empty strings, and its type as Untyped.
QString utf8OrEmpty(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

QList<ResultColumn> describeColumns(sqlite3_stmt* statement)
{
    QList<ResultColumn> columns;
    const int count = sqlite3_column_count(statement);
    columns.reserve(count);
    for (int column = 0; column < count; ++column) {
        ResultColumn described;
        // The name is the alias when the query gives one, while originName below is the table's
        // own column: for "SELECT a AS b" they are b and a.
        described.name = utf8OrEmpty(sqlite3_column_name(statement, column));
        described.declaredType = utf8OrEmpty(sqlite3_column_decltype(statement, column));
        described.type = ColumnType::fromDeclared(described.declaredType);
        described.tableName = utf8OrEmpty(sqlite3_column_table_name(statement, column));
        described.originName = utf8OrEmpty(sqlite3_column_origin_name(statement, column));
        columns.append(described);
    }
    return columns;
}

// The statement must stand on a row.
Value readColumn(sqlite3_stmt* statement, int column, const ColumnType& type, DateCache* dates, LastText* last)
{
    sqlite3_value* value = sqlite3_column_value(statement, column);
    // Taken before any text or blob call, because a conversion may change what SQLite reports as
    // the type.
    const int storage = sqlite3_value_type(value);
    // Nulls end here, so no reader meets one; asText would make an empty text of it.
    if (storage == SQLITE_NULL)
        return Value();
    switch (type.kind) {
    case Kind::Untyped:
        return byStorageClass(value, storage, last);
    case Kind::Integer:
        return asInteger(value, storage);
    case Kind::Decimal:
        return asDecimal(value, storage, type.scale);
    case Kind::Real:
        return asReal(value, storage);
    case Kind::Text:
        return asText(value, storage, last);
    case Kind::Date:
    case Kind::DateTime:
    case Kind::Time:
        return asDateOrTime(value, storage, type.kind, dates);
    case Kind::Blob:
        return Value(blobOf(value));
    case Kind::Boolean:
        return asBoolean(value, storage);
    }
    return Value();
}

bool columnEquals(sqlite3_stmt* statement, int column, const ColumnType& type, const Value& held,
                  DateCache* dates, LastText* last)
{
    sqlite3_value* value = sqlite3_column_value(statement, column);
    const int storage = sqlite3_value_type(value);
    // The cases where the value would be read just as it is stored, so that it can be compared in
    // place. A DECIMAL column is not among them: its stored form is parsed or rounded before it
    // equals anything.
    const bool readsAsStored = type.kind == Kind::Untyped || (storage == SQLITE_TEXT && type.kind == Kind::Text)
                            || (storage == SQLITE_INTEGER && type.kind == Kind::Integer);
    if (readsAsStored) {
        if (storage == SQLITE_NULL)
            return held.isNull();
        if (storage == SQLITE_TEXT) {
            const QString* text = held.textIf();
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
            // Only a match is final here. Unequal may also mean a byte order mark, so a mismatch
            // goes on to the full comparison.
            if (text && isUtf8Of(std::string_view(bytes, size_t(sqlite3_value_bytes(value))), *text))
                return true;
        } else if (storage == SQLITE_INTEGER && held.kind() == Value::Kind::Integer) {
            // Integers are decided both ways at once. A held value of another kind is left to the
            // comparison of Values below.
            return held.toInteger() == sqlite3_value_int64(value);
        }
    }
    return readColumn(statement, column, type, dates, last) == held;
}

} // namespace rt::sqlite

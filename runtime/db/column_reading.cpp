#include "column_reading.h"

#include "date_text_cache.h"
#include "stored_real.h"
#include "value/date_text.h"

namespace rt::sqlite {
namespace {

using Kind = ColumnType::Kind;

QString textOf(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

QByteArray blobOf(sqlite3_stmt* statement, int column)
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return QByteArray(bytes, sqlite3_column_bytes(statement, column));
}

Value byStorageClass(sqlite3_stmt* statement, int column, int storage)
{
    switch (storage) {
    case SQLITE_INTEGER:
        return Value(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return Value(decimalOfStoredReal(sqlite3_column_double(statement, column)));
    case SQLITE_TEXT:
        return Value(textOf(statement, column));
    case SQLITE_BLOB:
        return Value(blobOf(statement, column));
    default:
        return Value();
    }
}

Value asDecimal(sqlite3_stmt* statement, int column, int storage, int scale)
{
    const auto atScale = [scale](const Decimal& value) {
        return scale == ColumnType::kScaleOfValue ? value : value.rounded(scale);
    };
    switch (storage) {
    case SQLITE_FLOAT: {
        const double stored = sqlite3_column_double(statement, column);
        return Value(scale == ColumnType::kScaleOfValue ? decimalOfStoredReal(stored)
                                                        : Decimal::fromDouble(stored, scale));
    }
    case SQLITE_INTEGER:
        return Value(atScale(Decimal((long long)sqlite3_column_int64(statement, column))));
    case SQLITE_TEXT:
        if (const std::optional<Decimal> parsed = Decimal::parse(textOf(statement, column).toStdString()))
            return Value(atScale(*parsed));
        break;
    default:
        break;
    }
    return byStorageClass(statement, column, storage);
}

Value asInteger(sqlite3_stmt* statement, int column, int storage)
{
    if (storage == SQLITE_INTEGER)
        return Value(qint64(sqlite3_column_int64(statement, column)));
    return byStorageClass(statement, column, storage);
}

Value asBoolean(sqlite3_stmt* statement, int column, int storage)
{
    if (storage == SQLITE_INTEGER)
        return Value(sqlite3_column_int64(statement, column) != 0);
    return byStorageClass(statement, column, storage);
}

Value asReal(sqlite3_stmt* statement, int column, int storage)
{
    if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)
        return Value(sqlite3_column_double(statement, column));
    return byStorageClass(statement, column, storage);
}

Value asText(sqlite3_stmt* statement, int column, int storage)
{
    if (storage == SQLITE_BLOB)
        return Value(blobOf(statement, column));
    return Value(textOf(statement, column));
}

Value asBlob(sqlite3_stmt* statement, int column)
{
    return Value(blobOf(statement, column));
}

Value asDateOrTime(sqlite3_stmt* statement, int column, int storage, Kind kind, DateTextCache* dates)
{
    if (storage != SQLITE_TEXT)
        return byStorageClass(statement, column, storage);
    if (kind == Kind::DateTime && dates) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        if (const std::optional<QDateTime> dateTime = dates->dateTime(bytes, sqlite3_column_bytes(statement, column)))
            return Value(*dateTime);
        return byStorageClass(statement, column, storage);
    }
    const QString text = textOf(statement, column);
    if (kind == Kind::Date) {
        if (const std::optional<QDate> date = parseDateText(text))
            return Value(*date);
    } else if (kind == Kind::DateTime) {
        if (const std::optional<QDateTime> dateTime = parseDateTimeText(text))
            return Value(*dateTime);
    } else {
        if (const std::optional<QTime> time = parseTimeText(text))
            return Value(*time);
        // The time as written: a local date-time would move a time the clock skips.
        if (const std::optional<DateAndTime> dateAndTime = parseDateAndTimeText(text))
            return Value(dateAndTime->time);
    }
    return Value(text);
}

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
        described.name = utf8OrEmpty(sqlite3_column_name(statement, column));
        described.declaredType = utf8OrEmpty(sqlite3_column_decltype(statement, column));
        described.type = ColumnType::fromDeclared(described.declaredType);
        described.tableName = utf8OrEmpty(sqlite3_column_table_name(statement, column));
        described.originName = utf8OrEmpty(sqlite3_column_origin_name(statement, column));
        columns.append(described);
    }
    return columns;
}

Value readColumn(sqlite3_stmt* statement, int column, const ColumnType& type, DateTextCache* dates)
{
    const int storage = sqlite3_column_type(statement, column);
    if (storage == SQLITE_NULL)
        return Value();
    switch (type.kind) {
    case Kind::Untyped:
        return byStorageClass(statement, column, storage);
    case Kind::Integer:
        return asInteger(statement, column, storage);
    case Kind::Decimal:
        return asDecimal(statement, column, storage, type.scale);
    case Kind::Real:
        return asReal(statement, column, storage);
    case Kind::Text:
        return asText(statement, column, storage);
    case Kind::Date:
    case Kind::DateTime:
    case Kind::Time:
        return asDateOrTime(statement, column, storage, type.kind, dates);
    case Kind::Blob:
        return asBlob(statement, column);
    case Kind::Boolean:
        return asBoolean(statement, column, storage);
    }
    return Value();
}

} // namespace rt::sqlite

/*
 * Gives the host variables of a prepared SQLite statement their values. bindParams walks the
 * variables by index, picks a value for each by name or by position and passes it to bindValue,
 * which chooses the SQLite type from the value's kind. The first variable that has no value or
 * that SQLite refuses ends the walk, so after a failure the earlier ones are already bound.
 */
#include "parameter_binding.h"

#include "value/date_text.h"

namespace rt::sqlite {
namespace {

int bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    // The UTF-8 copy dies with this call, so SQLITE_TRANSIENT makes SQLite take its own; a static
    // binding would leave the statement reading freed memory.
    const QByteArray utf8 = text.toUtf8();
    return sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
}

int bindDateText(sqlite3_stmt* statement, int index, const QString& stored)
{
    // An invalid date has no stored text; an empty text in a date column would compare
    // below every date, so it goes in as null.
    return stored.isEmpty() ? sqlite3_bind_null(statement, index) : bindText(statement, index, stored);
}

QString hostVariableLabel(sqlite3_stmt* statement, int index)
{
    const char* name = sqlite3_bind_parameter_name(statement, index);
    return name ? QString::fromUtf8(name) : QStringLiteral("?%1").arg(index);
}

} // namespace

int bindValue(sqlite3_stmt* statement, int index, const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Null:
        return sqlite3_bind_null(statement, index);
    case Value::Kind::Integer:
        return sqlite3_bind_int64(statement, index, value.toInteger());
    case Value::Kind::Boolean:
        return sqlite3_bind_int(statement, index, value.toBool() ? 1 : 0);
    case Value::Kind::Decimal:
    case Value::Kind::Real:
        return sqlite3_bind_double(statement, index, value.toReal());
    case Value::Kind::Text:
        return bindText(statement, index, value.toString());
    case Value::Kind::Date:
        return bindDateText(statement, index, toStoredText(value.toDate()));
    case Value::Kind::DateTime:
        return bindDateText(statement, index, toStoredText(value.toDateTime()));
    // Hours, minutes and seconds have two digits each, so stored times sort as text in the order
    // of the day; an invalid time goes in as null.
    case Value::Kind::Time: {
        const QTime time = value.toTime();
        return time.isValid() ? bindText(statement, index, time.toString(u"HH:mm:ss"))
                              : sqlite3_bind_null(statement, index);
    }
    case Value::Kind::Blob: {
        const QByteArray bytes = value.toBlob();
        return sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                   SQLITE_TRANSIENT);
    }
    }
    return SQLITE_MISUSE;
}

SqlStatus bindParams(sqlite3_stmt* statement, const SqlParams& params)
{
    const int count = sqlite3_bind_parameter_count(statement);
    const bool byName = params.hasNames();
    // Counts the positional values used up, apart from the variable's index: in "a = ? and b = :b
    // and c = ?" with b passed by name, index 1 takes position 0, index 2 looks up b and index 3
    // takes position 1.
    qsizetype nextPosition = 0;
    for (int index = 1; index <= count; ++index) {
        const char* rawName = sqlite3_bind_parameter_name(statement, index);
        // A bare ? has no name; ?NNN is named "?NNN" and is positional as well.
        const bool named = rawName && rawName[0] != '?';
        const Value* value = nullptr;
        // When params has no names, a named variable takes the next position like a bare one.
        if (byName && named)
            value = params.named(QString::fromUtf8(rawName + 1));
        else if (nextPosition < params.positions().size())
            value = &params.positions()[nextPosition++];
        if (!value) {
            return SqlStatus::error(dbcode::kUnboundHostVariable,
                                    QStringLiteral("host variable %1 has no value")
                                        .arg(hostVariableLabel(statement, index)));
        }
        const int result = bindValue(statement, index, *value);
        if (result != SQLITE_OK)
            return SqlStatus::error(result, QString::fromUtf8(sqlite3_errstr(result)));
    }
    return SqlStatus::success();
}

} // namespace rt::sqlite

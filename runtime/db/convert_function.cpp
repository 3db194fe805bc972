/*
 * Provides SQLite's convert function. Each call first settles the length the target type asks for,
 * then turns the value into text, applies the date style if one is given, and cuts to the length
 * last. A type it cannot read or an unlisted style ends the call with an SQL error, a null value
 * with null. No state is kept between calls.
 */
#include "dialect_functions.h"

#include "stored_real.h"
#include "value/date_text.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <optional>

namespace rt::sqlite {
namespace {

struct DateStyle {
    int style;
    const char16_t* format;
};

constexpr std::array kDateStyles = {
    DateStyle{23, u"yyyy-MM-dd"},          DateStyle{101, u"MM/dd/yyyy"},
    DateStyle{102, u"yyyy.MM.dd"},         DateStyle{103, u"dd/MM/yyyy"},
    DateStyle{108, u"HH:mm:ss"},           DateStyle{111, u"yyyy/MM/dd"},
    DateStyle{112, u"yyyyMMdd"},           DateStyle{120, u"yyyy-MM-dd HH:mm:ss"},
};

// Null for a style not in the table, which convertFunction reports as an error.
const char16_t* formatOfStyle(int style)
{
    for (const DateStyle& entry : kDateStyles) {
        if (entry.style == style)
            return entry.format;
    }
    return nullptr;
}

QString textOf(sqlite3_value* value)
{
    // The text is fetched before the byte count: sqlite3_value_text may convert the value to
    // UTF-8, and the count must be that of the converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

// The length of the target type: char(n) arrives as the one character n; a type
// written out as text ('char(10)', 'varchar(10)') gives the number inside. 0: no limit.
std::optional<int> lengthOfType(sqlite3_value* type)
{
    if (sqlite3_value_type(type) == SQLITE_NULL)
        return 0;
    const QString text = textOf(type);
    const QList<uint> codePoints = text.toUcs4();
    // toUcs4 counts a character above U+FFFF as one, where QString holds two units, so char(n)
    // with a large n is still recognised.
    if (codePoints.size() == 1)
        return int(codePoints[0]);
    if (text.isEmpty())
        return 0;
    const QString lower = text.trimmed().toLower();
    if (!(lower.startsWith(u"char(") || lower.startsWith(u"varchar(")) || !lower.endsWith(u')'))
        return std::nullopt;
    bool ok = false;
    // 'varchar(10)' leaves '10)' after the bracket and '10' once the last character is dropped.
    // 'char()' leaves nothing, so toInt fails and the type is refused.
    const int length = lower.mid(lower.indexOf(u'(') + 1).chopped(1).trimmed().toInt(&ok);
    return ok ? std::optional(length) : std::nullopt;
}

QString plainText(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return QString::fromStdString(decimalOfStoredReal(sqlite3_value_double(value)).toString());
    default:
        return textOf(value);
    }
}

void convertFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    const std::optional<int> length = lengthOfType(argv[0]);
    if (!length) {
        sqlite3_result_error(context, "convert: only char(n) is supported as the target type", -1);
        return;
    }
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    QString text = plainText(argv[1]);
    // A null style counts as none given. An unlisted style is refused even when the value is a
    // number that no style would change.
    if (argc > 2 && sqlite3_value_type(argv[2]) != SQLITE_NULL) {
        const int style = sqlite3_value_int(argv[2]);
        const char16_t* format = formatOfStyle(style);
        if (!format) {
            const QByteArray message = QStringLiteral("convert: style %1 is not supported").arg(style).toUtf8();
            sqlite3_result_error(context, message.constData(), int(message.size()));
            return;
        }
        // A style applies to dates; any other value converts as it stands.
        if (sqlite3_value_type(argv[1]) == SQLITE_TEXT) {
            if (const std::optional<QDateTime> dateTime = parseDateTimeText(text))
                text = dateTime->toString(QStringView(format));
        }
    }
    // Cutting follows formatting: 5 March 2024 in style 112 is 20240305, of which char(6) keeps
    // 202403.
    if (*length > 0 && text.size() > *length)
        text.truncate(*length);
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, as utf8 is gone once this returns.
    sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

} // namespace

int registerConvertFunction(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // One registration per argument count, so convertFunction can rely on argv[0] and argv[1].
    for (int argc : {2, 3}) {
        const int result = sqlite3_create_function_v2(db, "convert", argc, flags, nullptr, convertFunction,
                                                      nullptr, nullptr, nullptr);
        if (result != SQLITE_OK)
            return result;
    }
    return SQLITE_OK;
}

} // namespace rt::sqlite

/*
 * Turns a type as declared in a schema into a ColumnType. The text is cut at its first
 * parenthesis; the part before it is normalised and looked up in a fixed table, and the numbers
 * after it become precision, scale or length where the kind has them. Nothing fails: an unknown
 * name gives Untyped, and unreadable numbers count as not given.
 */
#include "column_type.h"

#include <QList>

#include <array>

namespace rt {
namespace {

struct TypeName {
    const char16_t* name;
    ColumnType::Kind kind;
};

using Kind = ColumnType::Kind;

// Type names as the schema files and older databases declare them, upper case with
// single blanks.
constexpr std::array kTypeNames = {
    TypeName{u"INTEGER", Kind::Integer},        TypeName{u"INT", Kind::Integer},
    TypeName{u"BIGINT", Kind::Integer},         TypeName{u"SMALLINT", Kind::Integer},
    TypeName{u"TINYINT", Kind::Integer},        TypeName{u"MEDIUMINT", Kind::Integer},
    TypeName{u"UNSIGNED INT", Kind::Integer},   TypeName{u"LONG", Kind::Integer},
    TypeName{u"BIT", Kind::Integer},            TypeName{u"BOOLEAN", Kind::Boolean},
    TypeName{u"BOOL", Kind::Boolean},           TypeName{u"DECIMAL", Kind::Decimal},
    TypeName{u"NUMERIC", Kind::Decimal},        TypeName{u"DEC", Kind::Decimal},
    TypeName{u"REAL", Kind::Real},              TypeName{u"FLOAT", Kind::Real},
    TypeName{u"DOUBLE", Kind::Real},            TypeName{u"DOUBLE PRECISION", Kind::Real},
    TypeName{u"CHAR", Kind::Text},              TypeName{u"VARCHAR", Kind::Text},
    TypeName{u"NCHAR", Kind::Text},             TypeName{u"NVARCHAR", Kind::Text},
    TypeName{u"CHARACTER", Kind::Text},         TypeName{u"CHARACTER VARYING", Kind::Text},
    TypeName{u"LONG VARCHAR", Kind::Text},      TypeName{u"TEXT", Kind::Text},
    TypeName{u"CLOB", Kind::Text},              TypeName{u"BLOB", Kind::Blob},
    TypeName{u"BINARY", Kind::Blob},            TypeName{u"VARBINARY", Kind::Blob},
    TypeName{u"LONG BINARY", Kind::Blob},       TypeName{u"IMAGE", Kind::Blob},
    TypeName{u"DATE", Kind::Date},              TypeName{u"DATETIME", Kind::DateTime},
    TypeName{u"TIMESTAMP", Kind::DateTime},     TypeName{u"SMALLDATETIME", Kind::DateTime},
    TypeName{u"TIME", Kind::Time},
};

// The whole name must match, so INT does not stand for other names that begin with it, and an
// empty name gives Untyped.
Kind kindOfName(const QString& name)
{
    for (const TypeName& entry : kTypeNames) {
        if (name == QStringView(entry.name))
            return entry.kind;
    }
    return Kind::Untyped;
}

// The numbers between the parentheses: "(15,2)" gives {15, 2}; none when absent or
// not numbers.
QList<int> argumentsOf(QStringView text)
{
    QList<int> numbers;
    if (!text.startsWith(u'(') || !text.endsWith(u')'))
        return numbers;
    for (QStringView part : text.mid(1, text.size() - 2).split(u',')) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        // One bad part discards all the numbers: "(10,x)" gives none, and so does "()", whose
        // single part is empty. "( 15 , 2 )" gives 15 and 2.
        if (!ok)
            return {};
        numbers.append(number);
    }
    return numbers;
}

} // namespace

ColumnType ColumnType::fromDeclared(QStringView declared)
{
    const QStringView trimmed = declared.trimmed();
    const qsizetype open = trimmed.indexOf(u'(');
    // Brings the name into the table's form: " long   varchar (20)" becomes "LONG VARCHAR".
    const QString name = (open < 0 ? trimmed : trimmed.left(open)).toString().simplified().toUpper();
    // Words after the closing parenthesis make the numbers count as absent, since argumentsOf
    // wants the text to end with it.
    const QList<int> arguments = open < 0 ? QList<int>() : argumentsOf(trimmed.mid(open).trimmed());

    ColumnType type;
    type.kind = kindOfName(name);
    if (type.kind == Kind::Decimal) {
        // "NUMERIC" gets kScaleOfValue, while "NUMERIC(10)" gets precision 10 and scale 0, because
        // value(1) past the end of the list is 0.
        if (arguments.isEmpty()) {
            type.scale = kScaleOfValue;
        } else {
            type.precision = arguments.value(0);
            type.scale = arguments.value(1);
        }
    } else if (type.kind == Kind::Text && !arguments.isEmpty()) {
        // The other kinds ignore their numbers: INT(11) keeps length 0.
        type.length = arguments.value(0);
    }
    return type;
}

} // namespace rt

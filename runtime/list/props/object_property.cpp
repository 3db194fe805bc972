/*
 * Defines which properties each kind of object has and which texts may be set on them. find()
 * picks a table row by name and kind, and normalise() then checks a text by the row's value type
 * and returns the form to store. The definition is needed for that check because bands depend on
 * its groups and expressions on its names and functions.
 */
#include "object_property.h"

#include "property_value.h"
#include "list/def/list_definition.h"
#include "list/expr/property_expression.h"

#include <array>

namespace rt::list {
namespace {

using V = ObjectProperty::Value;
using L = QLatin1StringView;

// Each enumerator is already a single bit, so the number can be joined with others by '|' to form
// the masks below.
constexpr unsigned bit(ObjectKind kind)
{
    return unsigned(kind);
}

// The ten low bits, 1 << 0 to 1 << 9, one for each ObjectKind. A kind added at 1 << 10 would have
// none of the kAll or kBoxes properties until this mask is widened.
constexpr unsigned kAll = 0x3ffu;
constexpr unsigned kCells = bit(ObjectKind::Column) | bit(ObjectKind::Compute);
// A line is placed by its two end points, x1, y1, x2 and y2, so it has no x, y, width or height:
// 0x3ff without 0x20 leaves 0x3df.
constexpr unsigned kBoxes = kAll & ~bit(ObjectKind::Line);
constexpr unsigned kTexts = bit(ObjectKind::Text) | bit(ObjectKind::Button) | bit(ObjectKind::GroupBox);
// Covers columns, computed fields, texts, buttons, group boxes and pictures; lines, rectangles,
// ellipses and reports have no font properties.
constexpr unsigned kLettered = kCells | kTexts | bit(ObjectKind::Picture);
constexpr unsigned kDrawn = bit(ObjectKind::Line) | bit(ObjectKind::Rectangle) | bit(ObjectKind::Ellipse)
    | bit(ObjectKind::GroupBox);
// The part of kDrawn that also has a brush; lines and group boxes have only a pen.
constexpr unsigned kShapes = bit(ObjectKind::Rectangle) | bit(ObjectKind::Ellipse);
constexpr unsigned kColumn = bit(ObjectKind::Column);

// The value type decides what normalise() does with a row. Number, Flag, YesNo and Band rows are
// checked, Text rows are taken as they come, and Derived, CodeTable and AllowEdit rows are refused
// there. So pen.color has to be a number, while pen.width accepts whatever text it is given.
const std::array kProperties{
    ObjectProperty{L("name"), kAll, V::Derived, L("")},
    ObjectProperty{L("type"), kAll, V::Derived, L("")},
    ObjectProperty{L("band"), kAll, V::Band, L("detail")},
    ObjectProperty{L("visible"), kAll, V::Flag, L("1")},
    ObjectProperty{L("tag"), kAll, V::Text, L("?")},
    ObjectProperty{L("x"), kBoxes, V::Number, L("0")},
    ObjectProperty{L("y"), kBoxes, V::Number, L("0")},
    ObjectProperty{L("width"), kBoxes, V::Number, L("0")},
    ObjectProperty{L("height"), kBoxes, V::Number, L("0")},
    ObjectProperty{L("x1"), bit(ObjectKind::Line), V::Number, L("0")},
    ObjectProperty{L("y1"), bit(ObjectKind::Line), V::Number, L("0")},
    ObjectProperty{L("x2"), bit(ObjectKind::Line), V::Number, L("0")},
    ObjectProperty{L("y2"), bit(ObjectKind::Line), V::Number, L("0")},
    ObjectProperty{L("color"), kBoxes, V::Number, L("?")},
    ObjectProperty{L("background.color"), kBoxes, V::Number, L("?")},
    ObjectProperty{L("text"), kTexts, V::Text, L("?")},
    ObjectProperty{L("enabled"), bit(ObjectKind::Button), V::YesNo, L("yes")},
    ObjectProperty{L("filename"), bit(ObjectKind::Picture), V::Text, L("?")},
    ObjectProperty{L("border"), kBoxes, V::Text, L("?")},
    ObjectProperty{L("background.mode"), kLettered, V::Text, L("?")},
    ObjectProperty{L("alignment"), kLettered, V::Text, L("?")},
    ObjectProperty{L("font.face"), kLettered, V::Text, L("?")},
    ObjectProperty{L("font.height"), kLettered, V::Text, L("?")},
    ObjectProperty{L("font.weight"), kLettered, V::Text, L("?")},
    ObjectProperty{L("font.charset"), kLettered, V::Text, L("?")},
    ObjectProperty{L("font.italic"), kLettered, V::Text, L("?")},
    ObjectProperty{L("font.underline"), kLettered, V::Text, L("?")},
    ObjectProperty{L("pointer"), kLettered, V::Text, L("?")},
    ObjectProperty{L("moveable"), kBoxes, V::Text, L("?")},
    ObjectProperty{L("resizeable"), kBoxes, V::Text, L("?")},
    ObjectProperty{L("slideleft"), kAll, V::Text, L("?")},
    ObjectProperty{L("slideup"), kAll, V::Text, L("?")},
    ObjectProperty{L("height.autosize"), kLettered, V::Text, L("?")},
    ObjectProperty{L("picture"), kCells, V::Text, L("?")},
    ObjectProperty{L("pen.width"), kDrawn, V::Text, L("?")},
    ObjectProperty{L("pen.color"), kDrawn, V::Number, L("?")},
    ObjectProperty{L("pen.style"), kDrawn, V::Text, L("?")},
    ObjectProperty{L("brush.color"), kShapes, V::Number, L("?")},
    ObjectProperty{L("brush.hatch"), kShapes, V::Text, L("?")},
    ObjectProperty{L("format"), kCells, V::Text, L("[general]")},
    ObjectProperty{L("editmask"), kColumn, V::Text, L("?")},
    ObjectProperty{L("coltype"), kCells, V::Derived, L("")},
    ObjectProperty{L("expression"), bit(ObjectKind::Compute), V::Derived, L("")},
    ObjectProperty{L("edit.style"), kColumn, V::Derived, L("")},
    ObjectProperty{L("edit.displayonly"), kColumn, V::Derived, L("")},
    ObjectProperty{L("values"), kColumn, V::CodeTable, L("?")},
    ObjectProperty{L("dddw.name"), kColumn, V::Derived, L("?")},
    ObjectProperty{L("dddw.datacolumn"), kColumn, V::Derived, L("?")},
    ObjectProperty{L("dddw.displaycolumn"), kColumn, V::Derived, L("?")},
    ObjectProperty{L("dddw.percentwidth"), kColumn, V::Derived, L("?")},
    ObjectProperty{L("dddw.allowedit"), kColumn, V::AllowEdit, L("?")},
    ObjectProperty{L("checkbox.on"), kColumn, V::Derived, L("?")},
    ObjectProperty{L("checkbox.off"), kColumn, V::Derived, L("?")},
    ObjectProperty{L("dbname"), kColumn, V::Derived, L("?")},
    ObjectProperty{L("id"), kColumn, V::Derived, L("")},
    ObjectProperty{L("key"), kColumn, V::Derived, L("")},
    ObjectProperty{L("identity"), kColumn, V::Derived, L("")},
    ObjectProperty{L("update"), kColumn, V::Derived, L("")},
    ObjectProperty{L("initial"), kColumn, V::Derived, L("?")},
    ObjectProperty{L("tabsequence"), kColumn, V::Derived, L("")},
    ObjectProperty{L("dataobject"), bit(ObjectKind::Report), V::Derived, L("")},
};

// Accepts the fixed bands in any case and with blanks around them, and the header or trailer of a
// group the definition has. With two groups "trailer.2" is a band and "trailer.3" is not.
bool isBand(QStringView band, const ListDefinition& definition)
{
    static const QStringList fixed{"header", "detail", "summary", "footer", "foreground", "background"};
    const QString folded = band.trimmed().toString().toLower();
    if (fixed.contains(folded))
        return true;
    // The prefixes include the dot, so a plain "header" is settled by the fixed list above and
    // only numbered bands get here.
    for (const QString& prefix : {QStringLiteral("header."), QStringLiteral("trailer.")}) {
        if (folded.startsWith(prefix)) {
            // Levels count from 1, so "header.0" is refused, and in a definition without groups
            // every numbered band is.
            const std::optional<qint64> level = readWholeNumber(QStringView(folded).mid(prefix.size()));
            return level && *level >= 1 && *level <= qint64(definition.groups.size());
        }
    }
    return false;
}

} // namespace

// Null means either an unknown name or one this kind does not have: "x" is found for a text but
// not for a line.
const ObjectProperty* ObjectProperty::find(QStringView name, ObjectKind kind)
{
    for (const ObjectProperty& property : kProperties) {
        if (property.appliesTo(kind) && name.compare(property.name, Qt::CaseInsensitive) == 0)
            return &property;
    }
    return nullptr;
}

// `error` is written only on refusal and must not be null.
std::optional<QString> ObjectProperty::normalise(QStringView text, const ListDefinition& definition,
                                                 QString* error) const
{
    const QString shown = QString(name);
    // Has to come before the switch, where readWholeNumber() or readYesNo() would be asked to read
    // the whole expression. Other value types get no such check, so an expression given to a Text
    // property is kept as plain text.
    if ((value == Value::Number || value == Value::Flag) && isPropertyExpression(text)) {
        // Parsed only to refuse a faulty expression when it is set, not when it is used. The
        // parsed form is dropped and the text is stored as given, default part included.
        auto parsed = rt::expr::PropertyExpression::parse(text, definition.names(), definition.functions);
        if (!parsed.ok()) {
            *error = shown + ": " + parsed.error().toString();
            return std::nullopt;
        }
        return text.toString();
    }
    switch (value) {
    // No range applies here, unlike the Integer settings of ListSetting.
    case Value::Number:
        if (const std::optional<qint64> number = readWholeNumber(text))
            return QString::number(*number);
        *error = shown + " is a whole number or \"default<tab>expression\", not '" + text.toString() + "'";
        return std::nullopt;
    // Flag and YesNo share a reader but differ in what is stored: a text read as true becomes "1"
    // for visible and "yes" for enabled.
    case Value::Flag:
        if (const std::optional<bool> on = readYesNo(text))
            return *on ? QStringLiteral("1") : QStringLiteral("0");
        *error = shown + " is 1 or 0 or \"default<tab>expression\", not '" + text.toString() + "'";
        return std::nullopt;
    case Value::YesNo:
        if (const std::optional<bool> yes = readYesNo(text))
            return *yes ? QStringLiteral("yes") : QStringLiteral("no");
        *error = shown + " is yes or no, not '" + text.toString() + "'";
        return std::nullopt;
    // Stored with the same trimming and folding isBand() compares by, so " Header.1 " is kept as
    // "header.1".
    case Value::Band:
        if (isBand(text, definition))
            return text.trimmed().toString().toLower();
        *error = "'" + text.toString() + "' is no band of " + definition.name;
        return std::nullopt;
    case Value::Text:
        return text.toString();
    // These fall out to the common refusal. A caller that can change a code table or allowedit has
    // to recognise those two types itself before it comes here.
    case Value::Derived:
    case Value::CodeTable:
    case Value::AllowEdit:
        break;
    }
    *error = shown + " is not set this way";
    return std::nullopt;
}

} // namespace rt::list

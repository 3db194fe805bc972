/*
 * Answers each request from the place that holds the current value. Settings and object attributes
 * that views render come from the properties; the SELECT, code tables and other column facts come
 * from the store's definition, and sort, filter and rows from the store itself. describe() splits
 * and parses the text, answer() picks the route, and the private methods look the value up without
 * changing anything.
 */
#include "list_describer.h"

#include "object_property.h"
#include "property_value.h"
#include "list/store/list_store.h"

namespace rt::list {
namespace {

const QString kUnset = QStringLiteral("?");
const QString kMissing = QStringLiteral("!");

QString orUnset(const QString& text)
{
    return text.isEmpty() ? kUnset : text;
}

QString yesNo(bool yes)
{
    return yes ? QStringLiteral("yes") : QStringLiteral("no");
}

} // namespace

// A request that does not parse still adds its "!", so the answers stay in the order of the
// requests. Text with no request in it answers a single "!".
QString ListDescriber::describe(QStringView text) const
{
    QStringList answers;
    for (const QString& part : DescribeRequest::split(text)) {
        const std::optional<DescribeRequest> request = DescribeRequest::parse(part);
        answers.append(request ? answer(*request) : kMissing);
    }
    return answers.isEmpty() ? kMissing : answers.join(u'\n');
}

QString ListDescriber::answer(const DescribeRequest& request) const
{
    if (request.kind == DescribeRequest::Kind::Evaluate)
        return evaluate(request);
    if (request.object.compare(u"datawindow", Qt::CaseInsensitive) == 0)
        return listSetting(request.property);
    QString name = request.object;
    if (name.startsWith(u'#')) {
        // Column numbers are 1-based: "#3" becomes the name of columns[2], and from there the
        // request runs like one that gave the name.
        const std::optional<qint64> number = readWholeNumber(QStringView(name).mid(1));
        if (!number || *number < 1 || *number > m_store.columnCount())
            return kMissing;
        name = m_store.definition().columns[size_t(*number - 1)].name;
    }
    const std::optional<ListProperties::Object> object = m_properties.object(name);
    return object ? objectProperty(*object, request.property) : kMissing;
}

QString ListDescriber::evaluate(const DescribeRequest& request) const
{
    // Only the upper bound is tested here, as parsing has already refused negative rows; row 0
    // goes on to the store.
    if (request.row > m_store.rowCount())
        return kMissing;
    QString error;
    const rt::Value value = m_store.evaluate(request.expression, request.row, &error);
    if (!error.isEmpty())
        return kMissing;
    // A null result answers the empty text, not the "?" of an unset property, so a script can tell
    // the two apart.
    return value.isNull() ? QString() : value.toString();
}

QString ListDescriber::listSetting(QStringView name) const
{
    const ListDefinition& definition = m_store.definition();
    const ListSetting* setting = ListSetting::find(name);
    if (!setting) {
        // A setting without an entry in the table is still answered when the definition carries
        // it: "?" if its text is empty, "!" if the definition has no such name.
        const std::optional<QString> designed = definition.properties.value(name);
        return designed ? orUnset(*designed) : kMissing;
    }
    using Kind = ListSetting::Kind;
    switch (setting->kind) {
    case Kind::YesNo:
    case Kind::Integer:
    case Kind::PageRange:
    case Kind::Text: return orUnset(m_properties.setting(*setting));
    // The SELECT is taken from the store's definition, where a Modify puts it at commit. A list
    // fed by a procedure or by the program answers "?" here, because the setting exists but does
    // not apply.
    case Kind::Query:
        return definition.source == ListDefinition::Source::Query ? orUnset(definition.query) : kUnset;
    case Kind::Sort: return orUnset(m_store.sortText());
    case Kind::Filter: return orUnset(m_store.filterText());
    case Kind::ColumnCount: return QString::number(m_store.columnCount());
    // Object names are joined by tabs, which keeps them on one answer line.
    case Kind::Objects: return orUnset(m_properties.objectNames().join(u'\t'));
    case Kind::UpdateTable: return orUnset(definition.updateTable);
    case Kind::Procedure:
        return definition.source == ListDefinition::Source::Procedure ? orUnset(definition.procedure) : kUnset;
    }
    return kMissing;
}

QString ListDescriber::objectProperty(const ListProperties::Object& object, QStringView name) const
{
    const ObjectProperty* property = ObjectProperty::find(name, object.kind);
    if (!property) {
        // An attribute the definition writes that no kind lists is answered as written.
        const std::optional<QString> written = m_properties.attribute(object, name);
        return written ? orUnset(*written) : kMissing;
    }
    // These kinds are read from the definition, not from the attributes: a Modify of a code table
    // or of allowedit revises the definition, so the attributes would not show the change.
    switch (property->value) {
    case ObjectProperty::Value::Derived:
    case ObjectProperty::Value::CodeTable:
    case ObjectProperty::Value::AllowEdit: return derived(object, QString(property->name));
    case ObjectProperty::Value::Band: return m_properties.band(object);
    default: break;
    }
    // Looked up under the table's spelling of the name, not the one the request used. An attribute
    // the object does not hold answers the property's fallback, while one held with empty text
    // answers "?".
    const std::optional<QString> value = m_properties.attribute(object, QString(property->name));
    if (!value)
        return property->fallback;
    return orUnset(*value);
}

// The tests run from the general to the particular: name and type for every object, then computed
// fields, then reports, then columns. The name is compared with lower-case literals exactly, so
// callers pass the spelling of the property table and not that of the request.
QString ListDescriber::derived(const ListProperties::Object& object, const QString& name) const
{
    const ListDefinition& definition = m_store.definition();
    if (name == u"name")
        return object.name;
    if (name == u"type")
        return typeNameOf(object.kind);
    // Computed fields return from this block in each case, so the column code further down does
    // not see them.
    if (object.compute >= 0) {
        const ComputedField& field = definition.computes[size_t(object.compute)];
        if (name == u"coltype")
            return field.type.text();
        if (name == u"expression")
            return field.expression;
        return kMissing;
    }
    if (object.kind == ObjectKind::Report) {
        // A report without a layout, or whose layout names no definition, answers "?".
        if (name == u"dataobject")
            return orUnset(object.layout ? object.layout->attributes.value(u"definition", QString()) : QString());
        return kMissing;
    }
    // Objects not tied to a column have a negative index and must leave before it is used as a
    // subscript.
    if (object.column < 0)
        return kMissing;
    const ListColumn& column = definition.columns[size_t(object.column)];
    const auto& dropDown = column.dropDown;
    const bool checkBox = column.editStyle == u"checkbox";
    if (name == u"coltype")
        return column.type.text();
    if (name == u"edit.style")
        return column.editStyle;
    if (name == u"edit.displayonly")
        return yesNo(column.displayOnly);
    if (name == u"values")
        return column.codeTable.isEmpty() ? kUnset : column.codeTable.text();
    // The drop-down properties exist for every column: one without a drop-down answers "?" and not
    // "!", which is kept for names not known here.
    if (name == u"dddw.name")
        return dropDown ? dropDown->definition : kUnset;
    if (name == u"dddw.datacolumn")
        return dropDown ? dropDown->dataColumn : kUnset;
    if (name == u"dddw.displaycolumn")
        return dropDown ? dropDown->displayColumn : kUnset;
    if (name == u"dddw.percentwidth")
        return dropDown ? QString::number(dropDown->widthPercent) : kUnset;
    if (name == u"dddw.allowedit")
        return dropDown ? yesNo(dropDown->allowEdit) : kUnset;
    // The on and off values count only while the edit style is exactly "checkbox"; with another
    // style the answer is "?", whatever the column holds.
    if (name == u"checkbox.on")
        return checkBox ? column.checkedValue : kUnset;
    if (name == u"checkbox.off")
        return checkBox ? column.uncheckedValue : kUnset;
    if (name == u"dbname")
        return orUnset(column.dbName);
    // Turns the 0-based index into the number that "#n" takes: index 2 answers "3".
    if (name == u"id")
        return QString::number(object.column + 1);
    if (name == u"key")
        return yesNo(column.key);
    if (name == u"identity")
        return yesNo(column.identity);
    if (name == u"update")
        return yesNo(column.updatable);
    // No initial value and an initial value of null both answer "?".
    if (name == u"initial")
        return column.initial && !column.initial->isNull() ? column.initial->toString() : kUnset;
    if (name == u"tabsequence")
        return QString::number(column.tabOrder);
    return kMissing;
}

} // namespace rt::list

/*
 * Carries out a Modify script all or nothing. Each statement works on pending state: a copy of the
 * properties, a copy of the definition made on first need, and the texts of a new sort and filter.
 * Later statements see what earlier ones did to the copies. The first refusal ends the run with
 * the live list untouched; only when every statement was taken does commit() hand the pending
 * state over.
 */
#include "list_modifier.h"

#include "definition_revision.h"
#include "object_property.h"
#include "property_value.h"
#include "list/expr/sort_spec.h"
#include "list/store/list_store.h"

#include <QRegularExpression>

namespace rt::list {
namespace {

// Letters, digits and underscores of ASCII, not starting with a digit; the empty text fails, which
// is how a create without a name is refused.
bool isName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return pattern.match(name).hasMatch();
}

} // namespace

// The parser gives either the statements or, at index 1, an error text. A script that does not
// parse is refused before its first statement runs.
ModifyOutcome ListModifier::modify(QStringView text)
{
    auto parsed = ModifyScript::parse(text);
    if (parsed.index() == 1) {
        ModifyOutcome outcome;
        outcome.error = std::get<1>(parsed);
        return outcome;
    }
    return apply(std::get<0>(parsed));
}

ModifyOutcome ListModifier::apply(const std::vector<ModifyStatement>& statements)
{
    // Everything pending is started afresh, so nothing left by an earlier script, refused or
    // committed, leaks into this one.
    m_pending = m_properties;
    m_revision.reset();
    m_sort.reset();
    m_filter.reset();
    m_outcome = {};
    for (const ModifyStatement& statement : statements) {
        bool done = false;
        switch (statement.kind) {
        case ModifyStatement::Kind::Assign: done = assign(statement); break;
        case ModifyStatement::Kind::Create: done = create(statement); break;
        case ModifyStatement::Kind::Destroy: done = destroy(statement); break;
        }
        if (!done) {
            // The objects noted so far were changed only in the dropped copies, so they must not
            // be reported; the error stays in the outcome.
            m_outcome.changed.clear();
            return m_outcome;
        }
    }
    commit();
    return m_outcome;
}

// Adds the statement's position to the reason, as in "there is no object 'x' (at 12)", and returns
// false so that a caller can refuse in one return.
bool ListModifier::fail(const ModifyStatement& statement, const QString& reason)
{
    m_outcome.error = reason + " (at " + QString::number(statement.position) + ")";
    return false;
}

// Copies the store's definition on the first call and gives the same copy for the rest of the
// script, so a code table and a SELECT changed together end up in one revision. A script that
// touches neither pays for no copy and replaces no definition.
ListDefinition& ListModifier::revision()
{
    if (!m_revision)
        m_revision = std::make_shared<ListDefinition>(m_store.definition());
    return *m_revision;
}

void ListModifier::commit()
{
    m_properties = std::move(m_pending);
    // The definition goes in before the sort and the filter, so the store already has the columns
    // and the SELECT they belong to when it takes them.
    if (m_revision) {
        m_store.replaceDefinition(m_revision);
        m_outcome.definitionRevised = true;
    }
    if (m_sort)
        m_store.setSort(*m_sort);
    if (m_filter)
        m_store.setFilter(*m_filter);
    // An object set by several statements was noted once for each; the listeners need its name
    // once.
    m_outcome.changed.removeDuplicates();
}

bool ListModifier::assign(const ModifyStatement& statement)
{
    if (statement.object.compare(u"datawindow", Qt::CaseInsensitive) == 0)
        return assignSetting(statement);
    QString name = statement.object;
    if (name.startsWith(u'#')) {
        // "#n" is resolved to a name first, 1-based as in Describe, so the lookup below serves
        // both forms.
        const std::optional<qint64> number = readWholeNumber(QStringView(name).mid(1));
        if (!number || *number < 1 || *number > m_store.columnCount())
            return fail(statement, "there is no column " + name);
        name = m_store.definition().columns[size_t(*number - 1)].name;
    }
    const std::optional<ListProperties::Object> object = m_pending.object(name);
    if (!object)
        return fail(statement, "there is no object '" + name + "'");
    const ObjectProperty* property = ObjectProperty::find(statement.property, object->kind);
    if (!property) {
        // A property the table does not list for this kind can be changed only if the object
        // already holds it. The value is then taken as written, without normalising.
        const std::optional<QString> held = m_pending.attribute(*object, statement.property);
        if (!held)
            return fail(statement, object->name + " has no property '" + statement.property + "'");
        if (*held == statement.value)
            return true;  // it holds that value already: nothing changes
        m_pending.setAttribute(object->name, statement.property, statement.value);
        m_outcome.changed.append(object->name);
        return true;
    }
    // Code tables and allowedit go into the copied definition, since the store reads them there;
    // other changeable properties go into m_pending. Both routes leave their reason in refused,
    // which is turned into a failure after the switch.
    std::optional<QString> refused;
    switch (property->value) {
    case ObjectProperty::Value::Derived:
        return fail(statement, object->name + "." + QString(property->name) + " cannot be changed");
    case ObjectProperty::Value::CodeTable:
        refused = reviseCodeTable(revision(), object->column, statement.value);
        break;
    case ObjectProperty::Value::AllowEdit: {
        const std::optional<bool> allow = readYesNo(statement.value);
        refused = allow ? reviseAllowEdit(revision(), object->column, *allow)
                        : object->name + ".dddw.allowedit is yes or no, not '" + statement.value + "'";
        break;
    }
    default: {
        QString error;
        const std::optional<QString> value = property->normalise(statement.value, *m_pending.definition(), &error);
        if (!value)
            refused = object->name + "." + error;
        else if (m_pending.attribute(*object, QString(property->name)) == value)
            return true;  // it holds that value already: nothing changes
        else
            m_pending.setAttribute(object->name, QString(property->name), *value);
        break;
    }
    }
    if (refused)
        return fail(statement, *refused);
    m_outcome.changed.append(object->name);
    return true;
}

bool ListModifier::assignSetting(const ModifyStatement& statement)
{
    const ListSetting* setting = ListSetting::find(statement.property);
    if (!setting)
        return fail(statement, "there is no property DataWindow." + statement.property);
    QString error;
    const std::optional<QString> value = setting->normalise(statement.value, &error);
    if (!value)
        return fail(statement, error);
    // A sort or filter is compiled against the revision if an earlier statement made one, else
    // against the store's definition.
    const ListDefinition& definition = m_revision ? *m_revision : m_store.definition();
    switch (setting->kind) {
    case ListSetting::Kind::Query:
        // The new SELECT is tried while the script runs, so one the database refuses stops the
        // script before anything is committed. Without a connected transaction only the
        // definition's own checks apply.
        if (std::optional<QString> refused = reviseQuery(revision(), *value, m_store.transaction()))
            return fail(statement, *refused);
        break;
    case ListSetting::Kind::Sort: {
        // Parsed only to find errors; the text itself is kept and reaches the store in commit().
        // Of several sorts in a script the last one counts.
        auto spec = rt::expr::SortSpec::parse(*value, definition.names(), definition.functions);
        if (!spec.ok())
            return fail(statement, "DataWindow.Table.Sort: " + spec.error().toString());
        m_sort = *value;
        break;
    }
    case ListSetting::Kind::Filter: {
        // Blank text skips the compiler, which has nothing to compile, but m_filter is still set,
        // so commit() passes the blank filter on instead of leaving the old one.
        if (!value->trimmed().isEmpty()) {
            auto compiled = rt::expr::Expression::compile(*value, definition.names(), definition.functions);
            if (!compiled.ok())
                return fail(statement, "DataWindow.Table.Filter: " + compiled.error().toString());
        }
        m_filter = *value;
        break;
    }
    default:
        m_pending.setSetting(*setting, *value);
        break;
    }
    m_outcome.changed.append(QStringLiteral("DataWindow"));
    return true;
}

bool ListModifier::create(const ModifyStatement& statement)
{
    const std::optional<ObjectKind> kind = objectKindOfCreate(statement.createKind);
    if (!kind)
        return fail(statement, "create: objects of kind '" + statement.createKind + "' are not made at run time");
    const QString name = statement.attributes.value(u"name", QString());
    if (!isName(name))
        return fail(statement, "create: name '" + name + "' is no name");
    // Asked of the pending copy, so a name made earlier in the same script is already taken.
    if (m_pending.object(name))
        return fail(statement, "create: the name " + name + " is taken");
    LayoutObject object;
    object.name = name;
    object.kind = layoutWordOf(*kind);
    // The band stays "detail" unless a band attribute below replaces it.
    object.band = QStringLiteral("detail");
    for (const auto& [key, text] : statement.attributes.items()) {
        if (key == u"name")
            continue;
        const ObjectProperty* property = ObjectProperty::find(key, *kind);
        // Stricter than an assignment: a new object holds nothing yet, so a name outside the
        // property table has nothing to fall back on and refuses the whole create.
        if (!property)
            return fail(statement, "create: a " + statement.createKind + " has no property '" + key + "'");
        QString error;
        const std::optional<QString> value = property->normalise(text, *m_pending.definition(), &error);
        if (!value)
            return fail(statement, "create " + name + ": " + error);
        object.attributes.append(QString(property->name), *value);
        // The band is kept twice, as an attribute and in the object's own field, and both get the
        // normalised value.
        if (property->value == ObjectProperty::Value::Band)
            object.band = *value;
    }
    // Reached only after every attribute passed, so a half-built object does not enter the pending
    // properties.
    m_pending.createObject(std::move(object));
    m_outcome.changed.append(name);
    return true;
}

bool ListModifier::destroy(const ModifyStatement& statement)
{
    if (statement.destroysColumn)
        return fail(statement, "destroy: columns are not removed at run time");
    const std::optional<ListProperties::Object> object = m_pending.object(statement.object);
    if (!object)
        return fail(statement, "destroy: there is no object '" + statement.object + "'");
    // The pending properties decide whether an object may go; a refusal here means it exists but
    // has to stay.
    if (!m_pending.destroyObject(statement.object))
        return fail(statement, "destroy: " + object->name + " holds data and stays");
    m_outcome.changed.append(object->name);
    return true;
}

} // namespace rt::list

/*
 * Answers what a list shows by looking through layers: values set at run time first, then the
 * definition, then a default. object() turns a name into an Object, and attribute() and band()
 * read the layers through it. Changes go only into the run-time members, so undoing or copying
 * them never touches the shared definition. Set attributes and destroyed objects are keyed by the
 * lower-case name, which every lookup has to fold in the same way.
 */
#include "list_properties.h"

#include "property_value.h"

namespace rt::list {

ListProperties::ListProperties(std::shared_ptr<const ListDefinition> definition)
    : m_definition(std::move(definition))
{
}

// The definition's text goes through normalise() so callers get the stored form whichever layer
// answers. A designed value that does not normalise is passed over without a message:
// "print.copies = 0" lies below the minimum of 1, so the fallback "1" is returned.
QString ListProperties::setting(const ListSetting& setting) const
{
    const QString name = setting.name;
    if (std::optional<QString> set = m_settings.value(name))
        return *set;
    if (m_definition) {
        QString error;
        if (std::optional<QString> designed = m_definition->properties.value(name)) {
            if (std::optional<QString> value = setting.normalise(*designed, &error))
                return *value;
        }
    }
    return setting.fallback;
}

// Stores the text unchecked, and setting() later returns it unchecked, so the caller has to pass a
// value that normalise() has already accepted.
void ListProperties::setSetting(const ListSetting& setting, const QString& value)
{
    m_settings.set(setting.name, value);
}

// An unknown name and a text that does not read as a number both give 0, so 0 alone does not tell
// a caller that the setting exists.
int ListProperties::integerSetting(QStringView name) const
{
    const ListSetting* found = ListSetting::find(name);
    return found ? int(readWholeNumber(setting(*found)).value_or(0)) : 0;
}

bool ListProperties::yesNoSetting(QStringView name) const
{
    const ListSetting* found = ListSetting::find(name);
    return found && readYesNo(setting(*found)).value_or(false);
}

bool ListProperties::isReadOnly() const
{
    return yesNoSetting(u"readonly");
}

int ListProperties::zoom() const
{
    return integerSetting(u"zoom");
}

int ListProperties::horizontalScrollPosition() const
{
    return integerSetting(u"horizontalscrollposition");
}

// The index is a position in m_created and shifts when an earlier object is erased, so it is
// looked up anew for each use.
int ListProperties::createdIndex(QStringView name) const
{
    for (size_t i = 0; i < m_created.size(); ++i) {
        if (m_created[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// Searches created objects, then the layout, then columns, then computed fields. Without a
// definition nothing is found, not even a created object.
std::optional<ListProperties::Object> ListProperties::object(QStringView name) const
{
    if (!m_definition || name.isEmpty())
        return std::nullopt;
    Object found;
    // Created objects come first because one may have taken the name of a destroyed layout object
    // and must answer in its place.
    if (const int created = createdIndex(name); created >= 0) {
        found.name = m_created[created].name;
        found.kind = objectKindOfLayout(m_created[created].kind).value_or(ObjectKind::Picture);
        found.layout = &m_created[created];
        found.created = true;
        return found;
    }
    const ListDefinition& definition = *m_definition;
    const int placed = definition.objectIndex(name);
    // Hides the layout's entry only; the searches through columns and computed fields below do not
    // consult it.
    const bool destroyed = m_destroyed.contains(folded(name));
    if (placed >= 0 && !destroyed) {
        found.layout = &definition.objects[placed];
        found.name = found.layout->name;
        found.kind = objectKindOfLayout(found.layout->kind).value_or(ObjectKind::Text);
    }
    // Columns and computed fields are addressed by their own names only, never by
    // the database names expressions also accept.
    for (int i = 0; i < int(definition.columns.size()); ++i) {
        // `found.layout` from the step above is kept, so a placed column carries both its layout
        // entry and its index, while name and kind come from the declaration. attribute() relies
        // on having both.
        if (definition.columns[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            found.name = definition.columns[i].name;
            found.kind = ObjectKind::Column;
            found.column = i;
            return found;
        }
    }
    for (int i = 0; i < int(definition.computes.size()); ++i) {
        if (definition.computes[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            found.name = definition.computes[i].name;
            found.kind = ObjectKind::Compute;
            found.compute = i;
            return found;
        }
    }
    if (!found.layout)
        return std::nullopt;
    return found;
}

// A layout object destroyed and then created again under its old name moves from its layout
// position to the end of the list.
QStringList ListProperties::objectNames() const
{
    QStringList names;
    if (!m_definition)
        return names;
    for (const LayoutObject& object : m_definition->objects) {
        if (!m_destroyed.contains(folded(object.name)))
            names.append(object.name);
    }
    for (const LayoutObject& object : m_created)
        names.append(object.name);
    return names;
}

// `object` should come from object() on this same instance: its column and compute indexes are
// used on m_definition without a further check.
std::optional<QString> ListProperties::attribute(const Object& object, QStringView key) const
{
    const auto set = m_attributes.constFind(folded(object.name));
    if (set != m_attributes.constEnd()) {
        if (std::optional<QString> value = set->value(key))
            return value;
    }
    if (object.layout) {
        if (std::optional<QString> value = object.layout->attributes.value(key))
            return value;
    }
    if (object.column >= 0)
        return m_definition->columns[object.column].attributes.value(key);
    if (object.compute >= 0)
        return m_definition->computes[object.compute].attributes.value(key);
    return std::nullopt;
}

// The pointer leads into m_attributes and must not be kept across a change to the attributes.
const AttributeList* ListProperties::setAttributes(const Object& object) const
{
    const auto set = m_attributes.constFind(folded(object.name));
    return set == m_attributes.constEnd() ? nullptr : &*set;
}

std::optional<QString> ListProperties::attribute(QStringView object, QStringView key) const
{
    const std::optional<Object> found = this->object(object);
    if (!found)
        return std::nullopt;
    return attribute(*found, key);
}

// An empty band attribute counts as none and lets the layout's own band field decide. A band found
// as an attribute is lower-cased, so "Header.1" comes back as "header.1"; the layout's field is
// returned as written.
QString ListProperties::band(const Object& object) const
{
    if (std::optional<QString> set = attribute(object, u"band"); set && !set->isEmpty())
        return set->toLower();
    if (object.layout && !object.layout->band.isEmpty())
        return object.layout->band;
    return QStringLiteral("detail");
}

// Only the object's existence is checked here, not the key or the value. The key is folded from
// the name found, so "T_1" and "t_1" share one entry.
bool ListProperties::setAttribute(QStringView object, const QString& key, const QString& value)
{
    const std::optional<Object> found = this->object(object);
    if (!found)
        return false;
    m_attributes[folded(found->name)].set(key.toLower(), value);
    return true;
}

bool ListProperties::createObject(LayoutObject object)
{
    if (this->object(object.name))
        return false;
    // attribute() reads m_attributes before the object's own attributes, so values left under this
    // name would override those the new object brings.
    m_attributes.remove(folded(object.name));
    m_created.push_back(std::move(object));
    return true;
}

bool ListProperties::destroyObject(QStringView name)
{
    const std::optional<Object> found = object(name);
    if (!found || found->column >= 0 || found->compute >= 0)
        return false;
    m_attributes.remove(folded(found->name));
    // A created object is simply erased. A layout object stays in the definition and can only be
    // marked as gone; the mark also outlives a created object that reused the name, so destroying
    // that one does not bring the layout's back.
    if (found->created)
        m_created.erase(m_created.begin() + createdIndex(name));
    else
        m_destroyed.insert(folded(found->name));
    return true;
}

} // namespace rt::list

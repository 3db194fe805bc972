#pragma once

#include "list_setting.h"
#include "object_kind.h"
#include "list/def/attribute_list.h"
#include "list/def/layout_object.h"
#include "list/def/list_definition.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

namespace rt::list {

// What the views of one list render beyond its rows: the settings of the list
// (read-only, zoom, scroll position, print settings) and the objects of its layout
// with their attributes, as the definition gives them and as Modify has changed
// them since. The definition stays as loaded; this holds the changes: attribute
// values set on objects, objects created at run time, objects destroyed.
//
// A value type: a Modify works on a copy and puts it in place only when every
// statement of its string succeeded.
class ListProperties {
public:
    // An object found by name: a layout object, or a column or computed field
    // (which is an object whether the layout places it or not). A transient view:
    // `layout` points into the definition or into this, valid until this changes.
    struct Object {
        QString name;               // as the definition or the create wrote it
        ObjectKind kind = ObjectKind::Text;
        int column = -1;            // 0-based, for a column
        int compute = -1;           // 0-based, for a computed field
        const LayoutObject* layout = nullptr;   // null for a column or computed field the layout leaves out
        bool created = false;
    };

    ListProperties() = default;
    explicit ListProperties(std::shared_ptr<const ListDefinition> definition);

    const std::shared_ptr<const ListDefinition>& definition() const { return m_definition; }
    // The same settings and object changes over another definition of the same objects (a
    // crosstab's columns made anew by a retrieval).
    ListProperties rebasedOn(std::shared_ptr<const ListDefinition> definition) const
    {
        ListProperties rebased = *this;
        rebased.m_definition = std::move(definition);
        return rebased;
    }

    // A stored setting: as set, else the definition's [list] value, else the fallback.
    QString setting(const ListSetting& setting) const;
    void setSetting(const ListSetting& setting, const QString& value);

    bool isReadOnly() const;
    int zoom() const;
    int horizontalScrollPosition() const;
    int integerSetting(QStringView name) const;
    bool yesNoSetting(QStringView name) const;

    std::optional<Object> object(QStringView name) const;
    // The layout's objects in their order, those created at run time after them;
    // destroyed objects and the columns the layout leaves out are not among them.
    QStringList objectNames() const;
    // The value of attribute `key` of `object`: as Modify set it, else as the layout
    // writes it, else (for a column or computed field) as its declaration writes
    // it; no value when none of them does.
    std::optional<QString> attribute(const Object& object, QStringView key) const;
    std::optional<QString> attribute(QStringView object, QStringView key) const;
    // The attributes Modify set on `object`, null when it set none.
    const AttributeList* setAttributes(const Object& object) const;
    // The band the object is drawn in; "detail" for cells the layout leaves out.
    QString band(const Object& object) const;

    // False when no object is named so.
    bool setAttribute(QStringView object, const QString& key, const QString& value);
    // Adds an object made at run time; false when its name is taken.
    bool createObject(LayoutObject object);
    // Removes a layout object or a created one; false for no such object and for
    // columns and computed fields, which hold data.
    bool destroyObject(QStringView name);

private:
    static QString folded(QStringView name) { return name.toString().toLower(); }
    int createdIndex(QStringView name) const;

    std::shared_ptr<const ListDefinition> m_definition;
    AttributeList m_settings;
    QHash<QString, AttributeList> m_attributes;     // by folded object name
    std::vector<LayoutObject> m_created;
    QSet<QString> m_destroyed;                      // folded names of layout objects
};

} // namespace rt::list

#pragma once

#include "object_kind.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <optional>

namespace rt::list {

class ListDefinition;

// A property of a list's objects, addressed "<object>.<name>" by Describe and
// Modify ("spdm.x", "t_1.text", "ckdm.dddw.allowedit"), with the kinds of
// objects that have it. Names match without regard to case.
//
// Attribute properties are what the layout writes on the object (and the
// column's own attributes for a column); a Modify puts its value in the list's
// ListProperties. Derived properties are answered from the definition (the type
// of a column, its drop-down); code tables and a drop-down's allowedit are
// changed by a revision of the definition the store holds.
struct ObjectProperty {
    enum class Value {
        Derived,        // read only
        Number,         // a whole number, or "default<tab>expression"
        Flag,           // "1" or "0" (yes/no, true/false folded), or "default<tab>expression"
        YesNo,          // "yes" or "no"
        Text,
        Band,
        CodeTable,
        AllowEdit,
    };

    QLatin1StringView name;         // lower case
    unsigned kinds;                 // ObjectKind bits
    Value value;
    QLatin1StringView fallback;     // the answer while the object does not set it

    // The property `name` of objects of `kind`, or null when such objects have none.
    static const ObjectProperty* find(QStringView name, ObjectKind kind);

    bool appliesTo(ObjectKind kind) const { return (kinds & unsigned(kind)) != 0; }

    // `text` as the property stores it, or no value with the reason in `error`:
    // numbers and flags in their plain form, expressions compiled against the
    // columns of `definition` (kept as written), bands known to it. Derived,
    // code-table and allowedit values are not stored here and are refused.
    std::optional<QString> normalise(QStringView text, const ListDefinition& definition, QString* error) const;
};

} // namespace rt::list

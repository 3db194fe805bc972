#pragma once

#include "list/def/column_type.h"
#include "value/value.h"

#include <QHash>
#include <QString>

#include <optional>

namespace rt::list {

class ListStore;

// The display texts of a drop-down list by the value they stand for: the rows of
// the child store (shown and filtered out alike), its data column as the key in the
// type of the parent's column, its display column as the text. The first row with
// a value wins, as a search from the top finds it.
class DisplayIndex {
public:
    DisplayIndex(const ListStore& child, int dataColumn, int displayColumn, const ColumnType& keyType);

    std::optional<QString> displayFor(const rt::Value& value) const;

private:
    QString keyOf(const rt::Value& value) const;

    ColumnType m_keyType;
    QHash<QString, QString> m_display;
};

} // namespace rt::list

#pragma once

#include "attribute_list.h"
#include "code_table.h"
#include "column_type.h"
#include "drop_down_child.h"
#include "value/value.h"

#include <QString>

#include <optional>

namespace rt::list {

// A column of a list: one value per row, read from the query's select item of the
// same position, or set by code. `dbName` is the select item when it names a
// table column ("ywdjmx.id"); it is what an update writes.
struct ListColumn {
    QString name;
    ColumnType type;
    QString dbName;
    bool key = false;
    bool identity = false;          // assigned by the database: never sent, read back
    bool updatable = false;
    int tabOrder = 0;               // 0: not reached by the keyboard, not typed into
    bool displayOnly = false;       // takes the focus, no typing
    QString visible = QStringLiteral("1");   // "1", "0" or "default\texpression"
    QString heading;                // the text of the heading object <name>_t
    QString validationMessage;      // told when a typed text is refused; empty: the list's own
    std::optional<rt::Value> initial;
    CodeTable codeTable;
    std::optional<DropDownChild> dropDown;
    QString editStyle;              // edit, editmask, ddlb, dddw, checkbox, radiobuttons
    QString checkedValue;           // checkbox on/off values
    QString uncheckedValue;
    AttributeList attributes;       // every attribute as written, for Describe
    int line = 0;

    // The column part of dbName, what an UPDATE or INSERT names.
    QString dbColumn() const;
    // The table part of dbName, empty when it is not qualified.
    QString dbTable() const;
    // The width in pixels a column gets where no layout places it: as wide as the wider of
    // its heading and its type, in characters of about 7 pixels.
    int unplacedWidthPixels() const;
};

} // namespace rt::list

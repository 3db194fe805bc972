#pragma once

#include <QString>

namespace rt {

// What one schema statement creates.
struct SchemaObject {
    enum class Kind { None, Table, Index, View, Trigger };
    Kind kind = Kind::None;
    QString name;
    // The table or view an index or a trigger is on; empty for the other kinds.
    QString on;
    // The text after the name, blanks collapsed and without the closing semicolon: two
    // statements that make the same object alike have the same definition, whatever
    // comments or IF NOT EXISTS stand before it (SQLite keeps the text as written).
    QString definition;
};

// The object a CREATE statement makes (leading comments skipped); Kind::None for any
// other statement.
SchemaObject schemaObjectOf(const QString& statement);

// The object a DROP statement removes (kind and name only); Kind::None for any other
// statement.
SchemaObject droppedObjectOf(const QString& statement);

} // namespace rt

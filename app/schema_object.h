#pragma once

#include <QString>

namespace app {

// What one schema statement creates.
struct SchemaObject {
    enum class Kind { None, Table, Index, View, Trigger };
    Kind kind = Kind::None;
    QString name;
};

// The object a CREATE statement makes (leading comments skipped); Kind::None for any
// other statement.
SchemaObject schemaObjectOf(const QString& statement);

} // namespace app

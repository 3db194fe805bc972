#pragma once

#include <QString>
#include <QStringList>

namespace app {

// The statements of a schema file, each with the comments before it, in file order.
// A trigger's body with its inner semicolons stays one statement.
QStringList schemaStatements(const QString& script);

} // namespace app

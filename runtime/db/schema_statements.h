#pragma once

#include <QString>
#include <QStringList>

namespace rt {

// The statements of a schema file, each with the comments before it, in file order.
// A trigger's body with its inner semicolons stays one statement; a last statement
// without its semicolon is one too.
QStringList schemaStatements(const QString& script);

} // namespace rt

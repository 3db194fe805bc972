#pragma once

#include "definition_line.h"
#include "list_definition.h"

#include <QString>
#include <QStringView>

#include <variant>

namespace rt::list {

// Reads the text of a definition file into a ListDefinition, section by section:
//
//   # a comment line
//   [list]        key = value lines: style, update (the update table), sort, filter, …
//   [arguments]   one per line: name type
//   [query]       the SELECT, as many lines as it takes, kept as written
//   [procedure]   or the procedure call, "execute p_name @a = :a"
//   [columns]     one per line: name type flags attributes
//   [computed]    name type attributes = expression
//   [groups]      level flags = key expression
//   [bands]       band attributes
//   [layout]      object [kind] attributes
//   [rows]        the stored rows of an external list, one per line: column=value …
//
// What a line means on its own is read here; what it means beside the rest of the
// definition (names, expressions, the query's items) is DefinitionChecker's.
class DefinitionParser {
public:
    // `name` is the definition's name (its file's base name); `origin` is quoted in errors.
    static std::variant<ListDefinition, QString> parse(const QString& name, QStringView text,
                                                      const QString& origin = QString());
};

} // namespace rt::list

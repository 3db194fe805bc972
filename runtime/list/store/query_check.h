#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace rt {
class Transaction;
}

namespace rt::list {

class DefinitionLibrary;
class ListDefinition;

// The check of a definition's source that needs the database: its query prepares
// on the schema (tables and columns exist) and returns one column per list column;
// its procedure is registered. The reason, "<name>: <what>", or none.
std::optional<QString> checkAgainstDatabase(const ListDefinition& definition, rt::Transaction& transaction);

// The same for every definition of `library` that loads; the reasons of those that fail.
QStringList checkAllAgainstDatabase(DefinitionLibrary& library, rt::Transaction& transaction);

} // namespace rt::list

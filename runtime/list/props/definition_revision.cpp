/*
 * Writes run-time changes straight into the definition it is given and answers a refusal as text.
 * Columns are addressed by a 0-based index that must lie within definition.columns.
 */
#include "definition_revision.h"

#include "db/transaction.h"
#include "list/def/definition_checker.h"
#include "list/store/query_check.h"

namespace rt::list {

std::optional<QString> reviseCodeTable(ListDefinition& definition, int column, QStringView text)
{
    ListColumn& target = definition.columns[size_t(column)];
    // Parsed into a local first, so a refused text leaves the column's present code table in
    // place.
    std::optional<CodeTable> table = CodeTable::parse(text, target.type);
    if (!table)
        return target.name + ".values: '" + text.toString() + "' holds an entry that is no " + target.type.text();
    target.codeTable = std::move(*table);
    return std::nullopt;
}

std::optional<QString> reviseAllowEdit(ListDefinition& definition, int column, bool allowEdit)
{
    ListColumn& target = definition.columns[size_t(column)];
    if (!target.dropDown)
        return target.name + " has no drop-down list";
    target.dropDown->allowEdit = allowEdit;
    return std::nullopt;
}

std::optional<QString> reviseQuery(ListDefinition& definition, const QString& sql, rt::Transaction* transaction)
{
    if (definition.source != ListDefinition::Source::Query)
        return definition.name + " reads no SELECT: its rows come from "
            + (definition.source == ListDefinition::Source::Procedure ? "a procedure" : "the program");
    // Stored before the check because the checker reads the whole definition; after a refusal the
    // copy therefore holds the refused text.
    definition.query = sql.trimmed();
    if (std::optional<QString> failure = DefinitionChecker::check(definition, {}))
        return failure;
    // With no connected transaction the check of the definition alone decides.
    if (transaction && transaction->isConnected())
        return checkAgainstDatabase(definition, *transaction);
    return std::nullopt;
}

} // namespace rt::list

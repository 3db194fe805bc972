/*
 * Tests list definitions against a live database: a query is opened and its columns counted, a
 * procedure is looked up among those registered, and an external source passes untested. The check
 * of a library goes on after a failure and gathers the reasons.
 */
#include "query_check.h"

#include "db/transaction.h"
#include "list/def/definition_library.h"
#include "list/def/procedure_source.h"

namespace rt::list {

std::optional<QString> checkAgainstDatabase(const ListDefinition& definition, rt::Transaction& transaction)
{
    switch (definition.source) {
    case ListDefinition::Source::External:
        return std::nullopt;
    case ListDefinition::Source::Procedure: {
        auto source = ProcedureSource::read(definition.procedure);
        // The second alternative holds the reason the procedure text could not be read; the first
        // holds the source with its name.
        if (source.index() == 1)
            return definition.name + ": " + std::get<1>(source);
        if (!transaction.procedures().contains(std::get<0>(source).name))
            return definition.name + ": no procedure " + std::get<0>(source).name + " is registered";
        return std::nullopt;
    }
    case ListDefinition::Source::Query: break;
    }
    rt::SqlParams params;
    // Every argument gets a default value under its name, because no caller's values exist here;
    // no row is fetched below.
    for (const RetrievalArgument& argument : definition.arguments)
        params.set(argument.name, rt::Value());
    rt::SqlCursor cursor = transaction.query(definition.query, params);
    if (cursor.status().failed())
        return definition.name + ": " + cursor.status().sqlErrText;
    // Counted while the cursor is open, so that one close serves both outcomes.
    const int columns = cursor.columnCount();
    cursor.close();
    if (columns != int(definition.columns.size()))
        return definition.name + ": the query returns " + QString::number(columns) + " columns for "
            + QString::number(definition.columns.size());
    return std::nullopt;
}

QStringList checkAllAgainstDatabase(DefinitionLibrary& library, rt::Transaction& transaction)
{
    QStringList failures;
    for (const QString& name : library.names()) {
        QString error;
        const auto definition = library.definition(name, &error);
        if (!definition)
            failures.append(error);
        else if (const std::optional<QString> failure = checkAgainstDatabase(*definition, transaction))
            failures.append(*failure);
    }
    return failures;
}

} // namespace rt::list

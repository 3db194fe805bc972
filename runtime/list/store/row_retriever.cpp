#include "row_retriever.h"

#include "db/transaction.h"
#include "list/def/procedure_source.h"
#include "list/def/query_condition.h"

namespace rt::list {
namespace {

bool fail(DbError* error, const QString& text, int dbCode = 0)
{
    error->sqlDbCode = dbCode;
    error->sqlErrText = text;
    return false;
}

// A value in its column's type; a value that does not fit its column (a text that is no
// number in a numeric column) is held as null.
rt::Value typed(const ColumnType& type, const rt::Value& value)
{
    return type.coerce(value).value_or(rt::Value());
}

// The same, made once for a run of equal dates: a column of dates read into date-times holds
// the same date row after row, and a date-time costs far more to make than to copy.
struct DateTyping {
    rt::Value read;
    rt::Value typed;
};

rt::Value typedDate(const ColumnType& type, const rt::Value& value, DateTyping& last)
{
    if (value.kind() != rt::Value::Kind::Date)
        return typed(type, value);
    if (last.read.kind() != rt::Value::Kind::Date || last.read.toDate() != value.toDate())
        last = {value, typed(type, value)};
    return last.typed;
}

} // namespace

std::optional<rt::SqlParams> RowRetriever::boundArguments(const ListDefinition& definition, const Request& request,
                                                          DbError* error)
{
    if (request.arguments.size() != qsizetype(definition.arguments.size())) {
        fail(error, definition.name + " takes " + QString::number(definition.arguments.size())
                        + " retrieval arguments, " + QString::number(request.arguments.size()) + " were given");
        return std::nullopt;
    }
    rt::SqlParams params;
    for (size_t i = 0; i < definition.arguments.size(); ++i) {
        const RetrievalArgument& argument = definition.arguments[i];
        const std::optional<rt::Value> value = argument.type.coerce(request.arguments[qsizetype(i)]);
        if (!value) {
            fail(error, "retrieval argument " + argument.name + ": '" + request.arguments[qsizetype(i)].toString()
                            + "' is no " + argument.typeName);
            return std::nullopt;
        }
        params.set(argument.name, *value);
    }
    for (const auto& [name, value] : request.conditionValues.names()) {
        if (params.named(name)) {
            fail(error, "the condition's value :" + name + " has the name of a retrieval argument");
            return std::nullopt;
        }
        params.set(name, value);
    }
    return params;
}

std::optional<RowRetriever::Rows> RowRetriever::read(rt::Transaction& transaction, const ListDefinition& definition,
                                                     const Request& request, const std::function<quint64()>& nextRowId,
                                                     DbError* error)
{
    const std::optional<rt::SqlParams> params = boundArguments(definition, request, error);
    if (!params)
        return std::nullopt;
    const qsizetype columnCount = qsizetype(definition.columns.size());
    Rows rows;

    if (definition.source == ListDefinition::Source::Procedure) {
        if (!request.condition.isEmpty()) {
            fail(error, QStringLiteral("a list read from a procedure takes no added condition"));
            return std::nullopt;
        }
        auto source = ProcedureSource::read(definition.procedure);
        if (source.index() == 1) {
            fail(error, std::get<1>(source));
            return std::nullopt;
        }
        rt::SqlParams arguments;
        for (const ProcedureSource::Argument& argument : std::get<0>(source).arguments) {
            const rt::Value value = *params->named(argument.argument);
            if (argument.parameter.isEmpty())
                arguments.append(value);
            else
                arguments.set(argument.parameter, value);
        }
        error->sql = definition.procedure;
        const rt::ProcedureResult result = transaction.call(std::get<0>(source).name, arguments);
        if (!result.status.ok() && !result.status.notFound()) {
            fail(error, result.status.sqlErrText, result.status.sqlDbCode);
            return std::nullopt;
        }
        if (!result.rows)
            return rows;
        if (result.rows->columns.size() != columnCount && !result.rows->rows.isEmpty()) {
            fail(error, "the procedure returns " + QString::number(result.rows->columns.size()) + " columns for "
                            + QString::number(columnCount));
            return std::nullopt;
        }
        rows.reserve(size_t(result.rows->rows.size()));
        for (const QList<rt::Value>& values : result.rows->rows) {
            rows.push_back(StoreRow::make(nextRowId(), int(columnCount), false, [&](int column) {
                return typed(definition.columns[size_t(column)].type, values[column]);
            }));
        }
        return rows;
    }

    if (definition.source != ListDefinition::Source::Query) {
        fail(error, definition.name + " has no query: its rows are inserted or stored, not retrieved");
        return std::nullopt;
    }
    QString sql = definition.query;
    if (!request.condition.isEmpty()) {
        QString reason;
        const std::optional<QString> joined = withCondition(sql, request.condition, &reason);
        if (!joined) {
            fail(error, reason);
            return std::nullopt;
        }
        sql = *joined;
    }
    error->sql = sql;
    rt::SqlCursor cursor = transaction.query(sql, *params);
    if (cursor.status().failed()) {
        fail(error, cursor.status().sqlErrText, cursor.status().sqlDbCode);
        return std::nullopt;
    }
    if (cursor.columnCount() != columnCount) {
        cursor.close();
        fail(error, "the query returns " + QString::number(cursor.columnCount()) + " columns for "
                        + QString::number(columnCount));
        return std::nullopt;
    }
    std::vector<DateTyping> lastDates(static_cast<size_t>(columnCount));
    while (cursor.next()) {
        rows.push_back(StoreRow::make(nextRowId(), int(columnCount), false, [&](int column) {
            rt::Value value = cursor.value(column);
            const ColumnType& type = definition.columns[size_t(column)].type;
            if (!type.holds(value))
                value = typedDate(type, value, lastDates[size_t(column)]);
            return value;
        }));
    }
    if (cursor.status().failed()) {
        fail(error, cursor.status().sqlErrText, cursor.status().sqlDbCode);
        return std::nullopt;
    }
    return rows;
}

} // namespace rt::list

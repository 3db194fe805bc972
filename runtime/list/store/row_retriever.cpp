#include "row_retriever.h"

#include "db/date_cache.h"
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

// A date read into a date-time column is its start of day, which the connection remembers
// by the date across retrievals: a list of a few years holds a thousand dates, each read again
// at every search.
rt::Value typedDate(const ColumnType& type, const rt::Value& value, DateTyping& last, rt::sqlite::DateCache& dates)
{
    if (value.kind() != rt::Value::Kind::Date)
        return typed(type, value);
    if (last.read.kind() != rt::Value::Kind::Date || last.read.toDate() != value.toDate()) {
        last = {value, type.kind() == ColumnType::Kind::DateTime ? rt::Value(dates.startOfDay(value.toDate()))
                                                                 : typed(type, value)};
    }
    return last.typed;
}

template <class EqualsHeld>
bool rowEquals(const StoreRow& held, int columnCount, const EqualsHeld& equalsHeld)
{
    if (held.columnCount() != columnCount)
        return false;
    for (int column = 0; column < columnCount; ++column) {
        if (!equalsHeld(column, held.value(column)))
            return false;
    }
    return true;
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

std::optional<RowRetriever::Result> RowRetriever::read(rt::Transaction& transaction, const ListDefinition& definition,
                                                     const Request& request, const std::function<quint64()>& nextRowId,
                                                     DbError* error)
{
    const std::optional<rt::SqlParams> params = boundArguments(definition, request, error);
    if (!params)
        return std::nullopt;
    const qsizetype columnCount = qsizetype(definition.columns.size());
    Result result;
    Rows& rows = result.rows;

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
        const rt::ProcedureResult called = transaction.call(std::get<0>(source).name, arguments);
        if (!called.status.ok() && !called.status.notFound()) {
            fail(error, called.status.sqlErrText, called.status.sqlDbCode);
            return std::nullopt;
        }
        if (!called.rows)
            return result;
        if (called.rows->columns.size() != columnCount && !called.rows->rows.isEmpty()) {
            fail(error, "the procedure returns " + QString::number(called.rows->columns.size()) + " columns for "
                            + QString::number(columnCount));
            return std::nullopt;
        }
        rows.reserve(size_t(called.rows->rows.size()));
        for (const QList<rt::Value>& values : called.rows->rows) {
            rows.push_back(StoreRow::make(nextRowId(), int(columnCount), false, [&](int column) {
                return typed(definition.columns[size_t(column)].type, values[column]);
            }));
        }
        return result;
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
    rt::sqlite::DateCache& dates = transaction.dates();
    const auto valueOf = [&](int column) {
        rt::Value value = cursor.value(column);
        const ColumnType& type = definition.columns[size_t(column)].type;
        if (!type.holds(value))
            value = typedDate(type, value, lastDates[size_t(column)], dates);
        return value;
    };
    // A held value its column's type holds is what the column reads when the cursor's value
    // equals it; otherwise the value is made and typed as a row would hold it, and so on in a
    // column found to need it (a date read into a column of date-times).
    std::vector<char> typedFirst(static_cast<size_t>(columnCount), 0);
    const auto equalsHeld = [&](int column, const rt::Value& held) {
        if (!typedFirst[size_t(column)] && definition.columns[size_t(column)].type.holds(held)
            && cursor.valueEquals(column, held))
            return true;
        if (!(valueOf(column) == held))
            return false;
        typedFirst[size_t(column)] = 1;
        return true;
    };
    const std::vector<StoreRow*>* held = request.held;
    size_t alike = 0;   // rows read equal to the held ones so far
    const auto copyAlike = [&] {
        rows.reserve(alike);
        for (size_t i = 0; i < alike; ++i) {
            const StoreRow& kept = *(*held)[i];
            rows.push_back(StoreRow::make(nextRowId(), int(columnCount), false,
                                          [&](int column) { return kept.value(column); }));
        }
        held = nullptr;
    };
    while (cursor.next()) {
        if (held) {
            if (alike < held->size() && rowEquals(*(*held)[alike], int(columnCount), equalsHeld)) {
                ++alike;
                continue;
            }
            copyAlike();
        }
        rows.push_back(StoreRow::make(nextRowId(), int(columnCount), false, valueOf));
    }
    if (cursor.status().failed()) {
        fail(error, cursor.status().sqlErrText, cursor.status().sqlDbCode);
        return std::nullopt;
    }
    if (held && alike == held->size())
        result.asHeld = true;
    else if (held)
        copyAlike();
    return result;
}

} // namespace rt::list

/*
 * Turns typed text into the value its column can hold, through the column type's own coercion, and
 * tells which invoice kinds price with tax.
 */
#include "line_values.h"

#include "list/def/list_definition.h"
#include "list/store/list_store.h"

namespace documents {

bool pricesWithTax(const QString& kpqk)
{
    return kpqk == QStringLiteral("普通票") || kpqk == QStringLiteral("增值税发票");
}

rt::Value typedValue(const rt::list::ListStore& rows, const QString& column, const QString& data)
{
    const int number = rows.columnNumber(column);
    // Column numbers start at 1 and the vector at 0; an unknown column must not reach the index.
    if (number < 1)
        return {};
    const std::optional<rt::Value> value = rows.definition().columns[size_t(number - 1)].type.coerce(rt::Value(data));
    return value ? *value : rt::Value();
}

rt::Value typedValueOrZero(const rt::list::ListStore& rows, const QString& column, const QString& data)
{
    const rt::Value value = typedValue(rows, column, data);
    return value.isNull() ? rt::Value(rt::Decimal()) : value;
}

} // namespace documents

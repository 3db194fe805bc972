/*
 * Finds the expression that stands for a list column in a condition, trying the current select
 * first, then the column's database name, then the given name.
 */
#include "condition_column.h"

#include "list/def/query_shape.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"

namespace common {

QString conditionColumnExpression(const rt::list::ListInstance& list, const QString& column)
{
    const rt::list::ListStore* store = list.store();
    if (!store)
        return column;
    const int index = store->definition().columnIndex(column);
    if (index < 0)
        return column;
    auto shape = rt::list::QueryShape::read(list.sqlSelect());
    if (shape.index() == 0) {
        const auto& items = std::get<0>(shape).items;
        // Select items are matched to columns by position, so both must share one order.
        if (size_t(index) < items.size()) {
            const rt::list::QueryShape::Item& item = items[size_t(index)];
            // Brackets keep a computed item whole inside a larger condition.
            return item.column.isEmpty() ? u'(' + item.text + u')' : item.column;
        }
    }
    const QString& dbName = store->definition().columns[size_t(index)].dbName;
    return dbName.isEmpty() ? column : dbName;
}

} // namespace common

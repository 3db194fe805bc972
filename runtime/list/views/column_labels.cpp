#include "column_labels.h"

#include "list/def/list_definition.h"

namespace rt::list {

rt::ColumnLabels columnHeadings(const ListDefinition& definition)
{
    return [&definition](const QString& table, const QString& column) {
        for (const ListColumn& listed : definition.columns) {
            const QString listedTable = listed.dbTable().isEmpty() ? definition.updateTable : listed.dbTable();
            if (listed.dbColumn().compare(column, Qt::CaseInsensitive) == 0
                && listedTable.compare(table, Qt::CaseInsensitive) == 0)
                return listed.heading.simplified();
        }
        return QString();
    };
}

} // namespace rt::list

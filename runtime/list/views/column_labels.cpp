#include "column_labels.h"

#include "field_label_of_cell.h"
#include "view_layout.h"

#include "list/def/list_definition.h"
#include "widgets/field_label.h"

namespace rt::list {

namespace {

// What the operator reads beside or above the column: its heading object's text (a form's
// label "单位名称:" without its colon), else the heading the definition gives it.
QString shownLabel(const ListDefinition& definition, const ListColumn& column)
{
    const int heading = definition.objectIndex(QString(column.name + QStringLiteral("_t")));
    return rt::widgets::labelInMessage(
        heading < 0 ? column.heading : definition.objects[size_t(heading)].attributes.value(u"text", column.heading));
}

} // namespace

rt::ColumnLabels columnHeadings(const ListDefinition& definition, const ViewLayout* layout)
{
    return [&definition, layout](const QString& table, const QString& column) {
        for (size_t index = 0; index < definition.columns.size(); ++index) {
            const ListColumn& listed = definition.columns[index];
            const QString listedTable = listed.dbTable().isEmpty() ? definition.updateTable : listed.dbTable();
            if (listed.dbColumn().compare(column, Qt::CaseInsensitive) != 0
                || listedTable.compare(table, Qt::CaseInsensitive) != 0)
                continue;
            const int cell = layout ? layout->cellOfColumn(int(index)) : -1;
            return cell >= 0 ? fieldLabel(*layout, cell) : shownLabel(definition, listed);
        }
        return QString();
    };
}

} // namespace rt::list

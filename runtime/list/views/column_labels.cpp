#include "column_labels.h"

#include "list/def/list_definition.h"

namespace rt::list {

namespace {

// What the operator reads beside or above the column: its heading object's text (a form's
// label "单位名称:" without its colon), else the heading the definition gives it.
QString shownLabel(const ListDefinition& definition, const ListColumn& column)
{
    const int heading = definition.objectIndex(QString(column.name + QStringLiteral("_t")));
    QString label = heading < 0 ? column.heading
                                : definition.objects[size_t(heading)].attributes.value(u"text", column.heading);
    label = label.simplified();
    while (label.endsWith(u':') || label.endsWith(u'：'))
        label.chop(1);
    return label.trimmed();
}

} // namespace

rt::ColumnLabels columnHeadings(const ListDefinition& definition)
{
    return [&definition](const QString& table, const QString& column) {
        for (const ListColumn& listed : definition.columns) {
            const QString listedTable = listed.dbTable().isEmpty() ? definition.updateTable : listed.dbTable();
            if (listed.dbColumn().compare(column, Qt::CaseInsensitive) == 0
                && listedTable.compare(table, Qt::CaseInsensitive) == 0)
                return shownLabel(definition, listed);
        }
        return QString();
    };
}

} // namespace rt::list

#include "update_sql.h"

#include "store_row.h"
#include "list/def/list_definition.h"

#include <QStringList>

namespace rt::list {

void UpdateSql::appendKeyCondition(const StoreRow& row, UpdateStatement& statement) const
{
    QStringList conditions;
    for (int column : m_definition.keyColumns()) {
        const rt::Value& key = row.original(column);
        const QString name = m_definition.columns[column].dbColumn();
        if (key.isNull()) {
            conditions.append(name + QStringLiteral(" IS NULL"));
        } else {
            conditions.append(name + QStringLiteral(" = ?"));
            statement.params.append(key);
        }
    }
    statement.sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

UpdateStatement UpdateSql::deleteRow(const StoreRow& row) const
{
    UpdateStatement statement;
    statement.kind = UpdateStatement::Kind::Delete;
    statement.sql = QStringLiteral("DELETE FROM ") + m_definition.updateTable;
    appendKeyCondition(row, statement);
    return statement;
}

std::optional<UpdateStatement> UpdateSql::updateRow(const StoreRow& row) const
{
    UpdateStatement statement;
    statement.kind = UpdateStatement::Kind::Update;
    QStringList assignments;
    for (int column = 0; column < int(m_definition.columns.size()); ++column) {
        const ListColumn& definition = m_definition.columns[column];
        if (!definition.updatable || !row.isModified(column))
            continue;
        assignments.append(definition.dbColumn() + QStringLiteral(" = ?"));
        statement.params.append(row.value(column));
    }
    if (assignments.isEmpty())
        return std::nullopt;
    statement.sql = QStringLiteral("UPDATE ") + m_definition.updateTable + QStringLiteral(" SET ")
        + assignments.join(QStringLiteral(", "));
    appendKeyCondition(row, statement);
    return statement;
}

UpdateStatement UpdateSql::insertRow(const StoreRow& row) const
{
    UpdateStatement statement;
    statement.kind = UpdateStatement::Kind::Insert;
    QStringList names;
    QStringList marks;
    for (int column = 0; column < int(m_definition.columns.size()); ++column) {
        const ListColumn& definition = m_definition.columns[column];
        if (!definition.updatable)
            continue;
        names.append(definition.dbColumn());
        marks.append(QStringLiteral("?"));
        statement.params.append(row.value(column));
    }
    if (names.isEmpty()) {
        statement.sql = QStringLiteral("INSERT INTO ") + m_definition.updateTable + QStringLiteral(" DEFAULT VALUES");
        return statement;
    }
    statement.sql = QStringLiteral("INSERT INTO ") + m_definition.updateTable + QStringLiteral(" (")
        + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", "))
        + QStringLiteral(")");
    return statement;
}

} // namespace rt::list

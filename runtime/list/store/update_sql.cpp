/*
 * Builds the parameterised DELETE, UPDATE and INSERT for one row. Table and column names go into
 * the SQL text, values only into the parameter list. Placeholders are matched by position, so text
 * and parameters must grow in the same order: an UPDATE's SET values first, then those of the
 * WHERE that appendRowCondition() adds.
 */
#include "update_sql.h"

#include "store_row.h"
#include "list/def/list_definition.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace rt::list {

// Both the old value and the column name must match, and the first match wins. With a move from 5
// to 7 on a column, an original 5 is looked for as 7. The result may refer to `original` itself,
// so it lasts no longer than that argument.
const rt::Value& UpdateSql::stored(int column, const rt::Value& original) const
{
    const QString name = m_definition.columns[column].dbColumn();
    for (const MovedValue& moved : m_moved)
        if (moved.from == original && moved.column.compare(name, Qt::CaseInsensitive) == 0)
            return moved.to;
    return original;
}

void UpdateSql::appendRowCondition(const StoreRow& row, UpdateStatement& statement, bool everyColumn) const
{
    QStringList conditions;
    const std::vector<int> keys = m_definition.keyColumns();
    auto compare = [&](int column) {
        const rt::Value& value = stored(column, row.original(column));
        const ColumnType& type = m_definition.columns[column].type;
        const QString name = m_definition.columns[column].dbColumn();
        // In SQL "= NULL" is never true, so a null gets its own test and adds no parameter.
        if (value.isNull()) {
            conditions.append(name + QStringLiteral(" IS NULL"));
        } else if (value.kind() == rt::Value::Kind::Decimal || value.kind() == rt::Value::Kind::Real) {
            // A stored double is read back to the column's scale: it is found within half
            // a unit of it.
            const double tolerance = type.kind() == ColumnType::Kind::Decimal
                ? 0.5 * std::pow(10.0, -type.size())
                : std::max(1.0, std::abs(value.toReal())) * 1e-12;
            // A Decimal column of size 2 gives a tolerance of 0.005: a stored 1.1000001 matches
            // 1.10, 1.11 does not. In other columns it grows with the value, 5e-9 for 5000, and is
            // at least 1e-12.
            conditions.append(QStringLiteral("abs(") + name + QStringLiteral(" - ?) < ?"));
            statement.params.append(value);
            statement.params.append(rt::Value(tolerance));
        } else if (value.kind() == rt::Value::Kind::Date || value.kind() == rt::Value::Kind::DateTime) {
            // Another client may have stored the date without its time.
            conditions.append(QStringLiteral("(") + name + QStringLiteral(" = ? OR datetime(") + name
                              + QStringLiteral(") = datetime(?))"));
            // Appended twice because the condition has two placeholders.
            statement.params.append(value);
            statement.params.append(value);
        } else {
            conditions.append(name + QStringLiteral(" = ?"));
            statement.params.append(value);
        }
    };
    for (int column : keys)
        compare(column);
    // Key columns are left out here as they are already compared above. Without `everyColumn` an
    // unmodified column is not compared, so another program's change to it does not stop the
    // update.
    for (int column = 0; column < int(m_definition.columns.size()); ++column)
        if (m_definition.columns[column].updatable && (everyColumn || row.isModified(column))
            && std::find(keys.begin(), keys.end(), column) == keys.end())
            compare(column);
    statement.sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

UpdateStatement UpdateSql::deleteRow(const StoreRow& row) const
{
    UpdateStatement statement;
    statement.kind = UpdateStatement::Kind::Delete;
    statement.sql = QStringLiteral("DELETE FROM ") + m_definition.updateTable;
    appendRowCondition(row, statement, true);
    return statement;
}

// SET takes the current values and WHERE the ones read, so a key edited from 5 to 7 becomes "SET
// key = 7 WHERE key = 5".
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
    appendRowCondition(row, statement, false);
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
        // Names, marks and parameters grow together: columns a and b end up as "(a, b) VALUES (?,
        // ?)".
        names.append(definition.dbColumn());
        marks.append(QStringLiteral("?"));
        statement.params.append(row.value(column));
    }
    // With no column to send there is no list to write, so the row is made from the table's
    // defaults.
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

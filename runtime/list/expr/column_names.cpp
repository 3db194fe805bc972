/*
 * Numbers the columns of a list and finds them by lower-cased name, with columns and aliases
 * sharing one hash.
 */
#include "column_names.h"

namespace rt::expr {

ColumnNames::ColumnNames(const QStringList& names)
{
    for (const QString& name : names)
        add(name);
}

// The lookup sees aliases as well, so adding a name that is already an alias returns that alias's
// column.
int ColumnNames::add(const QString& name)
{
    const QString folded = name.toLower();
    const auto found = m_indexByFoldedName.constFind(folded);
    if (found != m_indexByFoldedName.constEnd())
        return found.value();
    const int index = int(m_names.size());
    m_names.append(name);
    m_indexByFoldedName.insert(folded, index);
    return index;
}

bool ColumnNames::addAlias(const QString& alias, int index)
{
    if (index < 0 || index >= count())
        return false;
    const QString folded = alias.toLower();
    const auto found = m_indexByFoldedName.constFind(folded);
    if (found != m_indexByFoldedName.constEnd())
        return found.value() == index;
    // Only the hash grows here, so count() and name() never show an alias.
    m_indexByFoldedName.insert(folded, index);
    return true;
}

int ColumnNames::indexOf(QStringView name) const
{
    return m_indexByFoldedName.value(name.toString().toLower(), -1);
}

} // namespace rt::expr

#include "list_column.h"

namespace rt::list {

QString ListColumn::dbColumn() const
{
    const qsizetype dot = dbName.lastIndexOf(u'.');
    return dot < 0 ? dbName : dbName.mid(dot + 1);
}

QString ListColumn::dbTable() const
{
    const qsizetype dot = dbName.lastIndexOf(u'.');
    return dot < 0 ? QString() : dbName.left(dot);
}

} // namespace rt::list

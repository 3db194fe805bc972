#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace rt::expr {

// The names an expression may use for the columns of one list, looked up without
// regard to case. Index i is the 0-based column the evaluation context is asked
// for; `#n` in an expression is index n-1. Aliases let a database name such as
// "jshzb.ywbz" stand for the column `jshzb_ywbz`.
class ColumnNames {
public:
    ColumnNames() = default;
    explicit ColumnNames(const QStringList& names);

    // Appends a column and returns its index; a name already present keeps its first index.
    int add(const QString& name);
    // False when the index is out of range or the alias already names another column.
    bool addAlias(const QString& alias, int index);

    int indexOf(QStringView name) const;   // -1 when unknown
    int count() const { return int(m_names.size()); }
    const QString& name(int index) const { return m_names.at(index); }

private:
    QStringList m_names;
    QHash<QString, int> m_indexByFoldedName;
};

} // namespace rt::expr

#pragma once

#include <QObject>

#include "list/def/list_definition.h"
#include "value/value.h"

#include <QHash>
#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace rt::list {

class ListInstance;
class ListStore;
class ListTableModel;
class ViewLayout;

// What the editors of a list's drop-down columns (dddw) need of the child lists the
// list instance holds: the child's rows as the grid its drop-down opens, and the
// look-ups between a stored value, the text shown for it and the child row. The
// look-ups are an index of the child's data and display columns, built again after the
// child's rows change. Made for a definition of the parent; it serves that definition again
// while readsChildrenOf() says the parent still holds the same child lists, unchanged.
class DropDownChildren : public QObject {
    Q_OBJECT

public:
    // A child that does not load is left out (its column then shows its values as they stand).
    explicit DropDownChildren(ListInstance& parent, QObject* owner = nullptr);
    ~DropDownChildren() override;

    // The child store of a 0-based column, null when the column has no drop-down child.
    ListStore* store(int column) const;
    const ListTableModel* model(int column) const;
    const ViewLayout* layout(int column) const;
    // The cell of the child's layout that a closed drop-down shows (its display column), -1.
    int displayCell(int column) const;

    // The child row whose data column holds `value`, 0 when none does.
    int rowOfData(int column, const rt::Value& value) const;
    // The child row whose display column shows `text`, 0 when none does.
    int rowOfDisplay(int column, const QString& text) const;
    std::optional<QString> display(int column, const rt::Value& value) const;
    // The data value of a child row, as the text the parent's AcceptText reads.
    QString dataText(int column, int childRow) const;
    QString displayText(int column, int childRow) const;

    // True while every child this was made from is still the parent's child list of its
    // column, on the definition and the properties it was read from.
    bool readsChildrenOf(ListInstance& parent) const;

signals:
    // The rows of a child changed: what the parent's drop-down cells show may have too.
    void childChanged(int column);

private:
    struct Child;
    const Child* child(int column) const;
    void index(const Child& child) const;

    std::map<int, std::unique_ptr<Child>> m_children;
    bool m_childModified = false;
};

} // namespace rt::list

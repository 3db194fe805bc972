/*
 * Pairs the drop-down columns of a parent list with their child lists and translates between a
 * stored value, the text shown for it and the child row. The constructor builds one entry for each
 * usable child, keyed by the parent's 0-based column, and the accessors answer null, -1, 0 or an
 * empty text for a column without one. The look-ups share two hashes that index() fills on demand
 * and that the child store's signals mark stale. Rows of a child count from 1, which leaves 0 free
 * to mean no row.
 */
#include "drop_down_children.h"

#include "cell_text.h"
#include "list_table_model.h"
#include "view_layout.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"

#include <QPointer>

namespace rt::list {

struct DropDownChildren::Child {
    int column = 0;
    QPointer<ListInstance> list;    // the parent instance owns it
    ListStore* store = nullptr;     // the child list's
    std::unique_ptr<ViewLayout> layout;
    std::unique_ptr<ListTableModel> model;
    int dataColumn = 0;             // 1-based in the child
    int displayColumn = 0;
    int displayCell = -1;
    // The index is mutable because the const look-ups rebuild it; it starts stale, so the first
    // look-up fills it.
    mutable bool stale = true;
    mutable QHash<QString, int> rowByData;
    mutable QHash<QString, int> rowByDisplay;
};

DropDownChildren::DropDownChildren(ListInstance& parent, QObject* owner) : QObject(owner)
{
    const ListDefinition& definition = parent.store()->definition();
    for (int column = 0; column < int(definition.columns.size()); ++column) {
        const std::optional<DropDownChild>& dropDown = definition.columns[column].dropDown;
        if (!dropDown)
            continue;
        ListInstance* list = parent.child(definition.columns[column].name);
        ListStore* store = list ? list->store() : nullptr;
        if (!store)
            continue;
        auto child = std::make_unique<Child>();
        child->column = column;
        child->dataColumn = store->columnNumber(dropDown->dataColumn);
        child->displayColumn = store->columnNumber(dropDown->displayColumn);
        // Column number 0 means the child has no such column. The entry is dropped here, before
        // any signal is connected to it.
        if (child->dataColumn == 0 || child->displayColumn == 0)
            continue;
        child->layout = std::make_unique<ViewLayout>(store->definition(), list->properties());
        // Column numbers count from 1 and the layout's columns from 0, hence the minus one.
        child->displayCell = child->layout->cellOfColumn(child->displayColumn - 1);
        child->model = std::make_unique<ListTableModel>(*store, *child->layout);
        // The pointer stays good after the entry moves into the map below: the move hands over the
        // unique_ptr, the Child itself stays in place.
        Child* raw = child.get();
        auto stale = [this, raw] {
            // Marked before the signal goes out, so a receiver that looks something up at once
            // gets a rebuilt index.
            raw->stale = true;
            emit childChanged(raw->column);
        };
        connect(store, &ListStore::rowsReset, this, stale);
        connect(store, &ListStore::rowsInserted, this, stale);
        connect(store, &ListStore::rowsRemoved, this, stale);
        connect(store, &ListStore::valueChanged, this, stale);
        // A Modify of the child changes what its layout would read.
        connect(list, &ListInstance::propertiesChanged, this, [this] { m_childModified = true; });
        child->list = list;
        child->store = store;
        m_children.emplace(column, std::move(child));
    }
}

// Defaulted here, where Child is a complete type, as the unique_ptr in the map needs to delete it.
DropDownChildren::~DropDownChildren() = default;

bool DropDownChildren::readsChildrenOf(ListInstance& parent) const
{
    if (m_childModified)
        return false;
    const ListDefinition& definition = parent.store()->definition();
    for (const auto& [column, child] : m_children) {
        // The guarded list pointer is tested first, since the store is reached through a plain
        // pointer. Definitions are compared by address: another definition object counts as a
        // change even if its contents are equal.
        if (!child->list || column >= int(definition.columns.size())
            || parent.child(definition.columns[column].name) != child->list.data()
            || &child->store->definition() != &child->layout->definition())
            return false;
    }
    return true;
}

const DropDownChildren::Child* DropDownChildren::child(int column) const
{
    const auto found = m_children.find(column);
    return found == m_children.end() ? nullptr : found->second.get();
}

ListStore* DropDownChildren::store(int column) const
{
    const Child* found = child(column);
    return found ? found->store : nullptr;
}

const ListTableModel* DropDownChildren::model(int column) const
{
    const Child* found = child(column);
    return found ? found->model.get() : nullptr;
}

const ViewLayout* DropDownChildren::layout(int column) const
{
    const Child* found = child(column);
    return found ? found->layout.get() : nullptr;
}

int DropDownChildren::displayCell(int column) const
{
    const Child* found = child(column);
    return found ? found->displayCell : -1;
}

void DropDownChildren::index(const Child& child) const
{
    if (!child.stale)
        return;
    child.rowByData.clear();
    child.rowByDisplay.clear();
    const int rows = child.store->rowCount();
    child.rowByData.reserve(rows);
    // The first row of a value wins, as a search from the top finds it.
    for (int row = rows; row >= 1; --row) {
        // With the same value in rows 2 and 5, row 5 goes in first and row 2 then overwrites it,
        // so the look-up answers 2.
        child.rowByData.insert(cell_text::stored(child.store->item(row, child.dataColumn)), row);
        child.rowByDisplay.insert(child.store->item(row, child.displayColumn).toString(), row);
    }
    child.stale = false;
}

int DropDownChildren::rowOfData(int column, const rt::Value& value) const
{
    const Child* found = child(column);
    if (!found || value.isNull())
        return 0;
    index(*found);
    // The parent's value read as the child's data column, so 1 and 1.00 are one code.
    const ColumnType& type = found->store->definition().columns[found->dataColumn - 1].type;
    // A value the column's type cannot take is looked up as it stands.
    const rt::Value typed = type.coerce(value).value_or(value);
    return found->rowByData.value(cell_text::stored(typed), 0);
}

int DropDownChildren::rowOfDisplay(int column, const QString& text) const
{
    const Child* found = child(column);
    if (!found)
        return 0;
    index(*found);
    return found->rowByDisplay.value(text, 0);
}

// No value tells the caller that the child lacks the value, which differs from a row whose shown
// text is empty.
std::optional<QString> DropDownChildren::display(int column, const rt::Value& value) const
{
    const int row = rowOfData(column, value);
    if (row == 0)
        return std::nullopt;
    return displayText(column, row);
}

// Gives the same stored form that index() uses as key for the data column, while displayText()
// gives the plain text the display index is keyed by.
QString DropDownChildren::dataText(int column, int childRow) const
{
    const Child* found = child(column);
    return found ? cell_text::stored(found->store->item(childRow, found->dataColumn)) : QString();
}

QString DropDownChildren::displayText(int column, int childRow) const
{
    const Child* found = child(column);
    return found ? found->store->item(childRow, found->displayColumn).toString() : QString();
}

} // namespace rt::list

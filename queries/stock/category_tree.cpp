/*
 * Fills the category tree in two stages and turns a chosen item into text. fillCategoryTree builds
 * the caption item and the major categories, and populateCategory adds the minor ones below a
 * single major category. Both keep the category code in the item's data, and an item's depth
 * decides what it stands for.
 */
#include "category_tree.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"

#include <QTreeWidget>

#include <memory>

namespace queries {

namespace {

constexpr int kCodeRole = Qt::UserRole;
constexpr int kLoadedRole = Qt::UserRole + 1;

// Counts the item and its ancestors: null gives 0, the caption item 1, a major category 2, a minor
// one 3.
int levelOf(const QTreeWidgetItem* item)
{
    int level = 0;
    for (; item; item = item->parent())
        ++level;
    return level;
}

// Returns null when the definition cannot be created, so callers test the pointer before reading
// rows.
std::unique_ptr<rt::list::ListStore> retrieved(const QString& definition, const QList<rt::Value>& arguments = {})
{
    QString error;
    std::unique_ptr<rt::list::ListStore> rows = rt::list::ListStore::create(rt::list::programDefinitions(), definition, &error);
    if (rows) {
        rows->setTransaction(&rt::sqlca());
        rows->retrieve(arguments);
    }
    return rows;
}

} // namespace

void fillCategoryTree(QTreeWidget& tree)
{
    tree.clear();
    tree.setHeaderHidden(true);
    auto* root = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("双击选择")});
    root->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    if (const std::unique_ptr<rt::list::ListStore> majors = retrieved(QStringLiteral("d_spdl"))) {
        for (int row = 1; row <= majors->rowCount(); ++row) {
            auto* item = new QTreeWidgetItem(root, QStringList{majors->item(row, u"lbmc").toString()});
            item->setData(0, kCodeRole, majors->item(row, u"lbdm").toString());
            // No children exist yet, so without this policy the item would offer nothing to
            // expand.
            item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        }
    }
    root->setExpanded(true);
}

void populateCategory(QTreeWidgetItem& item)
{
    if (levelOf(&item) != 2 || item.data(0, kLoadedRole).toBool())
        return;
    // Marked before the read, so a second call returns at once even when no minor category was
    // found. Refilling the tree creates new, unmarked items.
    item.setData(0, kLoadedRole, true);
    if (const std::unique_ptr<rt::list::ListStore> minors =
            retrieved(QStringLiteral("d_spxl_sel"), {item.data(0, kCodeRole).toString()})) {
        for (int row = 1; row <= minors->rowCount(); ++row) {
            auto* child = new QTreeWidgetItem(&item, QStringList{minors->item(row, u"lbmc").toString()});
            child->setData(0, kCodeRole, minors->item(row, u"lbdm").toString());
        }
    }
    if (item.childCount() == 0)
        item.setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

CategoryChoice categoryChoice(const QTreeWidgetItem* item)
{
    switch (levelOf(item)) {
    case 2:
        return {item->text(0), false};
    case 3:
        return {item->parent()->text(0) + item->text(0), true};
    default:
        return {};
    }
}

} // namespace queries

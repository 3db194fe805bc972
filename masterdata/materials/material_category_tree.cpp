/*
 * Fills a tree widget with one root and a flat level of material categories below it, each showing
 * its name and carrying its code.
 */
#include "material_category_tree.h"

#include "widgets/picture_library.h"

#include <QIcon>
#include <QTreeWidget>

#include <array>

namespace masterdata {

namespace {

// The tree's picture list; an item names its pictures by their place in it, from 1.
constexpr std::array<const char16_t*, 3> kTreePictures{u"Structure5!", u"Custom038!", u"DataWindow5!"};

QIcon treePicture(int picture, int selectedPicture)
{
    const auto load = [](int place) {
        // Places run from 1 to 3, hence the minus one.
        return rt::pictures::load(QStringView(kTreePictures[size_t(place - 1)]), QSize(16, 16));
    };
    QIcon icon(load(picture));
    icon.addPixmap(load(selectedPicture), QIcon::Selected);
    return icon;
}

} // namespace

QTreeWidgetItem* fillMaterialCategoryTree(QTreeWidget& tree, const std::vector<std::pair<QString, QString>>& categories)
{
    auto* root = new QTreeWidgetItem(&tree, QStringList{kMaterialTreeRoot});
    root->setIcon(0, treePicture(1, 1));
    // The root shows its expand sign even when there are no categories.
    root->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    const QIcon category = treePicture(3, 2);
    for (const auto& [code, name] : categories) {
        auto* item = new QTreeWidgetItem(root, QStringList{name});
        // Readers of the selection get the code from Qt::UserRole in column 0; the root has none.
        item->setData(0, Qt::UserRole, code);
        item->setIcon(0, category);
    }
    tree.expandAll();
    return root;
}

} // namespace masterdata

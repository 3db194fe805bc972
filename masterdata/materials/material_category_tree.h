#pragma once

#include <QString>

#include <utility>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace masterdata {

// The label of the category trees' root; a category of that name acts as the root.
inline const QString kMaterialTreeRoot = QStringLiteral("原料种类");

// Fills `tree` with the root "原料种类" and under it one item per category (code, name), in
// the order given, each carrying its code as item data; the root shows the first picture of
// the tree's list, a category the third and, while selected, the second. Everything below
// the root is expanded. Returns the root.
QTreeWidgetItem* fillMaterialCategoryTree(QTreeWidget& tree, const std::vector<std::pair<QString, QString>>& categories);

} // namespace masterdata

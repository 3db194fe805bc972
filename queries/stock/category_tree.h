#pragma once

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace queries {

// The category tree of the stock windows: the caption item "双击选择" with the major
// categories below it, each major category's minor categories read on its first expansion.
// A choice gives the text the field receives: a major category's name, a major and a minor
// category's names run together, or nothing for the caption item.
struct CategoryChoice {
    QString text;
    bool minor = false;
};

void fillCategoryTree(QTreeWidget& tree);
// The minor categories under a major category, once.
void populateCategory(QTreeWidgetItem& item);
CategoryChoice categoryChoice(const QTreeWidgetItem* item);

} // namespace queries

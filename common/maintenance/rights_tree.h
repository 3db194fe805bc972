#pragma once

#include <QStringList>
#include <QTreeWidget>

#include <functional>

namespace rt {
class MenuItem;
}

namespace common {

// The rights tree of the users-and-rights window: one node per item of a menu (separators
// left out), labelled with the item's caption and holding its name, which is what a right
// stores. Each node shows one of two pictures: granted or not. A right click on a node is
// reported; what it does is the window's.
class RightsTree : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int kGranted = 1;
    static constexpr int kNotGranted = 2;

    explicit RightsTree(QWidget* parent = nullptr);

    // Nodes for the items below `menu`, every one not granted; none for a null menu.
    void build(rt::MenuItem* menu);

    static QString rightName(const QTreeWidgetItem* node);
    static int picture(const QTreeWidgetItem* node);
    static bool isGranted(const QTreeWidgetItem* node) { return picture(node) == kGranted; }
    static void setPicture(QTreeWidgetItem* node, int picture);

    // The first node, depth first, whose right is `name`; null when there is none.
    QTreeWidgetItem* findRight(const QString& name) const;

    // Every node granted exactly when `rights` names it.
    void showRights(const QStringList& rights);
    // Every node granted.
    void grantAll();
    // A right click: a granted node becomes not granted, any other granted; its direct
    // children take its new picture, and its branch opens.
    void toggle(QTreeWidgetItem* node);
    // The rights of the granted nodes, depth first, each node before the nodes below it.
    QStringList grantedRights() const;

signals:
    void rightClicked(QTreeWidgetItem* node);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void addItems(rt::MenuItem& menu, QTreeWidgetItem* parent);
    void forEachNode(const std::function<void(QTreeWidgetItem*)>& visit) const;
};

} // namespace common

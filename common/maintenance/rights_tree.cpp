#include "rights_tree.h"

#include "ui/menu_item.h"

#include <QMouseEvent>
#include <QStyle>

#include <functional>

namespace common {

namespace {

constexpr int kNameRole = Qt::UserRole;
constexpr int kPictureRole = Qt::UserRole + 1;

void visitBelow(QTreeWidgetItem* node, const std::function<void(QTreeWidgetItem*)>& visit)
{
    for (int index = 0; index < node->childCount(); ++index) {
        QTreeWidgetItem* child = node->child(index);
        visit(child);
        visitBelow(child, visit);
    }
}

} // namespace

RightsTree::RightsTree(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    // The right button grants and revokes; it opens no menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void RightsTree::build(rt::MenuItem* menu)
{
    clear();
    if (menu)
        addItems(*menu, invisibleRootItem());
}

void RightsTree::addItems(rt::MenuItem& menu, QTreeWidgetItem* parent)
{
    for (rt::MenuItem* item : menu.items()) {
        // A separator and whatever might hang below it get no node.
        if (item->isSeparator())
            continue;
        QString caption = item->text();
        caption.replace(QLatin1Char('\t'), QLatin1Char(' '));
        auto* node = new QTreeWidgetItem(parent, QStringList{caption.trimmed()});
        node->setData(0, kNameRole, item->name());
        setPicture(node, kNotGranted);
        addItems(*item, node);
    }
}

QString RightsTree::rightName(const QTreeWidgetItem* node)
{
    return node->data(0, kNameRole).toString();
}

int RightsTree::picture(const QTreeWidgetItem* node)
{
    return node->data(0, kPictureRole).toInt();
}

void RightsTree::setPicture(QTreeWidgetItem* node, int picture)
{
    node->setData(0, kPictureRole, picture);
    const QStyle* style = node->treeWidget() ? node->treeWidget()->style() : nullptr;
    if (style)
        node->setIcon(0, style->standardIcon(picture == kGranted ? QStyle::SP_DialogApplyButton
                                                                 : QStyle::SP_DialogCancelButton));
}

void RightsTree::forEachNode(const std::function<void(QTreeWidgetItem*)>& visit) const
{
    visitBelow(invisibleRootItem(), visit);
}

QTreeWidgetItem* RightsTree::findRight(const QString& name) const
{
    QTreeWidgetItem* found = nullptr;
    forEachNode([&](QTreeWidgetItem* node) {
        if (!found && rightName(node) == name)
            found = node;
    });
    return found;
}

void RightsTree::showRights(const QStringList& rights)
{
    forEachNode([&](QTreeWidgetItem* node) {
        setPicture(node, rights.contains(rightName(node)) ? kGranted : kNotGranted);
    });
}

void RightsTree::grantAll()
{
    forEachNode([](QTreeWidgetItem* node) { setPicture(node, kGranted); });
}

void RightsTree::toggle(QTreeWidgetItem* node)
{
    const int turned = isGranted(node) ? kNotGranted : kGranted;
    setPicture(node, turned);
    for (int index = 0; index < node->childCount(); ++index)
        setPicture(node->child(index), turned);
    if (node->childCount() > 0)
        node->setExpanded(true);
}

QStringList RightsTree::grantedRights() const
{
    QStringList granted;
    forEachNode([&](QTreeWidgetItem* node) {
        if (isGranted(node))
            granted.append(rightName(node));
    });
    return granted;
}

void RightsTree::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        if (QTreeWidgetItem* node = itemAt(event->position().toPoint()))
            emit rightClicked(node);
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

} // namespace common

/*
 * Sets up a tree view so that a delegate tints the item under the pointer and the palette keeps
 * the selection colour when the tree is inactive.
 */
#include "tree_item_looks.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace rt::widgets {

namespace {

class ItemUnderPointerDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if ((option.state & QStyle::State_MouseOver) && !(option.state & QStyle::State_Selected)) {
            QColor wash = option.palette.color(QPalette::Highlight);
            wash.setAlpha(64);
            // Painted before the base call, so the icon and text lie on top of the wash.
            painter->fillRect(option.rect, wash);
        }
        QStyledItemDelegate::paint(painter, option, index);
    }
};

} // namespace

void showItemUnderPointerAndKeptSelection(QTreeView& tree)
{
    tree.setMouseTracking(true);
    tree.viewport()->setAttribute(Qt::WA_Hover);
    // The view does not take ownership of a delegate, so the tree is made its parent.
    tree.setItemDelegate(new ItemUnderPointerDelegate(&tree));
    QPalette palette = tree.palette();
    // Copied once from the active colours; a palette set on the tree later needs this call again.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    tree.setPalette(palette);
}

} // namespace rt::widgets

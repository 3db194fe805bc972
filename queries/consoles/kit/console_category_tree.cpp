/*
 * Runs a two-level category tree that drops a chosen name into a line edit. fill() reads the major
 * categories under a single root, and expanding a major reads its minors on first use, with the
 * code stored on the item as the argument. A double-click writes the choice to the box and hides
 * the tree. The text of a chosen minor category is remembered, so that a later search can tell
 * whether the box still holds it.
 */
#include "console_category_tree.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "widgets/picture_library.h"

#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

namespace queries {

namespace {

constexpr int kCode = Qt::UserRole + 1;
constexpr int kLoaded = Qt::UserRole + 2;

// Returns null when the definition cannot be created; the callers then simply add no items.
std::unique_ptr<rt::list::ListStore> categoryStore(const QString& definition)
{
    QString error;
    std::unique_ptr<rt::list::ListStore> store =
        rt::list::ListStore::create(rt::list::programDefinitions(), definition, &error);
    if (store)
        store->setTransaction(&rt::sqlca());
    return store;
}

// Majors show the expand mark before they have children, because their minors are read only on
// expanding.
QTreeWidgetItem* categoryItem(QTreeWidgetItem* parent, const rt::list::ListStore& rows, int row, bool hasChildren)
{
    auto* item = new QTreeWidgetItem(parent, QStringList{rows.item(row, u"lbmc").toString()});
    item->setData(0, kCode, rows.item(row, u"lbdm").toString());
    item->setChildIndicatorPolicy(hasChildren ? QTreeWidgetItem::ShowIndicator
                                              : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    return item;
}

} // namespace

ConsoleCategoryTree::ConsoleCategoryTree(QTreeWidget& tree, QLineEdit& box)
    : QObject(&tree)
    , m_tree(tree)
    , m_box(box)
{
    m_tree.setHeaderHidden(true);
    m_tree.setVisible(false);
    connect(&m_tree, &QTreeWidget::itemExpanded, this, &ConsoleCategoryTree::populate);
    connect(&m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { doubleClicked(item); });
    // The tree tells double-clicks on its items only; one on its empty part chooses no item.
    m_tree.viewport()->installEventFilter(this);
}

bool ConsoleCategoryTree::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree.viewport() && event->type() == QEvent::MouseButtonDblClick
        && !m_tree.itemAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        doubleClicked(nullptr);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Must come before fill(), as pictures are applied while items are created and existing items are
// not updated.
void ConsoleCategoryTree::setPictures(const QStringList& names)
{
    m_pictures = names;
}

// Pictures are numbered from 1. Numbers 1 and 2 need two names in the list; with fewer the item
// gets no icon at all.
void ConsoleCategoryTree::setPicture(QTreeWidgetItem* item, int picture, int selectedPicture) const
{
    if (m_pictures.size() < std::max(picture, selectedPicture))
        return;
    const auto load = [this](int place) { return rt::pictures::load(m_pictures.at(place - 1), QSize(16, 16)); };
    QIcon icon(load(picture));
    icon.addPixmap(load(selectedPicture), QIcon::Selected);
    item->setIcon(0, icon);
}

void ConsoleCategoryTree::fill()
{
    m_tree.clear();
    m_root = new QTreeWidgetItem(&m_tree, QStringList{QStringLiteral("双击选择")});
    m_root->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    setPicture(m_root, 1, 1);
    if (std::unique_ptr<rt::list::ListStore> majors = categoryStore(QStringLiteral("d_spdl"))) {
        majors->retrieve();
        for (int row = 1; row <= majors->rowCount(); ++row)
            setPicture(categoryItem(m_root, *majors, row, true), 1, 2);
    }
    // This also reaches populate(), which returns at once because the root has no parent.
    m_tree.expandItem(m_root);
}

void ConsoleCategoryTree::populate(QTreeWidgetItem* item)
{
    // Only a major category reads its minor ones, and only the first time it opens.
    if (!item || item->parent() != m_root || item->data(0, kLoaded).toBool())
        return;
    // Marked before reading, so a category that yields no rows is not read again until fill()
    // rebuilds the tree.
    item->setData(0, kLoaded, true);
    if (std::unique_ptr<rt::list::ListStore> minors = categoryStore(QStringLiteral("d_spxl_sel"))) {
        minors->retrieve({rt::Value(item->data(0, kCode).toString())});
        for (int row = 1; row <= minors->rowCount(); ++row)
            setPicture(categoryItem(item, *minors, row, false), 2, 2);
    }
    if (item->childCount() == 0)
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

// The root or a null item empties the box, and a major gives its own name. A minor gives both
// names joined without a space, so "A" over "B" becomes "AB", and only this case sets m_minorText.
void ConsoleCategoryTree::doubleClicked(QTreeWidgetItem* item)
{
    QString text;
    m_minorText.clear();
    if (item && item != m_root) {
        text = item->text(0);
        if (item->parent() && item->parent() != m_root) {
            text = item->parent()->text(0) + text;
            m_minorText = text;
        }
    }
    m_box.setText(text);
    m_tree.setVisible(false);
}

void ConsoleCategoryTree::toggle()
{
    if (!m_tree.isVisible()) {
        m_tree.setVisible(true);
        m_tree.raise();
        return;
    }
    // Closing by the button counts as choosing nothing, so it also clears the box and the
    // remembered minor category.
    doubleClicked(nullptr);
}

// Compares the text itself, so editing the box after the choice makes this false.
bool ConsoleCategoryTree::boxHoldsMinorCategory() const
{
    return !m_minorText.isEmpty() && m_box.text() == m_minorText;
}

} // namespace queries

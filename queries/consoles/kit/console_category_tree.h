#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace queries {

// The category tree of a query console and of the stock windows: the root "双击选择", the major
// categories under it, the minor ones of a major category read at its first expansion. A
// double-click writes the chosen category into the category box (a minor one after its major
// one's name, without a separator), the root or the tree's empty part empties it, and the tree
// hides. The tree remembers what it wrote: while the box still holds a minor category's text,
// the search compares the joined names.
class ConsoleCategoryTree : public QObject {
    Q_OBJECT

public:
    ConsoleCategoryTree(QTreeWidget& tree, QLineEdit& box);

    // The tree's picture list, by place from 1: the root shows picture 1, a major category 1 (2 when
    // selected), a minor one 2. A tree without a list draws no pictures. Given before fill().
    void setPictures(const QStringList& names);
    // Reads the major categories once; the root is expanded and the tree stays hidden.
    void fill();
    void doubleClicked(QTreeWidgetItem* item);
    // cb_9: shows a hidden tree; hides a shown one and empties the box.
    void toggle();
    // True while the box holds the text of the minor category last chosen in the tree.
    bool boxHoldsMinorCategory() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void populate(QTreeWidgetItem* item);
    void setPicture(QTreeWidgetItem* item, int picture, int selectedPicture) const;

    QTreeWidget& m_tree;
    QLineEdit& m_box;
    QTreeWidgetItem* m_root = nullptr;
    QString m_minorText;
    QStringList m_pictures;
};

} // namespace queries

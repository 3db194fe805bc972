// A tree shows the item under the pointer on a wash of the selection colour, and the selected
// item in the selection colour while another control has the focus.
#include "active_window.h"

#include "widgets/tree_item_looks.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8
        && std::abs(a.blue() - b.blue()) <= 8;
}

class TreeItemLooks : public ::testing::Test {
protected:
    TreeItemLooks()
    {
        auto* layout = new QVBoxLayout(&window);
        tree = new QTreeWidget;
        tree->setHeaderHidden(true);
        for (const char* label : {"原料种类", "钢材", "水泥"})
            tree->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromUtf8(label)}));
        layout->addWidget(tree);
        window.resize(300, 300);
        rt::widgets::showItemUnderPointerAndKeptSelection(*tree);
    }
    // The ground of item `row`, at its right end where no text stands.
    QColor groundOf(int row) const
    {
        const QRect place = tree->visualItemRect(tree->topLevelItem(row));
        return tree->viewport()->grab().toImage().pixelColor(place.right() - 3, place.center().y());
    }
    QPoint centreOf(int row) const { return tree->visualItemRect(tree->topLevelItem(row)).center(); }

    QWidget window;
    QTreeWidget* tree = nullptr;
    QLineEdit other;      // a window of its own, as an entry dialog the tree's window opens
};

TEST_F(TreeItemLooks, TheItemUnderThePointerStandsOutWithoutBeingChosen)
{
    ASSERT_TRUE(showActive(window));
    const QColor plain = groundOf(1);
    QTest::mouseMove(tree->viewport(), centreOf(1));
    QApplication::processEvents();
    EXPECT_NE(groundOf(1), plain) << "the item under the pointer looks as the others";
    EXPECT_EQ(groundOf(2), plain);
    EXPECT_NE(tree->currentItem(), tree->topLevelItem(1)) << "the pointer chose the item";
    EXPECT_TRUE(tree->selectedItems().isEmpty()) << "the pointer chose an item";
    QTest::mouseMove(tree->viewport(), centreOf(2));
    QApplication::processEvents();
    EXPECT_EQ(groundOf(1), plain);
    EXPECT_NE(groundOf(2), plain);
}

TEST_F(TreeItemLooks, TheSelectionStaysInItsColourWhenTheFocusLeaves)
{
    ASSERT_TRUE(showActive(window));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centreOf(1));
    QTest::mouseMove(tree->viewport(), centreOf(2));
    ASSERT_EQ(tree->currentItem(), tree->topLevelItem(1));
    const QColor selected = groundOf(1);
    ASSERT_TRUE(showActive(other));
    ASSERT_FALSE(tree->hasFocus());
    EXPECT_TRUE(near(groundOf(1), selected)) << groundOf(1).name().toStdString();
    EXPECT_TRUE(near(groundOf(1), tree->palette().color(QPalette::Active, QPalette::Highlight)));
}

} // namespace

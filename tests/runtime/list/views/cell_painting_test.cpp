// A grid's cells drawn from the texts it keeps and with their plain panels filled directly
// look as the style draws them: right-aligned amounts, elided, CJK and mixed texts, a cell on
// a colour of its own, the current cell, and the same again when drawn from what was kept.
#include "sales_lists.h"

#include "list/views/grid_view.h"

#include <QImage>
#include <QStyledItemDelegate>
#include <QTest>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

class CellPainting : public SalesLists {
protected:
    void SetUp() override
    {
        list = std::make_unique<ListControl>(QStringLiteral("dw_painted"), UnitRect{0, 0, 2000, 1000});
        ASSERT_EQ(list->setDataObject(db.library(), QStringLiteral("d_views_painted")), 1);
        list->resize(700, 300);
        list->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    }

    QImage cells() const
    {
        QWidget* viewport = list->gridView()->viewport();
        viewport->repaint();
        return viewport->grab().toImage();
    }

    // The cells as the style draws every item, text and all.
    QImage cellsByTheStyle() const
    {
        GridView* view = list->gridView();
        QAbstractItemDelegate* own = view->itemDelegate();
        QStyledItemDelegate plain;
        view->setItemDelegate(&plain);
        const QImage image = cells();
        view->setItemDelegate(own);
        return image;
    }

    std::unique_ptr<ListControl> list;
};

TEST_F(CellPainting, CellsLookAsTheStyleDrawsThemAndAgainFromWhatWasKept)
{
    for (const int current : {1, 2}) {
        EXPECT_EQ(list->setRow(current), 1);
        const QImage expected = cellsByTheStyle();
        EXPECT_TRUE(cells() == expected) << "current row " << current;
        EXPECT_TRUE(cells() == expected) << "current row " << current << ", drawn again";
    }
}

} // namespace
} // namespace rt::list::test

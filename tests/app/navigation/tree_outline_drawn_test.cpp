// The outline of a tree with deeper rows as the operator sees it: the rows drawn at the heights
// their tree gives them, hidden rows taking no room, after creation and after clicks.
#include "app/navigation/uo_saptree.h"

#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/testing/ui_test_scope.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace app {
namespace {

// d_dir_tree's columns and layout over rows of three levels: 基础信息 holds 往来单位 (stored
// collapsed, with a child of its own) and 商品; then two rows at level 1.
constexpr const char* kDeepTree = R"list(
[list]
style = tabular
units = pixels
sort = xh A
color = 15659249

[columns]
move             char(1)
xh               number
windowname       char(100)
name             char(55)   displayonly
bmpname          char(12)
selectedbmpname  char(12)
selected         number
open             number
children         number
siblings         number
level            number

[computed]
compute_1  char(20)  = if(isnull(move), 'pic\hg.jpg', if(move = '', 'pic\zc.jpg', 'pic\jr.jpg'))
pict       char(12)  = if(isnull(move), bmpname, selectedbmpname)

[rows]
xh=1 windowname=""  name="      基础信息" bmpname=pic\t_1.gif  selectedbmpname=pic\t.gif  open=1 children=1 level=1
xh=2 windowname=""  name="      往来单位" bmpname=pic\t2_1.gif selectedbmpname=pic\t2.gif open=0 children=1 level=2
xh=3 windowname=""  name="      客户"     bmpname=pic\t3_1.gif selectedbmpname=pic\t3.gif open=0 children=0 level=3
xh=4 windowname=""  name="      商品"     bmpname=pic\t4_1.gif selectedbmpname=pic\t4.gif open=1 children=0 level=2
xh=5 windowname=""  name="      采购管理" bmpname=pic\t5_1.gif selectedbmpname=pic\t5.gif open=1 children=0 level=1
xh=6 windowname=""  name="      销售管理" bmpname=pic\t6_1.gif selectedbmpname=pic\t6.gif open=1 children=0 level=1

[bands]
detail  height=36

[layout]
t_1        text  x=11 y=4 width=194 height=22 text="" visible="0\tif(level <> 1, 1, 0)" background.color="15135733\tif(getrow() = currentrow() and children = 0, rgb(255,207,49), rgb(245,243,230))"
compute_1  x=1 y=0 picture=yes visible="1\tif(level = 1, 1, 0)" width="185\tif(isnull(move), 185, 184)" height="35\tif(isnull(move), 35, 34)"
name       x="29\t(level - 1) * 20 + 29" y=9 width=160 height=21 font.face="宋体" font.height=-10 font.charset=134 background.mode=transparent color="0\tif(isnull(move), rgb(0,0,0), rgb(0,0,255))"
pict       x="25\tif(level > 1, level * 25, 25)" y=4 width=25 height=25 picture=yes background.color=16777215
)list";

// Where each row is drawn: the top and height of its band, read from where its icon stands
// (4 pixels below the band's top) and where its objects are cut off; {-1, 0} for a row not
// drawn.
using Drawn = std::vector<std::pair<int, int>>;

class DrawnOutline : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("d_dir_tree_deep.list")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kDeepTree);
        file.close();
        rt::list::programDefinitions().addFolder(folder.path());
    }
    void SetUp() override
    {
        tree = std::make_unique<uo_saptree>(QStringLiteral("dw_3"), rt::UnitRect{0, 0, 887, 1760},
                                            QStringLiteral("d_dir_tree_deep"));
        ASSERT_EQ(tree->store()->rowCount(), 6);
        tree->resize(240, 400);
        tree->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tree.get()));
    }

    // From the top of the first row.
    Drawn drawn() const
    {
        Drawn rows;
        const int origin = tree->objectRect(1, u"pict").top();
        for (int row = 1; row <= tree->store()->rowCount(); ++row) {
            const QRect icon = tree->objectRect(row, u"pict");
            if (icon.isEmpty()) {
                rows.push_back({-1, 0});
                continue;
            }
            const int top = icon.top() - origin;
            const QRect background = tree->objectRect(row, u"compute_1");
            const QRect caption = tree->objectRect(row, u"name");
            // The band ends where the lowest of its objects is cut off.
            const int bottom = std::max({icon.bottom(), background.isEmpty() ? 0 : background.bottom(), caption.bottom()});
            rows.push_back({top, bottom + 1 - icon.top() + 4});
        }
        return rows;
    }
    // A real press and release on a row's icon, which only turns the row's outline.
    void clickIcon(int row)
    {
        const QRect icon = tree->objectRect(row, u"pict");
        ASSERT_FALSE(icon.isEmpty()) << row;
        QWidget* widget = tree->childAt(icon.center());
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->mapFrom(tree.get(), icon.center()));
    }

    rt::testing::UiTestScope ui;
    std::unique_ptr<uo_saptree> tree;
};

TEST_F(DrawnOutline, RowsAreDrawnAtTheHeightsTheirTreeGivesThem)
{
    // A level-1 row draws its 36-pixel band (its background is 35 high, the caption ends at
    // 30); a child is 25 high, its caption cut off at the band's end.
    const int hidden = -1;
    struct Step {
        const char* what;
        int clickedRow;
        Drawn rows;
    };
    const std::vector<Step> steps = {
        {"at creation the stored collapsed child hides its own", 0,
         {{0, 35}, {36, 25}, {hidden, 0}, {61, 25}, {86, 35}, {122, 35}}},
        {"collapsing 基础信息 hides its subtree", 1,
         {{0, 35}, {hidden, 0}, {hidden, 0}, {hidden, 0}, {36, 35}, {72, 35}}},
        {"expanding it shows its direct children only", 1,
         {{0, 35}, {36, 25}, {hidden, 0}, {61, 25}, {86, 35}, {122, 35}}},
        {"expanding 往来单位 shows its child", 2,
         {{0, 35}, {36, 25}, {61, 25}, {86, 25}, {111, 35}, {147, 35}}},
        {"a row at level 1 without children changes nothing", 5,
         {{0, 35}, {36, 25}, {61, 25}, {86, 25}, {111, 35}, {147, 35}}},
    };
    for (const Step& step : steps) {
        if (step.clickedRow > 0)
            clickIcon(step.clickedRow);
        EXPECT_EQ(drawn(), step.rows) << step.what;
    }
}

TEST_F(DrawnOutline, APressOnARowBelowHiddenRowsReachesThatRow)
{
    clickIcon(1);
    // 采购管理 now stands right below 基础信息, where 往来单位 stood.
    EXPECT_EQ(tree->objectRect(5, u"pict").top() - tree->objectRect(1, u"pict").top(), 36);
    clickIcon(5);
    EXPECT_EQ(tree->store()->item(5, u"open").toInteger(), 0);
    EXPECT_EQ(tree->store()->item(2, u"open").toInteger(), 0);
}

} // namespace
} // namespace app

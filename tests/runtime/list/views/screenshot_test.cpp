#include "sales_lists.h"

#include "picture_checks.h"

#include "list/store/list_store.h"
#include "ui/window_widget.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QImage>
#include <QPixmap>


#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

using Screenshots = SalesLists;

// Renders the sales header form and line grid, and the navigation list (tabular); with VIEWS_SCREENSHOT_DIR set it keeps the
// pictures there for a look by eye.
TEST_F(Screenshots, TheFormAndTheGridRender)
{
    activate();
    lines->setRowFocusIndicator(ListControl::FocusIndicator::Hand);
    ASSERT_EQ(lines->setRow(2), 1);
    // The quantity of line 2 in its editor, as while typing.
    lines->setFocus();
    ASSERT_EQ(lines->setColumn(u"sl"), 1);
    const QImage grid = lines->grab().toImage();
    const QImage form = header->grab().toImage();
    const QImage whole = window->widget()->window()->grab().toImage();
    ListControl tree(QStringLiteral("dw_tree"), {0, 0, 900, 1500});
    ASSERT_EQ(tree.setDataObject(db.library(), QStringLiteral("d_dir_tree")), 1);
    const QImage tabular = tree.grab().toImage();
    // Each picture is its control as grabbed, with the document's figures drawn where the list
    // places them: the number on the form, the lines' prices and quantities in the grid.
    const qreal ratio = lines->devicePixelRatioF();
    const auto cell = [ratio](const ListControl& list, int row, QStringView name) {
        const QRect area = list.objectRect(row, name);
        return QRect(area.topLeft() * ratio, area.size() * ratio);
    };
    EXPECT_EQ(grid.size(), lines->size() * ratio);
    EXPECT_EQ(form.size(), header->size() * ratio);
    EXPECT_EQ(tabular.size(), tree.size() * ratio);
    EXPECT_EQ(header->store()->rowCount(), 1);
    EXPECT_EQ(lines->store()->rowCount(), 3);
    EXPECT_GE(::test::inkIn(form, cell(*header, 1, u"djhm")), 40);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_GE(::test::inkIn(grid, cell(*lines, row, u"zkdj")), 40) << row;
        EXPECT_GT(::test::inkIn(grid, cell(*lines, row, u"sl")), 0) << row;   // a single digit
    }
    EXPECT_GT(::test::inkIn(tabular, tabular.rect()), 1000);   // the tree's headings
    const QString folder = qEnvironmentVariable("VIEWS_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    grid.save(folder + QStringLiteral("/views_grid.png"));
    form.save(folder + QStringLiteral("/views_form.png"));
    whole.save(folder + QStringLiteral("/views_window.png"));
    tabular.save(folder + QStringLiteral("/views_tabular.png"));
    // On a display, also what the screen shows.
    QApplication::processEvents();
    QWidget* shown = window->widget()->window();
    const QImage onScreen = shown->screen()->grabWindow(shown->winId()).toImage();
    if (!onScreen.isNull())
        onScreen.save(folder + QStringLiteral("/views_screen.png"));
}

} // namespace
} // namespace rt::list::test

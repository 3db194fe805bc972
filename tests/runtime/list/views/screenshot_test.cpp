#include "sales_lists.h"

#include "ui/window_widget.h"

#include <QDir>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

using Screenshots = SalesLists;

// Renders the sales header form and line grid; with VIEWS_SCREENSHOT_DIR set it keeps the
// pictures there for a look by eye.
TEST_F(Screenshots, TheFormAndTheGridRender)
{
    activate();
    lines->setRowFocusIndicator(ListControl::FocusIndicator::Hand);
    ASSERT_EQ(lines->setRow(2), 1);
    const QImage grid = lines->grab().toImage();
    const QImage form = header->grab().toImage();
    const QImage whole = window->widget()->window()->grab().toImage();
    EXPECT_FALSE(grid.isNull());
    EXPECT_FALSE(form.isNull());
    const QString folder = qEnvironmentVariable("VIEWS_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    grid.save(folder + QStringLiteral("/views_grid.png"));
    form.save(folder + QStringLiteral("/views_form.png"));
    whole.save(folder + QStringLiteral("/views_window.png"));
}

} // namespace
} // namespace rt::list::test

// Renders the product list with a few products, its entry dialog in add mode, the category
// window and the origins; with PRODUCTS_SCREENSHOT_DIR set it keeps the pictures there for a
// look by eye.
#include "product_fixture.h"

#include "picture_checks.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <map>

namespace {

using ProductScreenshots = ProductFixture;

// Takes the whole top-level widget around the window's own one, the same widget `expectDrawn` is
// handed below, so picture and widget agree in extent.
QImage shot(rt::Window& w)
{
    // Events queued by opening or resizing run first, so the picture shows their outcome.
    QApplication::processEvents();
    return w.widget()->window()->grab().toImage();
}

TEST_F(ProductScreenshots, TheListTheDialogAndTheCodeListsRender)
{
    seedCategories();
    exec(QStringLiteral("INSERT INTO cd (cdmc, bz) VALUES ('深圳', '广东'), ('天津', '')"));
    // Each product has major category 01 or 02; the list leaves out a product whose category is
    // not stored, and the count of 3 below would fail.
    exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, xh, gg, dw, cd, orderno, spdl, spxl, zbm, zjm, kcsx, kcxx, yssj1, yssj2,"
                        " ghxx, bz) VALUES"
                        " ('M101001001', '直板手机', 'A100', '黑色', '台', '深圳', 'M1', '01', '001', '001', 'ZBSJ', 50, 5,"
                        " 1299, 980.5, '华强厂直供', '热销'),"
                        " ('M101002001', '翻盖手机', 'F200', '银色', '台', '天津', 'M1', '01', '002', '001', 'FGSJ', 20, 2,"
                        " 899, 650, '', ''),"
                        " ('zzsys02001001', '蓝牙耳机', 'E1', '', '个', '深圳', 'zzsys', '02', '001', '001', 'LYEJ', 0, 0,"
                        " 99, 45, '', '')"));
    // Keyed by the name that later becomes the file name, so a repeated key would replace a
    // picture.
    std::map<QString, QImage> shots;
    ASSERT_EQ(rt::open(QStringLiteral("w_spxx")), 1);
    rt::Window* products = rt::findWindow(QStringLiteral("w_spxx"));
    products->setWindowState(rt::WindowState::Normal);
    products->setSize(3973, 2132);
    shots[QStringLiteral("w_spxx")] = shot(*products);

    // Set before the click, because the dialog opens and is worked while `click` runs. The handler
    // leaves through cb_2 without saving, so the list keeps its three rows.
    ui.modal.whenOpened(QStringLiteral("w_spxxlr"), [&](rt::Window& w) {
        shots[QStringLiteral("w_spxxlr_add")] = shot(w);
        click(w, "cb_2");
    });
    click(*products, "cb_1");
    ui.modal.whenOpened(QStringLiteral("w_sel_splbsz"), [&](rt::Window& w) {
        shots[QStringLiteral("w_sel_splbsz")] = shot(w);
        click(w, "cb_12");
    });
    rt::open(QStringLiteral("w_sel_splbsz"));
    ASSERT_EQ(rt::open(QStringLiteral("w_cd")), 1);
    shots[QStringLiteral("w_cd")] = shot(*rt::findWindow(QStringLiteral("w_cd")));

    // A handler that never ran leaves its picture out, for example 3 instead of 4, and the test
    // stops here.
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(products->control<rt::list::ListControl>(QStringLiteral("dw_khxx"))->store()->rowCount(), 3);
    // This check needs the live widget, so it covers the two windows still open; the closed
    // dialogs get just the ink count below.
    test::expectDrawn(shots[QStringLiteral("w_spxx")], *products->widget()->window(), {"dw_khxx"});
    rt::Window& origins = *rt::findWindow(QStringLiteral("w_cd"));
    EXPECT_EQ(origins.control<rt::list::ListControl>(QStringLiteral("dw_1"))->store()->rowCount(), 2);
    test::expectDrawn(shots[QStringLiteral("w_cd")], *origins.widget()->window(), {"dw_1"});
    for (const auto& [name, image] : shots)
        EXPECT_GT(test::inkIn(image, image.rect()), 1000) << name.toStdString();
    const QString folder = qEnvironmentVariable("PRODUCTS_SCREENSHOT_DIR");
    // Leaving only now lets every check run without a folder too.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    for (const auto& [name, image] : shots)
        image.save(folder + u'/' + name + QStringLiteral(".png"));
}

} // namespace

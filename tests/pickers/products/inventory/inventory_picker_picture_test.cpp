// The stock count's picker renders its tree, list, boxes and stock panel; with
// DOCUMENTS_SCREENSHOT_DIR set the picture is kept for a look by eye.
#include "inventory_picker_fixture.h"

#include "ui/window_widget.h"

#include <QApplication>
#include <QDir>
#include <QImage>

namespace {

class InventoryPickerPicture : public test::InventoryPickerFixture {};

TEST_F(InventoryPickerPicture, TheCountsPickerRendersWithItsTreeAndStock)
{
    auto& host = openAs<documents::stock_count::w_ysd_cktz>("w_ysd_cktz");
    pickFrom(host, "w_sel_cpxx_kcpd", [&](rt::Window& w) {
        tick(w, QStringLiteral("B"));
        list(w).setRow(rowOf(w, QStringLiteral("A")));
        w.widget()->window()->show();
        QApplication::processEvents();
        const QImage picture = w.widget()->window()->grab().toImage();
        EXPECT_FALSE(picture.isNull());
        EXPECT_EQ(shown(w, "spxx_spmc", "dw_2").isEmpty(), false);
        const QString folder = qEnvironmentVariable("DOCUMENTS_SCREENSHOT_DIR");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            picture.save(folder + QStringLiteral("/w_sel_cpxx_kcpd.png"));
    });
}

} // namespace

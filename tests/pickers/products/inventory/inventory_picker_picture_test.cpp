// The three inventory pickers render over their hosts: the boxes, the list with its ticks, the
// stock panel, and the count's tree; with DOCUMENTS_SCREENSHOT_DIR set the pictures are kept
// for a look by eye.
#include "inventory_picker_fixture.h"

#include "ui/window_widget.h"

#include <QApplication>
#include <QDir>
#include <QImage>

namespace {

class InventoryPickerPicture : public test::InventoryPickerFixture {};

TEST_F(InventoryPickerPicture, EachPickerRendersWithItsStockPanel)
{
    const std::pair<const char*, const char*> pickers[] = {
        {"w_cprk", "w_sel_cpxx_cprkd"}, {"w_ysd_cktz", "w_sel_cpxx_kcpd"}, {"w_ylly", "w_sel_cpxx_lyd"}};
    for (const auto& [host, picker] : pickers) {
        auto& opener = open(QString::fromLatin1(host));
        pickFrom(opener, picker, [&](rt::Window& w) {
            tick(w, QStringLiteral("B"));
            EXPECT_EQ(list(w).setRow(rowOf(w, QStringLiteral("A"))), 1);
            w.widget()->window()->show();
            QApplication::processEvents();
            const QImage picture = w.widget()->window()->grab().toImage();
            EXPECT_FALSE(picture.isNull()) << picker;
            EXPECT_EQ(shown(w, "spdm", "dw_2"), QStringLiteral("A,A")) << picker;
            const QString folder = qEnvironmentVariable("DOCUMENTS_SCREENSHOT_DIR");
            if (!folder.isEmpty() && QDir().mkpath(folder))
                picture.save(folder + QStringLiteral("/%1.png").arg(QString::fromLatin1(picker)));
        });
    }
}

} // namespace

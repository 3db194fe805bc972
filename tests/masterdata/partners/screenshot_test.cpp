// Renders the partner entry dialog in add mode, the partner picker and the partner list with a
// few partners;
// with PARTNERS_SCREENSHOT_DIR set it keeps the pictures there for a look by eye.
#include "partner_database.h"

#include "picture_checks.h"

#include "common/records/entry_dialog_protocol.h"

#include "ui/window.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

using PartnerScreenshots = PartnerDatabase;

// Opens three partner windows over two stored partners, takes a picture of each and checks that
// something was drawn. The entry dialog and the picker are pictured in callbacks that run while
// they are open; the list is opened with a plain call and pictured afterwards. The pictures are
// written to disk only when the environment variable names a folder.
QImage shot(rt::Window& w)
{
    // Events still queued from opening the window are handled first, so the picture shows its
    // settled state.
    QApplication::processEvents();
    return w.widget()->window()->grab().toImage();
}

TEST_F(PartnerScreenshots, TheEntryDialogThePickerAndTheListRender)
{
    exec(QStringLiteral("INSERT INTO hydm (hydm, hymc) VALUES ('001', '通信');"
                        "INSERT INTO yhda (orderno, unit, khxz, hydm, address, phone, deputy, zjm) VALUES "
                        "('0001', '华南通信器材有限公司', '客户', '001', '广州市天河路 1 号', '020-5550001', '张三', 'HNTX'),"
                        "('0002', '北方手机批发部', '供应商', '001', '北京市海淀区', '010-5550002', '李四', 'BFSJ');"));
    // Filled by the callbacks below through references. A window that never opens leaves its
    // picture null, which the isNull checks report.
    QImage dialog;
    QImage picker;
    ui.modal.whenOpened(QStringLiteral("w_khxxlr"), [&](rt::Window& w) {
        dialog = shot(w);
        w.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
    });
    common::openEntryDialog(QStringLiteral("w_khxxlr"), common::addRequest());
    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [&](rt::Window& w) {
        picker = shot(w);
        w.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
    });
    rt::open(QStringLiteral("w_sel_khxx"));
    ASSERT_EQ(rt::open(QStringLiteral("w_khxx")), 1);
    const QImage list = shot(*rt::findWindow(QStringLiteral("w_khxx")));
    rt::Window* partners = rt::findWindow(QStringLiteral("w_khxx"));
    ASSERT_NE(partners, nullptr);
    EXPECT_EQ(rows(*partners, "dw_khxx").rowCount(), 2);
    test::expectDrawn(list, *partners->widget()->window(), {"dw_khxx"});
    EXPECT_FALSE(dialog.isNull());
    EXPECT_FALSE(picker.isNull());
    EXPECT_GT(test::inkIn(dialog, dialog.rect()), 1000);
    EXPECT_GT(test::inkIn(picker, picker.rect()), 1000);
    const QString folder = qEnvironmentVariable("PARTNERS_SCREENSHOT_DIR");
    // The checks above have already run, so a run without the variable tests just as much and
    // leaves no files behind.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    dialog.save(folder + QStringLiteral("/w_khxxlr_add.png"));
    picker.save(folder + QStringLiteral("/w_sel_khxx.png"));
    list.save(folder + QStringLiteral("/w_khxx.png"));
}

} // namespace

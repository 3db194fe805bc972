// Renders the contract list, a contract in form one with a buyer, clauses and three lines,
// a stored contract's print, the service list, both service forms and a stored record's print; with RECORDS_SCREENSHOT_DIR set it keeps the
// pictures there for a look by eye.
#include "record_windows_fixture.h"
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

#include <initializer_list>

#include <map>

namespace {

using RecordScreenshots = RecordWindowsFixture;

// The window as grabbed, expected to show text or lines inside each of `controls`.
QImage shot(rt::Window& w, std::initializer_list<const char*> controls)
{
    // Pending layout and paint events are delivered first, so that the grab doesn't catch a
    // half-built window.
    QApplication::processEvents();
    const QImage picture = w.widget()->window()->grab().toImage();
    test::expectDrawn(picture, *w.widget()->window(), controls);
    return picture;
}

// A print preview as grabbed, expected to show a printed page's text.
QImage previewShot(rt::Window& preview)
{
    // No controls are named for a preview; the ink over the whole picture is measured instead, so
    // a blank page fails.
    const QImage picture = shot(preview, {});
    EXPECT_GT(test::inkIn(picture, picture.rect()), 1000);
    return picture;
}

TEST_F(RecordScreenshots, TheContractAndServiceWindowsRender)
{
    seedPartnersAndProducts();
    exec(QStringLiteral("INSERT INTO jdht (htno, qdsj, xf, xfdz, xfdh, htlx) VALUES"
                        " ('HT20240301001', '2024-03-01', '远方商行', '北街2号', '5550001', 1)"));
    exec(QStringLiteral("INSERT INTO htsp (htno, spdm, dw, sl, dj, zje) VALUES ('HT20240301001', 'A1', '台', 2, 12.5, 25),"
                        " ('HT20240301001', 'B2', '副', 3, 3, 9)"));
    exec(QStringLiteral("INSERT INTO fwjl (djhm, rq, lb, orderno, dz, dh, lxr, cpdm) VALUES"
                        " ('FW20240301001', '2024-03-01', 0, 'P1', '北街2号', '5550001', '王', 'A1')"));
    // Keyed by picture name. A callback that never runs leaves its name out, and a repeated name
    // would replace a picture, so the size check at the end notices both.
    std::map<QString, QImage> shots;
    rt::Window& contracts = openWindow(QStringLiteral("w_htxx"));
    shots[QStringLiteral("w_htxx")] = shot(contracts, {"dw_khxx", "cb_1"});

    // Each callback is registered before the click that opens its window, because that click
    // returns only after the modal window has closed.
    ui.modal.whenOpened(QStringLiteral("w_htxxlr"), [&](rt::Window& w) {
        rt::list::ListControl& header = list(w, "dw_1");
        // The picker is modal too, so its answer has to be waiting before the form button is
        // pressed.
        answerPicker(QStringLiteral("w_sel_khxx"), QStringLiteral("P1"));
        pressFormButton(header, "b_1");
        EXPECT_EQ(header.setText(1, u"jhdd", QStringLiteral("需方仓库自提")), 1);
        EXPECT_EQ(header.setText(1, u"fyfd", QStringLiteral("汽车运输，费用供方负担")), 1);
        EXPECT_EQ(header.setText(1, u"jsfs", QStringLiteral("货到付款")), 1);
        EXPECT_EQ(header.setText(1, u"sh", QStringLiteral("无")), 1);
        // A1 comes twice on purpose: the same product may stand on two lines, and the count of 3
        // below shows they aren't merged.
        for (const char* code : {"A1", "B2", "A1"}) {
            click(w, "cb_3");
            rt::list::ListControl& lines = list(w, "dw_2");
            // cb_3 has just appended a line, so the row count is the new line's row number. The
            // quantities become 2, 3 and 4.
            const int row = lines.store()->rowCount();
            answerPicker(QStringLiteral("w_sel_cpxx_1"), QString::fromLatin1(code));
            doubleClickCell(lines, row, QStringLiteral("htsp_spdm"));
            EXPECT_EQ(lines.setText(row, u"htsp_sl", QStringLiteral("%1").arg(row + 1)), 1);
        }
        shots[QStringLiteral("w_htxxlr")] = shot(w, {"dw_1", "dw_2", "cb_3"});
        EXPECT_EQ(list(w, "dw_2").store()->rowCount(), 3);
        click(w, "cb_2");
    });
    click(contracts, "cb_1");
    // The same window name gets a second callback, this time for the stored contract. The
    // preview's callback is nested in it, as the preview opens from within the entry window.
    ui.modal.whenOpened(QStringLiteral("w_htxxlr"), [&](rt::Window& w) {
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& preview) {
            // Enlarged before the grab, so that more of the page lies inside the picture.
            preview.setSize(3600, 2600);
            shots[QStringLiteral("w_preview_contract")] = previewShot(preview);
            // Closing the preview lets the cb_5 click return, after which cb_2 can be pressed in
            // the entry window.
            rt::close(&preview);
        });
        click(w, "cb_5");
        click(w, "cb_2");
    });
    // cb_3 works on the current row, so the contract is selected first.
    EXPECT_EQ(list(contracts, "dw_khxx").setRow(1), 1);
    click(contracts, "cb_3");

    rt::Window& service = openWindow(QStringLiteral("w_shfw"));
    shots[QStringLiteral("w_shfw")] = shot(service, {"dw_1", "cb_1"});
    ui.modal.whenOpened(QStringLiteral("w_shfwlr"), [&](rt::Window& w) {
        // A stored record keeps its kind: both kind buttons show greyed.
        shots[QStringLiteral("w_shfwlr_1")] = shot(w, {"dw_1", "cb_1", "cb_4", "cb_2"});
        EXPECT_FALSE(w.control<QWidget>(QStringLiteral("rb_1"))->isEnabled());
        EXPECT_FALSE(w.control<QWidget>(QStringLiteral("rb_2"))->isEnabled());
        // Service records print from cb_4, where contracts use cb_5.
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& preview) {
            preview.setSize(3600, 2600);
            shots[QStringLiteral("w_preview_service")] = previewShot(preview);
            rt::close(&preview);
        });
        click(w, "cb_4");
        click(w, "cb_2");
    });
    click(service, "cb_3");
    ui.modal.whenOpened(QStringLiteral("w_shfwlr"), [&](rt::Window& w) {
        // On a new record the kind can still be chosen; rb_2 brings up the second form for the
        // picture.
        click(w, "rb_2");
        shots[QStringLiteral("w_shfwlr_2")] = shot(w, {"rb_1", "rb_2", "dw_1", "cb_1"});
        click(w, "cb_2");
    });
    click(service, "cb_1");

    // Seven names: both lists, the contract entry, two service forms and two previews.
    ASSERT_EQ(shots.size(), 7u);
    // Without the variable the test ends here, with the drawing checks already done and nothing
    // written to disk.
    const QString folder = qEnvironmentVariable("RECORDS_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    for (const auto& [name, image] : shots)
        image.save(folder + u'/' + name + QStringLiteral(".png"));
}

} // namespace

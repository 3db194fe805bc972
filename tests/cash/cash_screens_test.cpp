// The payment dialog over its list, and its voucher: every control of the dialog lies inside
// it; each entry dialog shows its whole form. With CASH_SCREENSHOT_DIR set, the screens are
// also kept as pictures there.
#include "cash_fixture.h"

#include "tests/documents/support/document_printing.h"

#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"

#include "list/def/list_definition.h"
#include "list/store/list_store.h"
#include "widgets/command_button.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QDir>
#include <QImage>

#include <utility>
#include <vector>

namespace {

using documents::cash::CashEntryDialog;

// Opens the entry dialogs through their lists, measures where the controls and form fields stand,
// and grabs pictures of what is shown. The first test follows one stored payment from the list
// through its dialog to the voucher preview; the second runs the same layout checks over a new
// entry of each kind. Both hand their widgets to one helper, which always grabs the picture and
// fails on an empty one, but writes a file only when the environment names a folder.
void keepScreenshot(QWidget& shown, const QString& fileName)
{
    // Pending layout and paint events run first, so the picture shows the widget in its settled
    // state.
    QApplication::processEvents();
    const QImage image = shown.grab().toImage();
    EXPECT_FALSE(image.isNull());
    const QString folder = qEnvironmentVariable("CASH_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(folder + u'/' + fileName);
}

class CashScreens : public test::CashFixture {};

TEST_F(CashScreens, ThePaymentDialogOverItsListAndItsVoucher)
{
    // Printing and the preview window have to be registered before cb_4 is pressed, since that
    // press opens w_preview.
    test::registerDocumentPrinting();
    common::registerPreviewWindows(rt::windowClasses());
    common::globals().ugsmc = QStringLiteral("华讯通信");
    // The fixture stores no payment, so this row is the one cb_3 opens.
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, zh, jsr, fkje, skje, lx, wb2, zy, kmdm) VALUES"
                        " ('JFK20140405001', 'JH001', '2014-04-05', 'G1', '现金', 'op1', 200, 0, 1, '现金',"
                        " '进货付款  对应单据:JH001', '进货付款')"));
    // Opened here to have it at hand for its picture; throughDialog finds it open and uses the
    // same window.
    rt::Window& list = open(QStringLiteral("w_fkd"));
    throughDialog("w_fkd", "w_addfkd", "cb_3", [&](CashEntryDialog& d) {
        // geometry() is relative to a control's parent, so the comparison holds for controls
        // placed directly in the client area. A control touching the edge still counts as inside.
        const QRect inside = d.clientArea()->rect();
        for (QWidget* control : {static_cast<QWidget*>(d.dw_1), static_cast<QWidget*>(d.cb_1),
                                 static_cast<QWidget*>(d.cb_2), static_cast<QWidget*>(d.cb_3),
                                 static_cast<QWidget*>(d.cb_4), static_cast<QWidget*>(d.cb_5),
                                 static_cast<QWidget*>(d.cb_6), static_cast<QWidget*>(d.cb_7)})
            EXPECT_TRUE(inside.contains(control->geometry())) << control->objectName().toStdString();
        EXPECT_TRUE(d.cb_3->isVisibleTo(d.widget()));
        keepScreenshot(*list.widget(), QStringLiteral("w_fkd.png"));
        keepScreenshot(*d.widget(), QStringLiteral("w_addfkd.png"));
        // Set before the press because it runs while the preview is open; closing the preview
        // there lets the dialog go on to its own exit.
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& preview) {
            keepScreenshot(*preview.widget(), QStringLiteral("w_addfkd_voucher.png"));
            rt::close(&preview);
        });
        click(d, "cb_4");
    });
}

// The form fits its control in every entry dialog: no scroll bar, the remark with the
// summary and the save stamp below it stand whole in sight, and no field covers another
// (the band of summary and stamp stays off the remark's lower border).
TEST_F(CashScreens, EveryEntryDialogShowsItsWholeForm)
{
    const struct {
        const char* list;
        const char* dialog;
    } members[] = {{"w_skd", "w_addskd"}, {"w_fkd", "w_addfkd"}, {"w_skd_qtfy", "w_addskd_qtfy"},
                   {"w_fkd_qtfy", "w_addfkd_qtfy"}};
    for (const auto& member : members) {
        SCOPED_TRACE(member.dialog);
        throughDialog(member.list, member.dialog, "cb_1", [&](CashEntryDialog& d) {
            // isVisible() is false for anything in a window not shown, so without this the scroll
            // bar checks would pass whatever the layout.
            d.widget()->window()->show();
            QApplication::processEvents();
            auto* form = qobject_cast<QAbstractScrollArea*>(d.dw_1->presenterWidget());
            // A failed assertion leaves only this lambda; throughDialog still closes the dialog
            // and the loop goes on to the next kind.
            ASSERT_NE(form, nullptr);
            EXPECT_FALSE(form->horizontalScrollBar()->isVisible());
            EXPECT_FALSE(form->verticalScrollBar()->isVisible());
            const QRect inSight = form->viewport()->rect();
            for (const char* field : {"bz", "zy", "wb9"}) {
                const QList<QWidget*> shown = form->viewport()->findChildren<QWidget*>(QString::fromLatin1(field));
                ASSERT_FALSE(shown.isEmpty()) << field;
                const QWidget* cell = shown.front();
                // The cell may sit deeper than the viewport's direct children, so its corner is
                // mapped to viewport coordinates before the comparison.
                EXPECT_TRUE(inSight.contains(QRect(cell->mapTo(form->viewport(), QPoint(0, 0)), cell->size())))
                    << field;
            }
            std::vector<std::pair<QString, QRect>> fields;
            // Columns without a widget of their name, or with a hidden one, take up no room and
            // are left out.
            for (const rt::list::ListColumn& column : d.dw_1->store()->definition().columns) {
                const QWidget* cell = form->viewport()->findChild<QWidget*>(column.name);
                if (cell && cell->isVisibleTo(form->viewport()))
                    fields.emplace_back(column.name, QRect(cell->mapTo(form->viewport(), QPoint(0, 0)), cell->size()));
            }
            // Each pair is compared once. Fields may touch: one 10 wide from x 0 ends at pixel 9
            // and does not intersect a neighbour starting at 10, but does intersect one starting
            // at 9.
            for (size_t a = 0; a < fields.size(); ++a)
                for (size_t b = a + 1; b < fields.size(); ++b)
                    EXPECT_FALSE(fields[a].second.intersects(fields[b].second))
                        << fields[a].first.toStdString() << " and " << fields[b].first.toStdString();
            keepScreenshot(*d.widget(), QString::fromLatin1(member.dialog) + QStringLiteral(".png"));
        });
    }
}

} // namespace

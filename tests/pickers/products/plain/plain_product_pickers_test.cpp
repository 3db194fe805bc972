// The plain product pickers opened from the document windows: the list and stock panel, the
// search boxes, the transfer into the opener only, leaving, and the single-product picker.
#include "document_hosts.h"

#include "pickers/products/plain/plain_product_pickers.h"

#include "masterdata/products/register_product_windows.h"

#include "common/records/st_spdm.h"

#include "list/def/program_definitions.h"
#include "list_presses.h"
#include "ui/message.h"
#include "ui/unit_geometry.h"
#include "ui/units.h"
#include "widgets/command_button.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <functional>
#include <tuple>

namespace {

// The expected strings in the tests trace back to the rows SetUp inserts, so a change to one
// product, maker or stock row shifts the expectations of several tests at once. The helpers drive
// the windows through key and mouse events, not by calling the pickers directly.
class PlainPickers : public test::DocumentHostFixture {
protected:
    // The base SetUp comes first because it prepares the database and operator that the inserts
    // and windows below rely on.
    void SetUp() override
    {
        DocumentHostFixture::SetUp();
        pickers::registerPlainProductPickers(rt::windowClasses());
        masterdata::registerProductWindows(rt::windowClasses());
        // Products go in as B02, A01, C03, D04, so a list in code order cannot come from insertion
        // order. D04 names the maker NOPE, which has no yhda row. A01 has stock 5 and -2, B02 has
        // a single row of 0 and C03 has none, which gives the stock panel a filled case and two
        // empty ones.
        exec(QStringLiteral(
            "INSERT INTO yhda (orderno, unit, zjm) VALUES ('M1', '甲厂', 'JC'), ('M2', '乙厂', 'YC');"
            "INSERT INTO spxx (spdm, spmc, xh, dw, orderno, zjm, yssj1, yssj2) VALUES "
            "('B02', 'aBz机', 'X2', '台', 'M2', 'abz', 20.00, 15.00),"
            "('A01', 'Abc机', 'X1', '台', 'M1', 'abc', 105.00, 100.00),"
            "('C03', '其它', 'X3', '个', 'M1', 'qt', 3.00, 2.00),"
            "('D04', '无厂家', 'X4', '个', 'NOPE', 'wcj', 1.00, 1.00);"
            "UPDATE ckxx SET ckmc = '总仓' WHERE ckdm = '01'; INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '分仓');"
            "INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'A01', 5, 100), ('02', 'A01', -2, 100),"
            "('01', 'B02', 0, 15);"));
    }

    // Runs `steps` in the picker `className` once `opening` has opened it; the picker is left
    // by its exit button afterwards when it is still open. True when it closed by itself.
    bool inPicker(const char* className, const std::function<void()>& opening,
                  const std::function<void(rt::Window&)>& steps)
    {
        bool closedItself = false;
        // The steps are registered before opening() runs and capture locals of this call by
        // reference, so they must have run by the time opening() returns.
        ui.modal.whenOpened(QString::fromLatin1(className), [&](rt::Window& picker) {
            steps(picker);
            // Noted before cb_2 is pressed, so that the closing done here never counts as the
            // picker closing by itself.
            closedItself = !picker.isOpen();
            if (!closedItself)
                click(picker, "cb_2");
        });
        opening();
        return closedItself;
    }

    // Sends each character as its own key event carrying the text, with no real key code, straight
    // to the box. A search that reacts to every change therefore runs once per character, and text
    // from earlier steps stays in the box.
    static void type(rt::Window& w, const char* box, const QString& text)
    {
        QWidget* edit = w.control(QString::fromLatin1(box));
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    // Removes one character per Backspace, so `count` has to match the length of the text to be
    // cleared.
    static void erase(rt::Window& w, const char* box, int count)
    {
        QWidget* edit = w.control(QString::fromLatin1(box));
        for (int i = 0; i < count; ++i)
            QTest::keyClick(edit, Qt::Key_Backspace);
    }
    // Row 0 stands for the heading, where `object` names a heading text such as xh_t. The function
    // returns void because the ASSERT macros need that; a failed one leaves this helper but not
    // the calling test.
    static void doubleClick(rt::Window& w, int row, QStringView object)
    {
        rt::list::ListControl& products = list(w);
        const QRect place = products.objectRect(row, object);
        ASSERT_FALSE(place.isEmpty());
        // The event has to go to the innermost widget under the point, hence the mapping from list
        // coordinates to that child's own.
        QWidget* target = products.childAt(place.center());
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&products, place.center()));
        // Looked up again, because the single click may have put another widget under the same
        // point.
        target = products.childAt(place.center());
        QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(&products, place.center()));
        QApplication::processEvents();   // the double-click is told once it is delivered
    }
};

TEST_F(PlainPickers, TheListHoldsEveryProductWithAMakerByCodeAndThePanelTheCurrentOnesStock)
{
    documents::DocumentWindow& host = document("w_ckdb_pl");
    inPicker("w_sel_cpxx_ckdb", [&] { click(host, "cb_14"); }, [&](rt::Window& picker) {
        // D04 is absent because its maker does not exist, and the rest stand in code order.
        EXPECT_EQ(shown(picker, "spdm"), u"A01,B02,C03");
        EXPECT_EQ(list(picker).getRow(), 1);
        EXPECT_EQ(shown(picker, "ckxx_ckmc", "dw_2"), u"总仓,分仓");
        EXPECT_EQ(shown(picker, "sl", "dw_2"), u"5.000,-2.000");
        // Negative stock counts in the total: 5 x 100 + (-2) x 100 = 300.
        EXPECT_EQ(rows(picker, "dw_2").evaluate(QStringLiteral("sum(je for all)"), 1).toDecimal(), rt::Decimal(300));
        // Beside the opener's print button, to the pixel the screen can place it at.
        const int besidePrint = host.x() + rt::layout::geometry(host.control(QStringLiteral("cb_7"))).x;
        EXPECT_EQ(picker.x(), rt::units::xFromPixels(rt::units::xToPixels(besidePrint)));
        // Moving to row 2 makes B02 current. Its only stock row is 0 and must not show, while the
        // -2 of A01 did, so the panel leaves out zero quantities and not negative ones.
        EXPECT_EQ(list(picker).scrollToRow(2), 1);   // stock 0 everywhere
        EXPECT_EQ(rows(picker, "dw_2").rowCount(), 0);
    });
}

TEST_F(PlainPickers, ADoubleClickWritesTheCurrentProductIntoTheOpenersLinesAndStaysOpen)
{
    documents::DocumentWindow& host = document("w_ckdb_pl");
    const bool closed = inPicker("w_sel_cpxx_ckdb", [&] { click(host, "cb_14"); }, [&](rt::Window& picker) {
        // Row 1 stays current throughout, so all three double-clicks transfer A01. The host ends
        // with exactly three lines, which means the first transfer filled the blank line instead
        // of adding one below it.
        doubleClick(picker, 1, u"spdm");
        doubleClick(picker, 0, u"xh_t");  // a heading: the current row all the same
        ::test::doubleClickBelowRows(list(picker));   // and the empty area below the rows
        EXPECT_TRUE(picker.isOpen());
    });
    EXPECT_FALSE(closed);
    EXPECT_EQ(shown(host, "spdm", "dw_2"), u"A01,A01,A01");
    // The two prices come from different product columns: zkdj takes yssj1 (105.00) and cbdj takes
    // yssj2 (100.00).
    EXPECT_EQ(shown(host, "zkdj", "dw_2"), u"105.00,105.00,105.00");
    EXPECT_EQ(shown(host, "cbdj", "dw_2"), u"100.00,100.00,100.00");
    EXPECT_EQ(host.dw_5->store()->rowCount(), 0);
    EXPECT_TRUE(host.if_changed);
}

TEST_F(PlainPickers, OnlyTheWindowThatOpenedThePickerReceivesAndOnlyByItsOwnRule)
{
    documents::DocumentWindow& transfer = document("w_ckdb_pl");
    // The transfer stays open behind the adjustment as a second possible receiver. A write to the
    // wrong window would show in its lines or in if_changed.
    click(transfer, "cb_5");
    documents::DocumentWindow& adjustment = document("w_jhtj");
    // ue_pick is an event the test adds itself, so that the open call runs inside the adjustment
    // and makes that window the opener.
    adjustment.on("ue_pick", [] { rt::open(QStringLiteral("w_sel_cpxx_ckdb")); });
    inPicker("w_sel_cpxx_ckdb", [&] { adjustment.triggerEvent(QStringLiteral("ue_pick")); },
             [&](rt::Window& picker) { doubleClick(picker, 1, u"spdm"); });
    EXPECT_EQ(shown(adjustment, "spdm", "dw_2"), u"A01");
    // The same product gives other values here than in the transfer: dj receives yssj2 and zkdj
    // stays 0.00, where the transfer's zkdj got 105.00.
    EXPECT_EQ(shown(adjustment, "dj", "dw_2"), u"100.00");    // the adjustment's purchase price
    EXPECT_EQ(shown(adjustment, "zkdj", "dw_2"), u"0.00");
    EXPECT_EQ(shown(transfer, "spdm", "dw_2"), QString());
    EXPECT_FALSE(transfer.if_changed);

    // The transfer's view opens the same picker and takes no products.
    rt::Window& view = open(QStringLiteral("w_ckdb_pl_v"));
    // The view opens with the focus in its lines, where an empty list starts its first line.
    QApplication::processEvents();
    // Counted only after the pending events have run; a count taken earlier could miss the line
    // that the focus starts.
    const int viewLines = rows(view, "dw_2").rowCount();
    view.on("ue_pick", [] { rt::open(QStringLiteral("w_sel_cpxx_ckdb")); });
    inPicker("w_sel_cpxx_ckdb", [&] { view.triggerEvent(QStringLiteral("ue_pick")); },
             [&](rt::Window& picker) { doubleClick(picker, 1, u"spdm"); });
    EXPECT_EQ(rows(view, "dw_2").rowCount(), viewLines);
    // The blank codes of n lines join to n - 1 commas: one line gives an empty string, three give
    // ",,".
    EXPECT_EQ(shown(view, "spdm", "dw_2"), QString(viewLines - 1, u','));
    EXPECT_EQ(shown(transfer, "spdm", "dw_2"), QString());
}

TEST_F(PlainPickers, EachBoxSetsTheWholeFilterAndThePanelFollowsTheFirstRowLeft)
{
    documents::DocumentWindow& host = document("w_jh_th");
    inPicker("w_sel_cpxx_th", [&] { click(host, "cb_14"); }, [&](rt::Window& picker) {
        // The case of the letters does not matter: "ab" finds both Abc机 and aBz机.
        type(picker, "sle_2", QStringLiteral("ab"));
        EXPECT_EQ(shown(picker, "spdm"), u"A01,B02");
        // sle_2 still holds "ab", which C03 does not match. Getting C03 shows that the box typed
        // in last replaces the filter; combining the two would leave no row.
        type(picker, "sle_3", QStringLiteral("c"));
        EXPECT_EQ(shown(picker, "spdm"), u"C03");
        // C03 has no stock row at all, so the panel must be emptied and not keep the rows of A01.
        EXPECT_EQ(rows(picker, "dw_2").rowCount(), 0);
        // Matches the maker's mnemonic: B02 belongs to M2 with YC, while A01 and C03 belong to M1
        // with JC.
        type(picker, "sle_5", QStringLiteral("y"));
        EXPECT_EQ(shown(picker, "spdm"), u"B02");
        type(picker, "sle_1", QStringLiteral("none"));
        EXPECT_EQ(rows(picker).rowCount(), 0);
        EXPECT_EQ(rows(picker, "dw_2").rowCount(), 0);
        click(picker, "cb_1");  // nothing to take
        click(picker, "cb_4");  // the filter stays in force on the rows read again
        EXPECT_EQ(rows(picker).rowCount(), 0);
        erase(picker, "sle_1", 4);
        // The four erases empty the box and two blanks are typed instead. Blanks alone must count
        // as no filter, so all three products return and the panel follows A01 again.
        type(picker, "sle_1", QStringLiteral("  "));
        EXPECT_EQ(shown(picker, "spdm"), u"A01,B02,C03");
        EXPECT_EQ(shown(picker, "sl", "dw_2"), u"5.000,-2.000");
    });
    // The line cb_14 added is still the only one, and blank.
    EXPECT_EQ(shown(host, "spdm", "dw_2"), QString());
    EXPECT_FALSE(host.if_changed);
}

TEST_F(PlainPickers, TheExitButtonHandsBackMinusOneAndTheGivenOutPickerClosesAfterOneProduct)
{
    documents::DocumentWindow& host = document("w_xshj");
    // Cleared first, so that the structure read below can only come from this picker.
    rt::message() = {};
    inPicker("w_sel_cpxx_xshj", [&] { click(host, "cb_14"); }, [&](rt::Window& picker) {
        // The transfer leaves the picker open, so inPicker then presses cb_2, and that press
        // produces the cancelled result checked below.
        doubleClick(picker, 2, u"spdm");
        EXPECT_TRUE(picker.isOpen());
    });
    // The pointer form of any_cast gives null for an empty or differently typed value, so the next
    // check covers both.
    const st_spdm* handed = std::any_cast<st_spdm>(&rt::message().powerObjectParm);
    ASSERT_NE(handed, nullptr);
    EXPECT_TRUE(handed->isCancelled());
    EXPECT_EQ(shown(host, "spdm", "dw_2"), u"B02");
    // Here yssj1 of B02, 20.00, lands in qtje.
    EXPECT_EQ(shown(host, "qtje", "dw_2"), u"20.00");

    const bool closed = inPicker("w_sel_cpxx_xshj_1", [&] { click(host, "cb_18"); },
                                 [&](rt::Window& picker) { doubleClick(picker, 1, u"spdm"); });
    EXPECT_TRUE(closed);
    EXPECT_EQ(shown(host, "spdm", "dw_5"), u"A01");
    EXPECT_EQ(shown(host, "zkdj", "dw_5"), u"105.00");
    // The product picked through cb_18 went to dw_5 alone; dw_2 keeps the one line written before.
    EXPECT_EQ(host.dw_2->store()->rowCount(), 1);
}

TEST_F(PlainPickers, TheSingleProductPickerHandsBackTheCodeOfADoubleClickedCell)
{
    // Each case notes in `expected` what the picker must hand back.
    struct Case {
        const char* name;
        std::function<void(rt::Window&, QString& expected)> steps;
    };
    // The steps call this before the press that closes the picker, while its rows can still be
    // read.
    const auto codeOfRow = [](rt::Window& w, int row) { return rows(w).item(row, u"spdm").toString(); };
    const Case cases[] = {
        {"a data cell",
         [&](rt::Window& w, QString& expected) {
             expected = codeOfRow(w, 2);
             // The click lands on the name, yet the code of that row is what must come back.
             doubleClick(w, 2, u"spmc");
         }},
        {"a heading and the empty area below the rows, then OK on the current row",
         [&](rt::Window& w, QString& expected) {
             doubleClick(w, 0, u"dw_t");
             ::test::doubleClickBelowRows(list(w));
             EXPECT_TRUE(w.isOpen());
             // Moves off row 1 first, so that OK has to follow the current row and not simply the
             // first.
             EXPECT_EQ(list(w).scrollToRow(3), 1);
             expected = codeOfRow(w, 3);
             click(w, "cb_1");
         }},
        {"cancel with a current row",
         [&](rt::Window& w, QString& expected) {
             expected = QStringLiteral("-1");
             click(w, "cb_2");
         }},
        {"Esc in the model box, then Enter there",
         [&](rt::Window& w, QString& expected) {
             QTest::keyClick(w.control(QStringLiteral("sle_1")), Qt::Key_Escape);
             EXPECT_TRUE(w.isOpen());
             // Escape must not have closed this picker, so its current row can still be read
             // before Enter takes it.
             expected = codeOfRow(w, list(w).getRow());
             QTest::keyClick(w.control(QStringLiteral("sle_1")), Qt::Key_Return);
         }},
        {"OK on a search that left nothing, then the maker mnemonic",
         [&](rt::Window& w, QString& expected) {
             type(w, "sle_1", QStringLiteral("none"));
             click(w, "cb_1");
             EXPECT_TRUE(w.isOpen());
             // sle_1 still holds "none", but typing in sle_5 replaces the filter. "yc" then leaves
             // B02 as the current row for OK.
             type(w, "sle_5", QStringLiteral("yc"));
             expected = QStringLiteral("B02");
             click(w, "cb_1");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString expected;
        // Reset for each case, so a result left by the previous one cannot satisfy the check.
        rt::message() = {};
        const bool closed = inPicker("w_sel_cpxx_1", [] { rt::open(QStringLiteral("w_sel_cpxx_1")); },
                                     [&](rt::Window& w) {
                                         EXPECT_TRUE(list(w).isReadOnly());
                                         c.steps(w, expected);
                                     });
        EXPECT_TRUE(closed);
        EXPECT_EQ(rt::message().stringParm, expected);
    }
}

TEST_F(PlainPickers, EnterInABoxTransfersAndEscLeavesOnlyWhereTheExitButtonCancels)
{
    documents::DocumentWindow& transfer = document("w_ckdb_pl");
    inPicker("w_sel_cpxx_ckdb", [&] { click(transfer, "cb_14"); }, [&](rt::Window& picker) {
        // "b0" matches the code B02 regardless of case, which leaves it as the current row for
        // Enter.
        type(picker, "sle_3", QStringLiteral("b0"));
        QTest::keyClick(picker.control(QStringLiteral("sle_3")), Qt::Key_Return);
        EXPECT_TRUE(picker.isOpen());
    });
    EXPECT_EQ(shown(transfer, "spdm", "dw_2"), u"B02");

    for (const auto& [host, picker, closes] : {std::tuple{"w_jh_th", "w_sel_cpxx_th", true},
                                               std::tuple{"w_xsd_th", "w_sel_cpxx_xsd_th", false}}) {
        // `this->` is required: the new local name already hides the member function in its own
        // initializer.
        documents::DocumentWindow& document = this->document(host);
        // A picker that ignores Escape is still open after the steps, and inPicker then leaves it
        // by cb_2.
        const bool closed = inPicker(picker, [&] { click(document, "cb_14"); }, [&](rt::Window& w) {
            QTest::keyClick(w.control(QStringLiteral("sle_1")), Qt::Key_Escape);
        });
        EXPECT_EQ(closed, closes) << picker;
    }
}

TEST_F(PlainPickers, AProductAddedOnTheSpotIsListedOnceTheEntryDialogCloses)
{
    documents::DocumentWindow& host = document("w_xsd_th");
    inPicker("w_sel_cpxx_xsd_th", [&] { click(host, "cb_14"); }, [&](rt::Window& picker) {
        // Registered before cb_3 is pressed, because that press opens the dialog inside the
        // picker's own steps.
        ui.modal.whenOpened(QStringLiteral("w_spxxlr_sel"), [&](rt::Window& dialog) {
            // The row is written straight to the database while the dialog is open, so the picker
            // can only show it by reading its list again. Its maker M2 exists, which it needs to
            // be listed, and A00 sorts first.
            exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, xh, orderno) VALUES ('A00', '新机', 'X0', 'M2')"));
            click(dialog, "cb_2");
        });
        click(picker, "cb_3");
        EXPECT_EQ(shown(picker, "spdm"), u"A00,A01,B02,C03");
    });
}

// Every control a member shows stands inside its dialog, the list above the stock frame; with
// PICKER_SCREENSHOT_DIR set each dialog is also kept as a picture.
TEST_F(PlainPickers, EveryShownControlFitsInsideTheDialog)
{
    for (const char* picker : {"w_sel_cpxx_ckdb", "w_sel_cpxx_tc", "w_sel_cpxx_th", "w_sel_cpxx_xsd_th",
                               "w_sel_cpxx_xshj", "w_sel_cpxx_xshj_1", "w_sel_cpxx_1"}) {
        inPicker(picker, [&] { rt::open(QString::fromLatin1(picker)); }, [&](rt::Window& w) {
            const QRect inside = w.clientArea()->rect();
            // Only direct children are compared, since their geometry is in the client area's
            // coordinates; a deeper child's is relative to its own parent.
            for (QWidget* control : w.clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (control->isVisible()) {
                    EXPECT_TRUE(inside.contains(control->geometry())) << picker << " " << control->objectName().toStdString();
                }
            // QRect::bottom() is the last pixel row inside the rectangle, so a list from 0 with
            // height 100 gives 99 and may sit directly on a frame starting at 100.
            EXPECT_LT(w.control(QStringLiteral("dw_1"))->geometry().bottom(), w.control(QStringLiteral("gb_1"))->geometry().top())
                << picker;
            QApplication::processEvents();
            const QImage image = w.widget()->window()->grab().toImage();
            EXPECT_FALSE(image.isNull());
            const QString folder = qEnvironmentVariable("PICKER_SCREENSHOT_DIR");
            // The picture is taken and checked in every run; the variable only decides whether it
            // is saved.
            if (!folder.isEmpty()) {
                QDir().mkpath(folder);
                image.save(folder + u'/' + QString::fromLatin1(picker) + QStringLiteral(".png"));
            }
        });
    }
}

} // namespace

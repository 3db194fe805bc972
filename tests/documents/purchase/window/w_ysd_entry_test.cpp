// The purchase receipt started at opening and by 增加, its number, due date and header edits.
#include "purchase_window_fixture.h"

#include "list/store/list_store.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include "ui/testing/window_test_support.h"
#include "ui/window_functions.h"

namespace {

using test::buyFrom;
using test::number;
using test::PurchaseWindowFixture;
using test::putLine;

// Tests that need another working day or stored receipts set them before opening the window,
// because the number and the due date are worked out as it opens.
class PurchaseEntry : public PurchaseWindowFixture {
protected:
    // Drops the time of day, so a comparison holds for the date alone.
    static QDate due(documents::purchase::w_ysd& w) { return w.dw_1->store()->item(1, u"qx").toDateTime().date(); }
};

TEST_F(PurchaseEntry, OpeningFallsDueOnThe28thAndANewReceiptOnTheWorkingDay)
{
    common::globals().unyr = QDate(2014, 4, 30);
    // Numbers 001 and 003 leave a gap: the new receipt must get 004, one past the highest, where
    // counting the stored receipts would give 003 and filling the gap 002.
    storeReceipt("JH20140430001", "2014-04-30 00:00:00", "收据");
    storeReceipt("JH20140430003", "2014-04-30 00:00:00", "收据");
    auto& w = openReceipt();
    const rt::list::ListStore& header = *w.dw_1->store();
    EXPECT_EQ(number(w), "JH20140430004");
    EXPECT_EQ(header.item(1, u"rq").toDateTime().date(), QDate(2014, 4, 30));
    // The 28th of the working month although the working day is the 30th, so this due date lies
    // before the receipt's own date.
    EXPECT_EQ(due(w), QDate(2014, 4, 28));
    EXPECT_EQ(header.item(1, u"kpqk").toString(), "收据");
    EXPECT_EQ(header.item(1, u"qk").toString(), "应付款");
    EXPECT_EQ(header.item(1, u"lx").toInteger(), 1);
    EXPECT_EQ(header.item(1, u"jsr").toString(), "op1");
    // No line until the lines get the focus; the payment part without account.
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(w.dw_2->dataObject(), "d_ysdmx");
    EXPECT_TRUE(w.dw_3->store()->item(1, u"zh").isNull());
    EXPECT_EQ(w.dw_3->store()->item(1, u"lx").toInteger(), 1);
    EXPECT_TRUE(w.if_add);
    // The defaults filled in at opening must not count as edits.
    EXPECT_FALSE(w.if_changed || w.if_xjchanged);

    // The event is raised directly, so the test does not depend on real keyboard focus. The blank
    // line it adds leaves if_changed clear.
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_2->getColumnName(), "ywdjmx_wb1");
    EXPECT_FALSE(w.if_changed);

    // A receipt started by the button falls due on the working day itself, the 30th, and the blank
    // line is gone again.
    click(w, "cb_1");
    EXPECT_EQ(due(w), QDate(2014, 4, 30));
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);

    // From the 10th the due date moves forward to 28 February, where the first opening moved it
    // back from the 30th.
    common::globals().unyr = QDate(2014, 2, 10);
    rt::testing::closeAllWindows();
    EXPECT_EQ(due(openReceipt()), QDate(2014, 2, 28));
}

// The buttons and group boxes carry bold captions; the window's texts are in the normal weight.
TEST_F(PurchaseEntry, OnlyButtonsAndGroupBoxesAreBold)
{
    auto& w = openReceipt();
    const struct {
        const char* name;
        bool bold;
    } controls[] = {{"st_1", false}, {"st_3", false}, {"gb_1", true}, {"gb_2", true}, {"cb_1", true}, {"cb_15", true},
                    {"cb_16", true}};
    for (const auto& c : controls)
        EXPECT_EQ(w.control(QString::fromLatin1(c.name))->font().bold(), c.bold) << c.name;
}

TEST_F(PurchaseEntry, ADateEditRenumbersAndFallsDueOnThe28thOfItsMonth)
{
    storeReceipt("JH20140505001", "2014-05-05 00:00:00", "收据");
    auto& w = openReceipt();
    // Both edits go to the same open window. 5 May already holds 001, so the number becomes 002;
    // 30 June holds none and starts at 001.
    const struct {
        const char* typed;
        const char* number;
        QDate due;
    } cases[] = {
        {"2014-05-05", "JH20140505002", QDate(2014, 5, 28)},
        {"2014-06-30", "JH20140630001", QDate(2014, 6, 28)},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(w.dw_1->setText(1, u"rq", QString::fromLatin1(c.typed)), 1) << c.typed;
        EXPECT_EQ(number(w), c.number);
        EXPECT_EQ(due(w), c.due);
        EXPECT_EQ(w.ld_rq, QDate::fromString(QString::fromLatin1(c.typed), Qt::ISODate));
    }
    EXPECT_TRUE(w.if_changed);
    EXPECT_FALSE(w.if_xjchanged);
}

// The receipt opens as 收据, so the four kinds take the layout from plain to taxed, keep it, go back
// and keep it again. The line was never saved, so it cannot be read back from the database and has
// to be carried across each swap.
TEST_F(PurchaseEntry, TheInvoiceKindSwapsTheLayoutAndKeepsTheUnsavedLines)
{
    auto& w = openReceipt();
    putLine(w, "P1", 2, 117, "SN1");
    const struct {
        const char* kind;
        const char* layout;
    } kinds[] = {{"普通票", "d_ysdmx_hs"}, {"增值税发票", "d_ysdmx_hs"}, {"进货单", "d_ysdmx"}, {"收据", "d_ysdmx"}};
    for (const auto& k : kinds) {
        ASSERT_EQ(w.dw_1->setText(1, u"kpqk", QString::fromUtf8(k.kind)), 1);
        EXPECT_EQ(w.dw_2->dataObject(), k.layout) << k.kind;
        ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
        EXPECT_EQ(w.dw_2->store()->item(1, u"ywdjmx_wb1").toString(), "SN1");
        EXPECT_EQ(w.dw_2->store()->item(1, u"sl").toDecimal(), rt::Decimal(2));
    }
}

TEST_F(PurchaseEntry, TheSupplierButtonAsksForSuppliersAndMarksTheReceipt)
{
    auto& w = openReceipt();
    QString asked;
    // Queued before the button is pressed, because the picker opens and closes within that click.
    // The code comes back with blanks around it, and the header must hold it trimmed.
    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [&](rt::Window& picker) {
        asked = rt::message().stringParm;
        rt::closeWithReturn(&picker, QStringLiteral(" G1 "));
    });
    press(*w.dw_1, "b_1");
    EXPECT_EQ(asked, "gys");
    EXPECT_EQ(w.dw_1->store()->item(1, u"orderno").toString(), "G1");
    EXPECT_TRUE(w.if_changed);
}

} // namespace

namespace {

// A receipt of three lines as the operator sees it; with RECEIPT_SCREENSHOT_DIR set the
// picture is kept there for a look by eye.
TEST_F(PurchaseEntry, AReceiptOfThreeLinesShowsHeaderPaymentLinesAndButtons)
{
    auto& w = openReceipt();
    ASSERT_EQ(w.dw_1->setText(1, u"orderno", QStringLiteral("G1")), 1);
    ASSERT_EQ(w.dw_1->setText(1, u"bz", QStringLiteral("月初进货")), 1);
    w.dw_2->store()->insertRow(0);
    w.dw_2->store()->insertRow(0);
    w.dw_2->store()->insertRow(0);
    const char* serials[] = {"358000000000001", "358000000000002", ""};
    for (int row = 1; row <= 3; ++row) {
        ASSERT_EQ(w.dw_2->setText(row, u"spdm", QString::fromLatin1(row == 3 ? "P2" : "P1")), 1);
        if (*serials[row - 1])
            ASSERT_EQ(w.dw_2->setText(row, u"ywdjmx_wb1", QString::fromLatin1(serials[row - 1])), 1);
    }
    ASSERT_EQ(w.dw_2->setText(3, u"sl", QStringLiteral("5")), 1);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    // Two P1 at 117 and five P2 at 50 make 234 + 250 = 484, which reaches the header when the
    // lines lose the focus.
    EXPECT_EQ(w.dw_1->store()->item(1, u"je").toString(), "484.00");

    QWidget* shown = w.widget()->window();
    shown->showNormal();
    // Wide enough for every column of the lines, as a maximised window on a common screen.
    shown->resize(1500, 760);
    // Lets the resize and repaint take place before the picture is taken.
    QApplication::processEvents();
    const QImage picture = shown->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    const QString folder = qEnvironmentVariable("RECEIPT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    picture.save(folder + QStringLiteral("/w_ysd.png"));
}

} // namespace

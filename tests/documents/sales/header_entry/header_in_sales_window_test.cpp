// The header entry in the sales window itself: a date edit renumbers a stored sale and the
// save takes its lines and receipt along, and a look-up given up leaves the sale on screen
// as it was.
#include "tests/documents/sales/window/sales_window_fixture.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window_functions.h"

#include <QAbstractButton>

namespace {

using test::number;
using test::putLine;
using test::SalesWindowFixture;

// Both tests drive the window through the same setters and buttons the operator reaches, then read
// the database or the stores back, so the header entry is checked together with the window's own
// save and look-up.
class HeaderInSalesWindow : public SalesWindowFixture {};

TEST_F(HeaderInSalesWindow, ADateEditRenumbersAStoredSaleAndTheSaveMovesItsLinesAndReceipt)
{
    auto& w = openSale();
    putLine(w, "P1", 2, 100, "SN1");
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"orderno", QStringLiteral("K1")), 1);
    ASSERT_EQ(w.dw_3->setText(1, u"skje", QStringLiteral("50")), 1);
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    // Taken after the first save has booked the two pieces out. The second save must leave this
    // figure alone; booking the line again would lower it by 2.
    const QString stockAfterSale = stock("P1");

    // No sale is stored on 2014-04-12, so the renumbering starts that day at 001.
    ASSERT_EQ(w.dw_1->setText(1, u"rq", QStringLiteral("2014-04-12")), 1);
    EXPECT_EQ(number(w), "XS20140412001");
    EXPECT_EQ(w.ld_rq, QDate(2014, 4, 12));
    EXPECT_TRUE(w.if_changed);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");

    // The query has no WHERE, so a header left behind under the old number would show up here as
    // well.
    EXPECT_EQ(column(QStringLiteral("SELECT djhm AS v FROM ywdj ORDER BY djhm")), "XS20140412001");
    EXPECT_EQ(column(QStringLiteral("SELECT djhm || ':' || spdm AS v FROM ywdjmx ORDER BY id")), "XS20140412001:P1");
    EXPECT_EQ(column(QStringLiteral("SELECT djhm || ':' || skje AS v FROM xjdj ORDER BY id")), "XS20140412001:50");
    EXPECT_EQ(stock("P1"), stockAfterSale);
}

TEST_F(HeaderInSalesWindow, ALookUpGivenUpLeavesTheSaleWithItsEditsAndFlags)
{
    auto& w = openSale();
    putLine(w, "P1", 1, 100);
    ASSERT_EQ(w.dw_1->setText(1, u"bz", QStringLiteral("留着")), 1);
    // The answer and the picker's reaction are queued before the click, because the question and
    // the pick list both run inside it.
    ui.dialogs.answer(2);  // not saved first
    ui.modal.whenOpened(QStringLiteral("w_sel_xsd"), [](rt::Window& picker) { rt::closeWithReturn(&picker, "-1"); });
    auto* lookUp = w.dw_1->findChild<QAbstractButton*>(QStringLiteral("b_dh"));
    ASSERT_NE(lookUp, nullptr);
    lookUp->click();

    EXPECT_EQ(said(), "当前记录已修改,是否保存?");
    EXPECT_EQ(number(w), "XS20140411001");
    EXPECT_EQ(w.dw_1->store()->item(1, u"bz").toString(), "留着");
    EXPECT_EQ(w.dw_2->store()->item(1, u"spdm").toString(), "P1");
    // The sale was never stored, so it must still count as a new one for its next save.
    EXPECT_TRUE(w.if_add);
    EXPECT_TRUE(w.if_changed);
}

} // namespace

// Enter typed into the purchase receipt's lists: the header and the payment part move on as Tab
// does; the lines go down the serial column, on by one column up to 应付金额's neighbours, and
// stay from 备注 on.
#include "purchase_window_fixture.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"

#include "operator_input.h"

#include <QApplication>
#include <QTest>

namespace {

using test::PurchaseWindowFixture;

struct EnterCase {
    const char* name;
    const char* list;
    const char* column;
    const char* after;   // where the cursor stands after Enter, as "dw_1.orderno"
    int rowAfter = 1;
    int row = 1;   // the row the cursor stands in when Enter is pressed
};

class PurchaseEnter : public PurchaseWindowFixture, public ::testing::WithParamInterface<EnterCase> {
protected:
    documents::purchase::w_ysd& shownReceipt()
    {
        auto& w = openReceipt();
        QWidget* shown = w.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
        return w;
    }
};

TEST_P(PurchaseEnter, EnterInAField)
{
    auto& w = shownReceipt();
    if (QString::fromLatin1(GetParam().list) == u"dw_2") {
        w.dw_2->setFocus(Qt::MouseFocusReason);   // the empty lines take their first line
        ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
        w.dw_2->store()->insertRow(0);
    }
    auto* list = w.control<rt::list::ListControl>(QString::fromLatin1(GetParam().list));
    ASSERT_NE(list, nullptr);
    list->setFocus(Qt::MouseFocusReason);
    const int rows = w.dw_2->store()->rowCount();
    ASSERT_EQ(list->setRow(GetParam().row), 1);
    ASSERT_EQ(list->setColumn(QString::fromLatin1(GetParam().column)), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(test::focusStop(), QString::fromLatin1(GetParam().after));
    EXPECT_EQ(list->getRow(), GetParam().rowAfter);
    EXPECT_EQ(w.dw_2->store()->rowCount(), rows) << "Enter adds no line";
}

INSTANTIATE_TEST_SUITE_P(
    Receipt, PurchaseEnter,
    ::testing::Values(EnterCase{"HeaderNumber", "dw_1", "djhm", "dw_1.orderno"},
                      EnterCase{"HeaderNotes", "dw_1", "bz", "dw_1.rq"},
                      EnterCase{"PaymentAmount", "dw_3", "fkje", "dw_3.bz"},
                      EnterCase{"LinePrice", "dw_2", "zkdj", "dw_2.qtje"},
                      EnterCase{"LineNotesStays", "dw_2", "bz", "dw_2.bz"},
                      EnterCase{"LineWarehouseStays", "dw_2", "ywdjmx_ckdm", "dw_2.ywdjmx_ckdm"},
                      EnterCase{"SerialToTheNextLine", "dw_2", "ywdjmx_wb1", "dw_2.ywdjmx_wb1", 2},
                      EnterCase{"LastSerialStays", "dw_2", "ywdjmx_wb1", "dw_2.ywdjmx_wb1", 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace


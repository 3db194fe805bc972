// The save of a repair in the entry window: the summary from the state and the customer,
// and a renumbered repair taking its stored receipt along as it stands.
#include "repair_fixture.h"

#include "ui/window_functions.h"

namespace {

using test::RepairFixture;
using test::number;

class RepairSave : public RepairFixture {};

TEST_F(RepairSave, TheSummaryIsTheStateAndTheCustomer)
{
    const struct {
        bool nullCustomer;
        const char* customer;
        const char* zy;
    } cases[] = {
        {true, "", "客户送修: [未填]"},
        {false, "", "客户送修: []"},
        {false, "散客", "客户送修: [散客]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zy);
        auto& w = openRepair();
        EXPECT_EQ(w.dw_1->store()->setItem(1, u"wb1", c.nullCustomer ? rt::Value() : rt::Value(QString::fromUtf8(c.customer))), 1);
        typeRepairLine(w, "R4", "1", "30");
        const QString djhm = number(w);
        press(w, "cb_3");
        EXPECT_EQ(text(QStringLiteral("SELECT zy FROM ywdj WHERE djhm = '%1'").arg(djhm)), c.zy);
        rt::close(&w);
        said();
    }
}

// The entry window writes no receipt: a typed number moves the stored one with the lines,
// its cash number and summary untouched.
TEST_F(RepairSave, ARenumberedRepairTakesItsReceiptAlong)
{
    storeRepair("K1", "30");
    auto& w = openStored("w_wxd");
    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("WX140401009"));
    EXPECT_FALSE(w.if_xjchanged);
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(storedUnder(QStringLiteral("WX140401009")), "1/1/1");
    EXPECT_EQ(storedUnder(QStringLiteral("WX140401001")), "0/0/0");
    EXPECT_EQ(text(QStringLiteral("SELECT xjdjhm || '|' || zy || '|' || printf('%.2f', skje) FROM xjdj")),
              "SK20140401001|销售收款[销售单:WX140401001]|30.00");
}

} // namespace

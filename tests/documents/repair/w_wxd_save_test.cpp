// The save of a repair in the entry window: the summary from the state and the customer,
// a renumbered repair taking its stored receipt along as it stands, and the header read back
// after the save, in the window and in its view.
#include "repair_fixture.h"

#include "ui/window_functions.h"

#include <cstring>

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
        bool nullState = false;
    } cases[] = {
        {true, "", "客户送修: [未填]"},
        {false, "", "客户送修: []"},
        {false, "散客", "客户送修: [散客]"},
        {false, "散客", "null", true},   // text joined to a null state is null
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zy);
        auto& w = openRepair();
        EXPECT_EQ(w.dw_1->store()->setItem(1, u"wb1", c.nullCustomer ? rt::Value() : rt::Value(QString::fromUtf8(c.customer))), 1);
        if (c.nullState)
            EXPECT_EQ(w.dw_1->store()->setItem(1, u"wb3", rt::Value()), 1);
        typeRepairLine(w, "R4", "1", "30");
        const QString djhm = number(w);
        press(w, "cb_3");
        EXPECT_EQ(text(QStringLiteral("SELECT ifnull(zy, 'null') FROM ywdj WHERE djhm = '%1'").arg(djhm)), c.zy);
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

// The database completes the header as it stores it: after 保存 the header shows what was
// stored, and the next edit of the repair, typed and saved, is taken as the operator's own.
TEST_F(RepairSave, TheHeaderIsReadBackAfterTheSave)
{
    exec(QStringLiteral("CREATE TRIGGER completes_insert AFTER INSERT ON ywdj"
                        " BEGIN UPDATE ywdj SET wb8 = '库里补的' WHERE djhm = NEW.djhm; END;"
                        "CREATE TRIGGER completes_update AFTER UPDATE OF zy ON ywdj"
                        " BEGIN UPDATE ywdj SET wb8 = '库里补的' WHERE djhm = NEW.djhm; END;"));
    for (const char* className : {"w_wxd", "w_wxd_v"}) {
        SCOPED_TRACE(className);
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM xjdj"));
        const bool stored = std::strcmp(className, "w_wxd_v") == 0;
        if (stored)
            storeRepair();
        auto& w = stored ? openStored(className) : openRepair();
        const QString djhm = number(w);
        typeInto(*w.dw_1, 1, u"bz", QStringLiteral("first"));
        if (!stored)
            typeRepairLine(w, "R4", "1", "30");
        said();
        press(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(w.dw_1->store()->item(1, u"wb8").toString(), "库里补的");
        EXPECT_EQ(w.dw_1->store()->rowCount(), 1);

        typeInto(*w.dw_1, 1, u"bz", QStringLiteral("second"));
        press(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(text(QStringLiteral("SELECT bz || '|' || wb8 FROM ywdj WHERE djhm = '%1'").arg(djhm)), "second|库里补的");
        rt::close(&w);
        said();
    }
}

} // namespace

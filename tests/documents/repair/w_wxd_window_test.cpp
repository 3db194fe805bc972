// The repair window as designed: what is shown, how it stretches, and the modify right.
#include "repair_fixture.h"

#include "ui/unit_geometry.h"
#include "ui/window_functions.h"

namespace {

using test::RepairFixture;

class RepairWindow : public RepairFixture {};

// The lines and their frame follow the window; the header and its frame keep their size.
TEST_F(RepairWindow, ResizeStretchesTheLinesOnly)
{
    auto& w = openRepair();
    const auto geometry = [&](const char* name) { return rt::layout::geometry(w.control(QString::fromLatin1(name))); };
    for (const int taller : {0, 100}) {
        SCOPED_TRACE(taller);
        w.setSize(3817, 2500 + taller);
        EXPECT_EQ(geometry("gb_2").width, 3687);
        EXPECT_EQ(geometry("gb_2").height, 1366 + taller);
        EXPECT_EQ(geometry("dw_2").width, 3597);
        EXPECT_EQ(geometry("dw_2").height, 1120 + taller);
    }
    w.setSize(4817, 2500);
    EXPECT_EQ(geometry("gb_1").width, 3730);
    for (const char* hidden : {"dw_3", "dw_4", "st_1", "st_2", "st_xy"})
        EXPECT_FALSE(w.control(QString::fromLatin1(hidden))->isVisible()) << hidden;
    for (const char* shown : {"cb_1", "cb_7", "cb_8", "cb_9", "cb_14", "dw_1", "dw_2"})
        EXPECT_TRUE(w.control(QString::fromLatin1(shown))->isVisible()) << shown;
}

// The hidden receipt row names no account unless a stored receipt gives one: neither the
// opening nor 增加 takes the first account, so a repair without a receipt prints none.
TEST_F(RepairWindow, OnlyAStoredReceiptNamesAnAccount)
{
    const auto account = [](documents::DocumentWindow& w) {
        EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
        return w.dw_3->store()->item(1, u"zh").toString();
    };
    auto& w = openRepair();
    EXPECT_EQ(account(w), QString());
    press(w, "cb_1");
    EXPECT_EQ(account(w), QString());
    storeRepair();
    w.loadDocument(QStringLiteral("WX140401001"));
    EXPECT_EQ(account(w), QString());
    exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj"));
    storeRepair(nullptr, "30");
    w.loadDocument(QStringLiteral("WX140401001"));
    EXPECT_EQ(account(w), QStringLiteral("1-现金"));
}

} // namespace

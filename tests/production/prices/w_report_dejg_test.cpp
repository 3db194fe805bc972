// The quota price print: the layout of the working month, the class buttons, and the print
// of the rows as shown under its own title.
#include "master_data_fixture.h"

#include "production/prices/register_price_windows.h"

#include "common/globals/app_globals.h"
#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"

#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "widgets/radio_button.h"

namespace {

// Registers the price and preview windows and seeds the products. It leaves the working date to
// the tests, which set it before opening the window because the layout follows from it.
class QuotaPrices : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        production::registerPriceWindows(rt::windowClasses());
        common::registerPreviewWindows(rt::windowClasses());
        // 泵送砼 has two grades, stored with C30 before C20, and the other three classes have one
        // each. The row counts and the order check below rest on this.
        exec(QStringLiteral(
            "INSERT INTO cpxx (scbh, lb, xxdj, lr) VALUES ('C30', '泵送砼', 300, 9), ('C20', '泵送砼', 250, 8),"
            " ('C25', '非泵送砼', 260, 7), ('C35', '水下砼', 350, 6), ('C15', '道路砼', 150, 5);"));
    }
};

TEST_F(QuotaPrices, TheWorkingMonthChoosesTheLayout)
{
    struct Case {
        QDate workingDate;
        const char* layout;
    };
    // The two dates are neighbours on either side of the switch: 31 March 2005 still takes the
    // older layout, 1 April the _2005 one.
    for (const Case& c : {Case{QDate(2005, 3, 31), "d_dejg_print"}, Case{QDate(2005, 4, 1), "d_dejg_print_2005"}}) {
        SCOPED_TRACE(c.layout);
        common::globals().unyr = c.workingDate;
        rt::Window& w = open(QStringLiteral("w_report_dejg"));
        EXPECT_EQ(list(w).dataObject(), QString::fromLatin1(c.layout));
        EXPECT_EQ(list(w).instance()->describe(QStringLiteral("t_1.text")),
                  QString::fromUtf8("商品混凝土主要材料预算定额及价格信息表"));
        EXPECT_EQ(rows(w).rowCount(), 5);
        rt::close(&w);
    }
}

// The list follows the window's size: its width and height less the fixed margins.
TEST_F(QuotaPrices, TheListFollowsTheWindowsOwnSize)
{
    common::globals().unyr = QDate(2026, 5, 1);
    expectListFollowsTheWindow(open(QStringLiteral("w_report_dejg")), "dw_1", 80, 150, {{4000, 2300}, {3000, 1800}});
}

TEST_F(QuotaPrices, TheClassButtonsNarrowAndAllSortsByClassThenGrade)
{
    common::globals().unyr = QDate(2026, 5, 1);
    rt::Window& w = open(QStringLiteral("w_report_dejg"));
    w.control<rt::widgets::RadioButton>(QStringLiteral("rb_4"))->click();
    EXPECT_EQ(rows(w).rowCount(), 2);
    // Two rows alone would prove little, since 泵送砼 has two as well, so the class of each row is
    // checked.
    for (int row = 1; row <= rows(w).rowCount(); ++row) {
        const QString lb = rows(w).item(row, u"lb").toString();
        EXPECT_TRUE(lb == QString::fromUtf8("水下砼") || lb == QString::fromUtf8("道路砼")) << lb.toStdString();
    }
    w.control<rt::widgets::RadioButton>(QStringLiteral("rb_3"))->click();
    EXPECT_EQ(rows(w).rowCount(), 2);
    w.control<rt::widgets::RadioButton>(QStringLiteral("rb_1"))->click();
    // By class in the list's order of texts, then by grade.
    EXPECT_EQ(rows(w).rowCount(), 5);
    // Only neighbours of one class are compared. With these products that is the 泵送砼 pair, which
    // must read C20, C30 although it was inserted the other way round.
    for (int row = 2; row <= rows(w).rowCount(); ++row) {
        const QString before = rows(w).item(row - 1, u"lb").toString();
        const QString here = rows(w).item(row, u"lb").toString();
        if (before == here)
            EXPECT_LT(rows(w).item(row - 1, u"scbh").toString(), rows(w).item(row, u"scbh").toString());
    }
}

TEST_F(QuotaPrices, ThePrintShowsTheRowsAsShownUnderItsOwnTitle)
{
    // A day in March 2005 gives both the older layout and the 2005年03月 expected in t_2.
    common::globals().unyr = QDate(2005, 3, 10);
    rt::Window& w = open(QStringLiteral("w_report_dejg"));
    w.control<rt::widgets::RadioButton>(QStringLiteral("rb_3"))->click();
    // A typed value prints as typed.
    EXPECT_EQ(rows(w).setItem(1, u"xxdj", rt::Value(rt::Decimal::parse("999.99").value())), 1);
    bool previewed = false;
    // Set up before the click, as the handler runs while the preview is open and closes it. The
    // flag shows that it ran, for otherwise its checks would be skipped unnoticed.
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& shown) {
        previewed = true;
        auto& preview = static_cast<common::PreviewWindow&>(shown);
        EXPECT_EQ(preview.record().bz, 2);
        EXPECT_EQ(preview.dw_pre->dataObject(), QStringLiteral("d_dejg_print"));
        EXPECT_EQ(preview.dw_pre->store()->rowCount(), 2);
        EXPECT_EQ(preview.dw_pre->store()->item(1, u"xxdj").toString(), QStringLiteral("999.99"));
        // This title differs from the window's in one character, 财料 here against 材料 there, so the
        // two strings cannot be shared.
        EXPECT_EQ(preview.dw_pre->instance()->describe(QStringLiteral("t_1.text")),
                  QString::fromUtf8("商品混凝土主要财料预算定额及价格信息表"));
        EXPECT_EQ(preview.dw_pre->instance()->describe(QStringLiteral("t_2.text")), QString::fromUtf8("2005年03月"));
        rt::close(&shown);
    });
    click(w, "cb_3");
    EXPECT_TRUE(previewed);
    // The typed price reached the preview from the list's rows, and no product stored in cpxx has
    // taken it.
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM cpxx WHERE xxdj = 999.99")), QStringLiteral("0"));
}

} // namespace

// The cash views: a row shown read-only by its number, an empty form for any other number, a
// confirm button that never acts, and a partner picked in the view that is never stored.
#include "cash_fixture.h"

#include "cash/view/cash_view_dialog.h"

#include "common/records/st_return.h"

#include "list/store/list_store.h"
#include "ui/message.h"
#include "widgets/command_button.h"

namespace {

using documents::cash::CashViewDialog;

class CashView : public test::CashFixture {
protected:
    // Opens `view` with `number` and hands it to `inView`.
    void viewed(const char* view, const QString& number, const std::function<void(CashViewDialog&)>& inView)
    {
        bool opened = false;
        ui.modal.whenOpened(QString::fromLatin1(view), [&](rt::Window& w) {
            opened = true;
            auto& v = static_cast<CashViewDialog&>(w);
            EXPECT_FALSE(v.cb_1->isEnabled());
            EXPECT_TRUE(v.dw_1->isReadOnly());
            inView(v);
            click(v, "cb_2");
        });
        rt::openWithParm(QString::fromLatin1(view), number);
        EXPECT_TRUE(opened);
    }
};

TEST_F(CashView, ANumberShowsItsRowAndAnyOtherAnEmptyForm)
{
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, zh, kmdm, skje, lx) VALUES ('SK''1', '2014-04-11', '工行', '房租', 5, 4)"));
    viewed("w_addskd_v", QStringLiteral("SK20140401001"), [](CashViewDialog& v) {
        EXPECT_EQ(v.dw_1->store()->item(1, u"djhm").toString(), "XS001");
    });
    viewed("w_addskd_qtfy_v", QStringLiteral("SK'1"), [](CashViewDialog& v) {
        EXPECT_EQ(v.dw_1->store()->rowCount(), 1);
    });
    for (const QString& number : {QString(), QStringLiteral(""), QStringLiteral("SK' OR '1'='1")})
        viewed("w_addskd_v", number, [](CashViewDialog& v) { EXPECT_EQ(v.dw_1->store()->rowCount(), 0); });
}

TEST_F(CashView, APartnerPickedInTheExpenseViewIsShownNotStored)
{
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, orderno, zh, kmdm, fkje, lx) VALUES"
                        " ('FY20140411001', '2014-04-11', 'K1', '工行', '房租', 5, 3)"));
    viewed("w_addfkd_qtfy_v", QStringLiteral("FY20140411001"), [&](CashViewDialog& v) {
        picks("w_sel_khxx", "G1");
        auto* partner = v.dw_1->findChild<QAbstractButton*>(QStringLiteral("b_2"));
        ASSERT_NE(partner, nullptr);
        partner->click();
        EXPECT_EQ(v.dw_1->store()->item(1, u"orderno").toString(), "G1");
        EXPECT_EQ(v.dw_1->getColumnName(), "jsr");
        // The expense view is laid out as designed, larger than the other views.
        EXPECT_EQ(v.width(), 2862);
        EXPECT_EQ(v.height(), 1224);
    });
    viewed("w_addfkd_qtfy_v", QStringLiteral("FY20140411001"), [](CashViewDialog& v) {
        EXPECT_EQ(v.dw_1->store()->item(1, u"orderno").toString(), "K1");
    });
}

} // namespace

namespace {

// The receipt and payment views grey the partner button of their form, and 退出 hands back
// lx 4 with the id of the row shown.
TEST_F(CashView, TheSettlingViewsGreyThePartnerButtonAndHandTheRowBack)
{
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, zh, fkje, skje, lx) VALUES"
                        " ('JFK20140401001', 'JH001', '2014-04-01', 'G1', '现金', 5, 0, 1)"));
    for (const char* view : {"w_addskd_v", "w_addfkd_v"}) {
        const QString number = QString::fromLatin1(view) == u"w_addskd_v" ? QStringLiteral("SK20140401001")
                                                                          : QStringLiteral("JFK20140401001");
        qint64 shown = 0;
        viewed(view, number, [&](CashViewDialog& v) {
            ASSERT_EQ(v.dw_1->store()->rowCount(), 1) << view;
            shown = v.dw_1->store()->item(1, u"id").toInteger();
            EXPECT_EQ(v.dw_1->getRow(), 1) << view;
            auto* partner = v.dw_1->findChild<QAbstractButton*>(QStringLiteral("b_1"));
            ASSERT_NE(partner, nullptr) << view;
            EXPECT_FALSE(partner->isEnabled()) << view;
            EXPECT_NE(v.control(QStringLiteral("gb_1")), nullptr) << view;
        });
        const auto* back = rt::message().powerObject<st_return>();
        ASSERT_NE(back, nullptr) << view;
        EXPECT_EQ(back->lx, 4);
        EXPECT_EQ(back->id, shown);
    }
}

} // namespace

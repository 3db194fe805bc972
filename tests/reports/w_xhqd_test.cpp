// The sales delivery list: a partner is required; its sales and sales-return lines by name.
#include "balance_windows_fixture.h"

#include "reports/register_balance_report_windows.h"
#include "reports/statements/w_xhqd.h"

#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"
#include "common/windows/register_common_windows.h"

#include "common/lists/uo_dwsort.h"
#include "list/instance/list_instance.h"
#include "ui/open_windows.h"
#include "ui/unit_geometry.h"
#include "value/manual_clock.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"

#include <QApplication>
#include <QLabel>

namespace {

// gtest builds a fresh fixture for each test, so the tests share only the rows inserted in SetUp.
// These decide the expected values in ThePartnersSalesAndReturnsByName, and a row added for 甲店 may
// change them.
class DeliveryList : public test::BalanceWindowsFixture {
protected:
    void SetUp() override
    {
        BalanceWindowsFixture::SetUp();
        // Each document tests one rule against the period 2024-02-27 to 2024-03-05. S1 is a plain
        // sale; S2 falls at 15:00 on the last day, so the end date must cover that whole day; T1
        // is a return (lx 41); J1 is a purchase (lx 1) inside the period; S0 lies one day before
        // it. c1 and c9 share one name, and c1 is both customer and supplier.
        exec(QStringLiteral(
            "INSERT INTO yhda (orderno, unit, khxz) VALUES ('c1', '甲店', '客户|供应'), ('c9', '甲店', '客户');"
            "INSERT INTO spxx (spdm, spmc, xh, dw, orderno) VALUES ('P1', '手机', 'X1', '部', 'zzsys');"
            "INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES ('S1', '2024-02-28 00:00:00', 'c1', 2),"
            " ('S2', '2024-03-05 15:00:00', 'c9', 2), ('T1', '2024-03-01 00:00:00', 'c1', 41),"
            " ('J1', '2024-03-01 00:00:00', 'c1', 1), ('S0', '2024-02-26 00:00:00', 'c1', 2);"
            "INSERT INTO ywdjmx (djhm, spdm, ckdm, sl, lx, zkdj, ysje) VALUES ('S1', 'P1', '01', 2, 2, 100, 200),"
            " ('S2', 'P1', '01', 1, 2, 90, 90), ('T1', 'P1', '01', 1, 41, 100, 100), ('J1', 'P1', '01', 5, 1, 80, 0),"
            " ('S0', 'P1', '01', 1, 2, 1, 1);"));
    }

    static std::string listed(rt::Window& w, const char* column) { return shown(w, column, "dw_cx_qd").toStdString(); }
};

TEST_F(DeliveryList, WithoutAPartnerItAsksForOne)
{
    auto& w = static_cast<reports::w_xhqd&>(open(QStringLiteral("w_xhqd")));
    EXPECT_EQ(w.em_1->text(), QStringLiteral("2024-02-27"));
    EXPECT_EQ(w.em_2->text(), QStringLiteral("2024-03-05"));
    // The searching notice stands while the refusal is told, and closes after it.
    int toldUnderTheNotice = 0;
    // The handler runs at the moment a message is told, the only point where the notice can be
    // seen together with it; once click returns it is too late to look.
    ui.dialogs.answerWith([&toldUnderTheNotice](const rt::DialogRequest&) {
        if (rt::openWindows().find(QStringLiteral("w_message")))
            ++toldUnderTheNotice;
        return rt::DialogReply{1, {}};
    });
    // A name that matches no partner and an empty field must both be refused, hence the two
    // messages expected below.
    for (const QString& text : {QStringLiteral("none"), QString()}) {
        w.ddlb_1->setText(text);
        click(w, "cb_1");
    }
    EXPECT_EQ(toldUnderTheNotice, 2);
    ASSERT_EQ(ui.dialogs.messages().size(), 2u);
    EXPECT_EQ(ui.dialogs.messages()[0].title, QStringLiteral("提示:"));
    EXPECT_EQ(ui.dialogs.messages()[0].text, QStringLiteral("请选择单位"));
    EXPECT_EQ(rt::openWindows().find(QStringLiteral("w_message")), nullptr);
}

TEST_F(DeliveryList, ThePartnersSalesAndReturnsByName)
{
    auto& w = static_cast<reports::w_xhqd&>(open(QStringLiteral("w_xhqd")));
    // findText gives -1 for a missing name, which would leave no partner selected, so this step
    // also relies on 甲店 being in the list.
    w.ddlb_1->setCurrentIndex(w.ddlb_1->findText(QStringLiteral("甲店")));
    click(w, "cb_1");
    // The checks below compare values by position. Ascending date fixes the rows as S1, T1, S2.
    rows(w, "dw_cx_qd").setSort(QStringLiteral("v_ywdj_rq A"));
    rows(w, "dw_cx_qd").sort();
    // Both partners of the name; the return negative but for its price; no purchase line.
    EXPECT_EQ(listed(w, "v_ywdj_sl"), "2.000,-1.000,1.000");
    EXPECT_EQ(listed(w, "v_ywdj_zkdj"), "100.00,100.00,90.00");
    // T1 is stored with quantity 1 and amount 100 and is listed as -1.000 and -100.00, while its
    // price stays 100.00.
    EXPECT_EQ(listed(w, "v_ywdj_ysje"), "200.00,-100.00,90.00");
    EXPECT_EQ(w.dw_cx_qd->instance()->describe(QStringLiteral("t_3.text")), QStringLiteral("甲店"));
    // The day of printing, not the end of the period.
    EXPECT_EQ(w.dw_cx_qd->instance()->describe(QStringLiteral("evaluate('compute_1', 1)")),
              QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

// The partner after "购货单位:" stands left on screen, as on paper: the text gives no alignment.
TEST_F(DeliveryList, ThePartnerStandsLeftAfterItsLabel)
{
    auto& w = static_cast<reports::w_xhqd&>(open(QStringLiteral("w_xhqd")));
    w.widget()->window()->show();
    w.ddlb_1->setCurrentIndex(w.ddlb_1->findText(QStringLiteral("甲店")));
    click(w, "cb_1");
    QApplication::processEvents();
    const auto* partner = w.dw_cx_qd->findChild<QLabel*>(QStringLiteral("t_3"));
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->text(), QStringLiteral("甲店"));
    // The mask drops the vertical flags, so only the horizontal alignment is compared.
    EXPECT_EQ(partner->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST_F(DeliveryList, TheListFollowsTheWindow)
{
    auto& w = static_cast<reports::w_xhqd&>(open(QStringLiteral("w_xhqd")));
    w.setSize(3725, 2360);
    w.triggerEvent(QStringLiteral("resize"));
    const rt::UnitRect list = rt::layout::geometry(w.dw_cx_qd);
    // The expected size is taken from the window's own size after the resize: at exactly 3725 by
    // 2360 the list would be 3645 by 1608.
    EXPECT_EQ(list.width, w.width() - 80);
    EXPECT_EQ(list.height, w.height() - 552 - 200);
}

} // namespace

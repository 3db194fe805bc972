// The report windows of the shared frame: w_yfkbb (the net position per partner) and
// w_yhzhzjbb (the bank funds): their periods, resize, computation into the list, print title.
#include "master_data_fixture.h"

#include "reports/receivables/register_receivables_windows.h"
#include "reports/frame/report_frame.h"

#include "common/globals/app_globals.h"
#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"
#include "common/windows/register_common_windows.h"

#include "common/lists/uo_dwsort.h"
#include "ui/unit_geometry.h"
#include "value/manual_clock.h"
#include "widgets/edit_mask.h"
#include "widgets/tab_control.h"

namespace {

const rt::ManualClock& frameClock()
{
    static const rt::ManualClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 0))};
    return clock;
}

class ReportFrameWindows : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        reports::registerReceivablesWindows(rt::windowClasses(), frameClock());
        common::registerPreviewWindows(rt::windowClasses());
        common::registerCommonWindows(rt::windowClasses());
    }

    reports::ReportFrame& frame(const char* name) { return static_cast<reports::ReportFrame&>(open(QString::fromLatin1(name))); }
    static std::string listed(rt::Window& w, const char* column) { return shown(w, column, "dw_2").toStdString(); }

    QString printTitle(rt::Window& w)
    {
        QString title;
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& preview) {
            title = static_cast<common::PreviewWindow&>(preview).record().text[1];
            rt::close(&preview);
        });
        click(w, "cb_4");
        return title;
    }
};

TEST_F(ReportFrameWindows, TheNetPositionOfEachPartner)
{
    exec(QStringLiteral(
        "INSERT INTO yhda (orderno, unit, khxz) VALUES ('c1', '甲店', '客户'), ('s1', '乙厂', '供应商');"
        "INSERT INTO spxx (spdm, spmc, orderno) VALUES ('P1', '手机', 'zzsys');"
        "INSERT INTO qcysk (orderno, je, yfje) VALUES ('c1', 100, 0), ('s1', 0, 200);"
        "INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES ('X1', '2024-03-01 00:00:00', 'c1', 2),"
        " ('J1', '2024-03-01 00:00:00', 's1', 1);"
        "INSERT INTO ywdjmx (djhm, spdm, ckdm, sl, lx, ysje, yfje) VALUES ('X1', 'P1', '01', 1, 2, 50, 0),"
        " ('J1', 'P1', '01', 1, 1, 0, 80);"
        "INSERT INTO xjdj (xjdjhm, rq, orderno, skje, fkje) VALUES ('SK1', '2024-03-02 00:00:00', 'c1', 30, 0),"
        " ('FK1', '2024-03-02 00:00:00', 's1', 0, 50), ('THXSK1', '2024-03-02 00:00:00', 'c1', 0, 999);"));
    reports::ReportFrame& w = frame("w_yfkbb");
    EXPECT_EQ(w.em_1->text(), QStringLiteral("2024-02-24"));
    EXPECT_EQ(w.em_2->text(), QStringLiteral("2024-03-05"));
    click(w, "cb_3");
    EXPECT_EQ(listed(w, "gysmc"), "乙厂,甲店");
    EXPECT_EQ(listed(w, "ljqtfk"), ",20.00");
    EXPECT_EQ(listed(w, "byje1"), ",120.00");
    EXPECT_EQ(listed(w, "qcje"), ",100.00");
    EXPECT_EQ(listed(w, "ljfk"), "30.00,");
    EXPECT_EQ(listed(w, "byje"), "230.00,");
    EXPECT_EQ(listed(w, "csje"), "200.00,");
    common::globals().ugsmc = QStringLiteral("海湾");
    EXPECT_EQ(printTitle(w), QStringLiteral("海湾[应收,应付款报表汇总]"));
}

TEST_F(ReportFrameWindows, TheTabAndTheListFollowTheWindow)
{
    for (const auto& [name, cut] : {std::pair{"w_yfkbb", 360}, std::pair{"w_yhzhzjbb", 360}}) {
        SCOPED_TRACE(name);
        reports::ReportFrame& w = frame(name);
        w.setSize(4000, 2516);
        w.triggerEvent(QStringLiteral("resize"));
        const rt::UnitRect tab = rt::layout::geometry(w.tab_1);
        const rt::UnitRect list = rt::layout::geometry(w.list);
        EXPECT_EQ(tab.width, w.width());
        EXPECT_EQ(tab.height, w.height() - 220 - 100);
        EXPECT_EQ(list.width, tab.width - 80);
        EXPECT_EQ(list.height, tab.height - cut);
        rt::close(&w);
    }
}

TEST_F(ReportFrameWindows, TheBankFundsOfEveryAccountOnce)
{
    exec(QStringLiteral(
        "INSERT INTO yhzh (zh, zhmc) VALUES ('B1', '工行'), ('A1', '现金');"
        "INSERT INTO qcyhzh (zh, je) VALUES ('A1', 100);"
        "INSERT INTO xjdj (xjdjhm, rq, orderno, zh, skje, fkje) VALUES"
        " ('S1', '2024-02-04 00:00:00', '零售', 'A1', 10, 0), ('S2', '2024-02-05 00:00:00', '零售', 'A1', 20, 0),"
        " ('F1', '2024-03-05 00:00:00', '零售', 'A1', 0, 5);"));
    reports::ReportFrame& w = frame("w_yhzhzjbb");
    EXPECT_EQ(w.em_1->text(), QStringLiteral("2024-02-04"));
    click(w, "cb_3");
    click(w, "cb_3");
    EXPECT_EQ(listed(w, "zhmc"), "A1,B1");
    EXPECT_EQ(listed(w, "qcje"), "100.00,0.00");
    EXPECT_EQ(listed(w, "bqsk"), "30.00,0.00");
    EXPECT_EQ(listed(w, "qmje"), "125.00,0.00");
    common::globals().ugsmc.clear();
    EXPECT_EQ(printTitle(w), QStringLiteral("[银行帐户资金]"));
}

} // namespace

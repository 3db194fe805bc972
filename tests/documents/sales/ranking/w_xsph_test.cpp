// The sales ranking: sales less returns of a period per customer or per product, ranked by
// amount or quantity; the measure re-sorts what was read, the grouping reads again, and the
// print hands the rows as shown to the common preview.
#include "master_data_fixture.h"

#include "documents/sales/ranking/register_ranking_windows.h"

#include "common/globals/app_globals.h"
#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"

#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "value/manual_clock.h"
#include "widgets/edit_mask.h"
#include "widgets/radio_button.h"

#include <QApplication>
#include <QTest>

namespace {

// Window classes stay registered for the whole program, so the clock outlives every test.
const rt::ManualClock& rankingClock()
{
    static const rt::ManualClock clock{QDateTime(QDate(2026, 12, 19), QTime(9, 0))};
    return clock;
}

class SalesRanking : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        documents::registerSalesRankingWindows(rt::windowClasses(), rankingClock());
        common::registerPreviewWindows(rt::windowClasses());
        common::globals().ugsmc = QStringLiteral("海湾通讯");
        exec(QStringLiteral(
            "INSERT INTO yhda (orderno, unit) VALUES ('m1', '甲厂'), ('k1', '一号店'), ('k2', '二号店'),"
            " ('k3', '三号店'), ('k4', '四号店'), ('k5', '五号店');"
            "INSERT INTO spxx (spdm, spmc, xh, gg, orderno) VALUES ('A', '甲机', 'XA', 'GA', 'm1'),"
            " ('B', '乙机', 'XB', 'GB', 'm1');"));
        // k1 buys on the first day of the period, k2 late on its last; k3 returns more than it
        // buys; k4's documents lie outside the period or are of other kinds.
        document("XS1", "2026-12-18 00:00:00", "k1", 2, {{"A", "2", "200"}, {"B", "1", "50"}});
        document("XS2", "2026-12-19 15:30:00", "k2", 2, {{"A", "5", "100"}});
        document("XS3", "2026-12-19 00:00:00", "k3", 2, {{"B", "1", "30"}});
        document("TH1", "2026-12-19 00:00:00", "k3", 41, {{"B", "2", "80"}});
        document("XS4", "2026-12-17 00:00:00", "k4", 2, {{"A", "9", "900"}});
        document("XS5", "2026-12-20 00:00:00", "k4", 2, {{"A", "9", "900"}});
        document("JH1", "2026-12-19 00:00:00", "k4", 1, {{"A", "10", "500"}});
        document("BJ1", "2026-12-19 00:00:00", "k1", 20, {{"A", "10", "1000"}});
    }

    struct Line {
        const char* spdm;
        const char* sl;
        const char* ysje;
    };
    static void document(const char* djhm, const char* rq, const char* partner, int kind,
                         std::initializer_list<Line> lines)
    {
        QString sql = QStringLiteral("INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES ('%1', '%2', '%3', %4);")
                          .arg(QString::fromLatin1(djhm), QString::fromLatin1(rq), QString::fromLatin1(partner))
                          .arg(kind);
        for (const Line& line : lines)
            sql += QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, sl, ysje, zkdj, lx, ckdm) "
                                  "VALUES ('%1', '%2', %3, %4, 0, %5, '01');")
                       .arg(QString::fromLatin1(djhm), QString::fromLatin1(line.spdm), QString::fromLatin1(line.sl),
                            QString::fromLatin1(line.ysje))
                       .arg(kind);
        exec(sql);
    }

    rt::Window& ranking() { return open(QStringLiteral("w_xsph")); }

    static void choose(rt::Window& w, const char* button)
    {
        // As the operator's click: the button is checked, its group's other one cleared.
        w.control<rt::widgets::RadioButton>(QString::fromLatin1(button))->click();
    }
    static void setDates(rt::Window& w, const char* start, const char* end)
    {
        w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->setText(QString::fromLatin1(start));
        w.control<rt::widgets::EditMask>(QStringLiteral("em_2"))->setText(QString::fromLatin1(end));
    }
    // Rank, name and the two sums of every row, "rank name sl ysje" joined by "|".
    static std::string ranked(rt::Window& w, const char* name = "unit")
    {
        const rt::list::ListStore& store = rows(w);
        QStringList shown;
        for (int row = 1; row <= store.rowCount(); ++row)
            shown << QStringLiteral("%1 %2 %3 %4")
                         .arg(store.evaluate(QStringLiteral("compute_5"), row).toString(),
                              store.item(row, QString::fromLatin1(name)).toString(),
                              QString::fromStdString(store.item(row, u"sl").toDecimal().toString(0)),
                              QString::fromStdString(store.item(row, u"ysje").toDecimal().toString(2)));
        return shown.join(u'|').toStdString();
    }
    static std::string totals(rt::Window& w)
    {
        const rt::list::ListStore& store = rows(w);
        return store.evaluate(QStringLiteral("compute_3"), 1).toDecimal().toString(0) + ' '
               + store.evaluate(QStringLiteral("compute_4"), 1).toDecimal().toString(2);
    }
    static std::string title(rt::Window& w)
    {
        return list(w).instance()->describe(QStringLiteral("t_1.text")).toStdString();
    }
};

// Opening ranks the customers by amount over yesterday and today, the whole of both days;
// a customer whose returns exceed its sales comes after every positive one.
TEST_F(SalesRanking, OpensOnTheCustomersByAmountOverYesterdayAndToday)
{
    rt::Window& w = ranking();
    EXPECT_EQ(w.title(), QStringLiteral("销售排行"));
    EXPECT_EQ(title(w), "海湾通讯[销售排行(2026-12-18--2026-12-19)]");
    EXPECT_EQ(ranked(w), "1 一号店 3 250.00|2 二号店 5 100.00|3 三号店 -1 -50.00");
    EXPECT_EQ(totals(w), "7 300.00");
    EXPECT_EQ(list(w).dataObject(), QStringLiteral("d_xsph"));
}

// The measure buttons sort the rows already read: neither the edited dates nor a sale stored
// since come in.
TEST_F(SalesRanking, TheMeasureResortsWithoutReadingAgain)
{
    rt::Window& w = ranking();
    setDates(w, "2026-12-01", "2026-12-31");
    document("XS6", "2026-12-19 00:00:00", "k5", 2, {{"B", "1", "9999"}});
    choose(w, "rb_1");
    EXPECT_EQ(ranked(w), "1 二号店 5 100.00|2 一号店 3 250.00|3 三号店 -1 -50.00");
    choose(w, "rb_2");
    EXPECT_EQ(ranked(w), "1 一号店 3 250.00|2 二号店 5 100.00|3 三号店 -1 -50.00");
    EXPECT_EQ(title(w), "海湾通讯[销售排行(2026-12-18--2026-12-19)]");
}

// The grouping buttons read again with the dates now in the boxes, keeping the measure; the
// button already chosen reads again too.
TEST_F(SalesRanking, TheGroupingReadsAgainWithTheDatesInTheBoxes)
{
    rt::Window& w = ranking();
    choose(w, "rb_1");
    choose(w, "rb_4");
    EXPECT_EQ(list(w).dataObject(), QStringLiteral("d_xsph_sp"));
    EXPECT_EQ(ranked(w, "spmc"), "1 甲机 7 300.00|2 乙机 0 0.00");
    EXPECT_EQ(shown(w, "xh"), QStringLiteral("XA,XB"));
    EXPECT_EQ(shown(w, "gg"), QStringLiteral("GA,GB"));
    EXPECT_EQ(title(w), "海湾通讯[销售排行(2026-12-18--2026-12-19)]");

    setDates(w, "2026-12-17", "2026-12-18");
    choose(w, "rb_4");
    EXPECT_EQ(ranked(w, "spmc"), "1 甲机 11 1100.00|2 乙机 1 50.00");
    choose(w, "rb_3");
    EXPECT_EQ(ranked(w), "1 四号店 9 900.00|2 一号店 3 250.00");
    EXPECT_EQ(title(w), "海湾通讯[销售排行(2026-12-17--2026-12-18)]");

    setDates(w, "2026-11-01", "2026-11-30");
    click(w, "cb_1");
    EXPECT_EQ(rows(w).rowCount(), 0);
    EXPECT_EQ(title(w), "海湾通讯[销售排行(2026-11-01--2026-11-30)]");
}

TEST_F(SalesRanking, AClickOnAHeadingSortsNothing)
{
    rt::Window& w = ranking();
    w.widget()->window()->show();
    QApplication::processEvents();
    rt::list::ListControl& ranks = list(w);
    const QRect heading = ranks.objectRect(0, QStringLiteral("unit_t"));
    ASSERT_FALSE(heading.isEmpty());
    QWidget* target = ranks.childAt(heading.center());
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&ranks, heading.center()));
    EXPECT_EQ(shown(w, "unit"), QStringLiteral("一号店,二号店,三号店"));
}

// The print shows the rows of the last reading in their order on screen, under a title of the
// dates now in the boxes.
TEST_F(SalesRanking, ThePrintShowsTheRowsAsShownUnderTheBoxesDates)
{
    rt::Window& w = ranking();
    choose(w, "rb_1");
    setDates(w, "2026-12-01", "2026-12-19");
    bool previewed = false;
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& shown) {
        previewed = true;
        auto& preview = static_cast<common::PreviewWindow&>(shown);
        EXPECT_EQ(preview.record().bz, 1);
        EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_xsph"));
        EXPECT_EQ(preview.record().date_begin, QDate(2026, 12, 1));
        EXPECT_EQ(preview.record().date_end, QDate(2026, 12, 19));
        const rt::list::ListStore& printed = *preview.dw_pre->store();
        QStringList names;
        for (int row = 1; row <= printed.rowCount(); ++row)
            names << printed.item(row, u"unit").toString();
        EXPECT_EQ(names.join(u','), QStringLiteral("二号店,一号店,三号店"));
        EXPECT_EQ(preview.dw_pre->instance()->describe(QStringLiteral("t_1.text")),
                  QStringLiteral("海湾通讯[销售排行(2026-12-01--2026-12-19)]"));
        rt::close(&shown);
    });
    click(w, "cb_2");
    EXPECT_TRUE(previewed);
    EXPECT_EQ(shown(w, "unit"), QStringLiteral("二号店,一号店,三号店"));
}

} // namespace

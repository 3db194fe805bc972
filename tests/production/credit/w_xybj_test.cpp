// The customer credit alarm: the procedure's bound arguments, the contracts it alarms, the
// list grouped by settlement mark with its sums, the salesman filter and the print.
#include "master_data_fixture.h"

#include "production/credit/register_credit_windows.h"

#include "common/globals/app_globals.h"
#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"
#include "common/procedures/p_khxybj.h"
#include "common/windows/register_common_windows.h"

#include "db/procedure_registry.h"
#include "db/transaction.h"
#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "value/manual_clock.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QDir>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

const rt::ManualClock& alarmClock()
{
    static const rt::ManualClock clock{QDateTime(QDate(2026, 6, 30), QTime(9, 0))};
    return clock;
}

class CreditAlarm : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        production::registerCreditWindows(rt::windowClasses(), alarmClock());
        common::registerPreviewWindows(rt::windowClasses());
        common::registerCommonWindows(rt::windowClasses());
        common::globals().ugsmc = QStringLiteral("海湾混凝土");
        common::globals().unyr = QDate(2026, 6, 30);
        common::globals().ls_sndm.clear();
        // The call is seen on its way to the procedure.
        rt::sqlca().procedures().add(
            QStringLiteral("p_khxybj"),
            {QStringLiteral("end"), QStringLiteral("months"), QStringLiteral("sndm1"), QStringLiteral("sndm2"),
             QStringLiteral("sndm3")},
            [this](rt::Transaction& on, const QList<rt::Value>& arguments) {
                QStringList seen;
                for (const rt::Value& argument : arguments)
                    seen << (argument.kind() == rt::Value::Kind::Text ? argument.toString() : QStringLiteral("?"));
                calls << seen.join(u'|');
                return common::p_khxybj(on, arguments);
            });
        // H1 and H4 of 王五 and H3 of O'Neil are owed and old enough; H2 is recent, H5 paid;
        // H6 names no staff member.
        exec(QStringLiteral(
            "INSERT INTO ywyxx (ywydm, ywymc) VALUES ('01', '王五'), ('02', 'O''Neil'), ('03', '赵六');"
            "INSERT INTO htb (htno, rq, dzf, dwname, ywydm, ywbz, htje, yfk) VALUES"
            " ('H1', '2026-01-05 00:00:00', '一建', '大楼', '01', '未完未清', 1000, 200),"
            " ('H2', '2026-05-01 00:00:00', '二建', '桥', '01', '未完未清', 500, 0),"
            " ('H3', '2026-03-30 00:00:00', '三建', '路', '02', '已完未清', 300.5, 0),"
            " ('H4', '2026-02-10 00:00:00', '四建', '港', '01', '已完未清', 90, 40),"
            " ('H5', '2025-12-01 00:00:00', '五建', '塔', '02', '未完未清', 100, 100),"
            " ('H6', '2026-01-20 00:00:00', '六建', '站', '09', '未完未清', 60, 0);"
            "INSERT INTO mrscb (rq, ny, htno, scbh, scsl) VALUES ('2026-02-01 00:00:00', '202602', 'H1', 'C30', 12.5),"
            " ('2026-07-01 00:00:00', '202607', 'H1', 'C30', 99);"));
    }

    rt::widgets::DropDownListBox& salesmen(rt::Window& w)
    {
        return *w.control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1"));
    }
    void chooseSalesman(rt::Window& w, const QString& name)
    {
        rt::widgets::DropDownListBox& box = salesmen(w);
        box.setText(name);
        w.triggerEvent(QStringLiteral("ddlb_1"), QStringLiteral("selectionchanged"));
    }
    // "ywbz htno tqk" of every row shown, joined by "|".
    static std::string listed(rt::Window& w)
    {
        const rt::list::ListStore& store = rows(w);
        QStringList lines;
        for (int row = 1; row <= store.rowCount(); ++row)
            lines << store.item(row, u"ywbz").toString() + u' ' + store.item(row, u"htno").toString() + u' '
                         + store.item(row, u"tqk").toString();
        return lines.join(u'|').toStdString();
    }
    // The texts the window's list shows of `object`, from the top down.
    static QStringList onScreen(rt::Window& w, const char* object)
    {
        QWidget* shown = list(w).presenterWidget();
        std::vector<std::pair<int, QString>> found;
        for (const QLabel* label : shown->findChildren<QLabel*>(QString::fromLatin1(object)))
            if (label->isVisibleTo(shown))
                found.emplace_back(label->mapTo(shown, QPoint(0, 0)).y(), label->text());
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList texts;
        for (const auto& [y, text] : found)
            texts << text;
        return texts;
    }
    static QString sum(rt::Window& w, const char* name, int row = 1)
    {
        return rows(w).evaluate(QString::fromLatin1(name), row).toString();
    }

    QStringList calls;
};

TEST_F(CreditAlarm, OpensOnTheWorkingDateWithAnEmptyList)
{
    rt::Window& w = open(QStringLiteral("w_xybj"));
    EXPECT_EQ(w.title(), QStringLiteral("客户信用报警"));
    EXPECT_EQ(w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->text(), QStringLiteral("2026-06-30"));
    EXPECT_EQ(w.control<rt::widgets::EditMask>(QStringLiteral("em_2"))->text().trimmed(), QStringLiteral("3"));
    EXPECT_EQ(salesmen(w).text(), QStringLiteral("none"));
    EXPECT_EQ(rows(w).rowCount(), 0);
    EXPECT_TRUE(calls.isEmpty());
    // The sorted drop-down shows the empty entry first.
    ASSERT_EQ(salesmen(w).totalItems(), 4);
    EXPECT_EQ(salesmen(w).itemText(1), QString());
}

// The list follows the window's size: its width and height less the fixed margins.
TEST_F(CreditAlarm, TheListFollowsTheWindowsOwnSize)
{
    expectListFollowsTheWindow(open(QStringLiteral("w_xybj")), "dw_1", 80, 100, {{3451, 2148}, {2800, 1700}});
}

// 检索 computes with five bound strings, the cement codes being those of the last code save.
TEST_F(CreditAlarm, TheSearchCallsTheProcedureAndListsByMarkThenDate)
{
    rt::Window& w = open(QStringLiteral("w_xybj"));
    click(w, "cb_1");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0], QStringLiteral("2026-06-30|3|||"));
    EXPECT_EQ(listed(w), "未完未清 H1 800.00|未完未清 H6 60.00|已完未清 H4 50.00|已完未清 H3 300.50");
    EXPECT_EQ(rows(w).item(1, u"wjsl").toString(), QStringLiteral("12.500"));
    EXPECT_EQ(rows(w).item(1, u"ywyxx_ywymc").toString(), QString::fromUtf8("王五"));
    EXPECT_TRUE(rows(w).item(2, u"ywyxx_ywymc").isNull() || rows(w).item(2, u"ywyxx_ywymc").toString().isEmpty());
    EXPECT_EQ(sum(w, "g_tqk", 1), QStringLiteral("860.00"));
    EXPECT_EQ(sum(w, "g_tqk", 3), QStringLiteral("350.50"));
    EXPECT_EQ(sum(w, "a_tqk"), QStringLiteral("1210.50"));
    EXPECT_EQ(list(w).instance()->describe(QStringLiteral("t_1.text")), QString::fromUtf8("海湾混凝土客户信用报警清单"));
    // Kept beside the test for a look at the list.
    w.widget()->window()->resize(1400, 700);
    w.widget()->window()->show();
    QApplication::processEvents();
    w.widget()->window()->grab().save(QDir::current().filePath(QStringLiteral("w_xybj.png")));

    // A longer period alarms fewer contracts (H6, signed 2026-01-20, is still older than
    // five months); the saved cement codes go along.
    common::globals().ls_sndm = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("0'3")};
    w.control<rt::widgets::EditMask>(QStringLiteral("em_2"))->setText(QStringLiteral("5"));
    click(w, "cb_1");
    EXPECT_EQ(calls.last(), QStringLiteral("2026-06-30|5|01|02|0'3"));
    EXPECT_EQ(listed(w), "未完未清 H1 800.00|未完未清 H6 60.00");
}

// A salesman narrows the rows and the sums, also a name holding a quote; the empty entry
// and "none" show every row; a new search keeps the choice.
TEST_F(CreditAlarm, TheSalesmanNarrowsRowsAndSums)
{
    rt::Window& w = open(QStringLiteral("w_xybj"));
    chooseSalesman(w, QString::fromUtf8("王五"));
    EXPECT_EQ(rows(w).rowCount(), 0);
    click(w, "cb_1");
    EXPECT_EQ(listed(w), "未完未清 H1 800.00|已完未清 H4 50.00");
    EXPECT_EQ(sum(w, "g_tqk", 2), QStringLiteral("50.00"));
    EXPECT_EQ(sum(w, "a_tqk"), QStringLiteral("850.00"));
    chooseSalesman(w, QStringLiteral("O'Neil"));
    EXPECT_EQ(listed(w), "已完未清 H3 300.50");
    chooseSalesman(w, QString());
    EXPECT_EQ(rows(w).rowCount(), 4);
    chooseSalesman(w, QStringLiteral("none"));
    EXPECT_EQ(rows(w).rowCount(), 4);
}

// The window's list shows each settlement mark's header above its rows and its sums below
// them, then the totals, as the print does; a salesman chosen narrows them on screen too.
TEST_F(CreditAlarm, TheListShowsEachMarkWithItsSumsOnScreen)
{
    rt::Window& w = open(QStringLiteral("w_xybj"));
    w.widget()->window()->resize(1400, 700);
    w.widget()->window()->show();
    QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(onScreen(w, "t_js"), (QStringList{"结算：", "结算："}));
    EXPECT_EQ(onScreen(w, "ywbz"), (QStringList{"未完未清", "已完未清"}));
    EXPECT_EQ(onScreen(w, "htno_t"), (QStringList{"合同编号", "合同编号"}));
    EXPECT_EQ(onScreen(w, "htno"), (QStringList{"H1", "H6", "H4", "H3"}));
    EXPECT_EQ(onScreen(w, "t_5"), (QStringList{"合计：", "合计："}));
    EXPECT_EQ(onScreen(w, "g_tqk"), (QStringList{"860", "350.5"}));
    EXPECT_EQ(onScreen(w, "g_wjsl"), (QStringList{"12.5", "0"}));
    EXPECT_EQ(onScreen(w, "a_tqk"), QStringList{QStringLiteral("1210.5")});
    // Each mark's sums stand under its last row and above the next mark.
    QWidget* shown = list(w).presenterWidget();
    std::vector<int> trailers;
    for (const QLabel* label : shown->findChildren<QLabel*>(QStringLiteral("t_5")))
        trailers.push_back(label->mapTo(shown, QPoint(0, 0)).y());
    std::sort(trailers.begin(), trailers.end());
    ASSERT_EQ(trailers.size(), 2u);
    EXPECT_GT(trailers[0], list(w).objectRect(2, u"htno").top());
    EXPECT_LT(trailers[0], list(w).objectRect(3, u"htno").top());
    if (const QString folder = qEnvironmentVariable("CREDIT_SCREENSHOT_DIR"); !folder.isEmpty())
        w.widget()->window()->grab().save(folder + QStringLiteral("/w_xybj_groups.png"));

    // Chosen in the opened drop-down with the keys.
    rt::widgets::DropDownListBox& box = salesmen(w);
    box.showPopup();
    for (int step = 0; step < box.count() && box.view()->currentIndex().data().toString() != u"王五"; ++step)
        QTest::keyClick(box.view(), Qt::Key_Down);
    QTest::keyClick(box.view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(box.currentText(), QString::fromUtf8("王五"));
    EXPECT_EQ(onScreen(w, "htno"), (QStringList{"H1", "H4"}));
    EXPECT_EQ(onScreen(w, "g_tqk"), (QStringList{"800", "50"}));
    EXPECT_EQ(onScreen(w, "a_tqk"), QStringList{QStringLiteral("850")});
}

// The print previews the rows shown under the date now in the edit.
TEST_F(CreditAlarm, ThePrintCarriesTheDateNowInTheEdit)
{
    rt::Window& w = open(QStringLiteral("w_xybj"));
    click(w, "cb_1");
    chooseSalesman(w, QString::fromUtf8("王五"));
    w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->setText(QStringLiteral("2026-07-15"));
    bool previewed = false;
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& shown) {
        previewed = true;
        auto& preview = static_cast<common::PreviewWindow&>(shown);
        EXPECT_EQ(preview.record().bz, 2);
        EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_xybj"));
        EXPECT_EQ(preview.dw_pre->store()->rowCount(), 2);
        EXPECT_EQ(preview.dw_pre->instance()->describe(QStringLiteral("t_2.text")), QStringLiteral("2026-07-15"));
        EXPECT_EQ(preview.dw_pre->instance()->describe(QStringLiteral("t_1.text")),
                  QString::fromUtf8("海湾混凝土客户信用报警清单"));
        rt::close(&shown);
    });
    click(w, "cb_3");
    EXPECT_TRUE(previewed);
}

} // namespace

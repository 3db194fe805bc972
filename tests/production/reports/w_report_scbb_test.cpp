// The production report printing: the report chosen, the month's layout pair, the warehouse
// slots and the category line the preview gets, a quoted code matched, and the slot limit.
#include "master_data_fixture.h"

#include "list_presses.h"

#include "production/reports/register_report_windows.h"

#include "common/globals/app_globals.h"
#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"

#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/report/report_document.h"
#include "widgets/check_box.h"
#include "widgets/edit_mask.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

class ProductionReports : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        production::registerReportWindows(rt::windowClasses());
        common::registerPreviewWindows(rt::windowClasses());
        common::globals().ugsmc = QStringLiteral("海湾混凝土");
        common::globals().uname = QStringLiteral("张三");
        common::globals().unyr = QDate(2005, 3, 10);
        exec(QStringLiteral(
            "DELETE FROM ckxx;"
            "INSERT INTO ckxx (ckdm, ckmc, gsdm) VALUES ('b1', '一站', '1'), ('b2', '二站', '1'), ('b3', '三站', '1'),"
            " ('b4', '四站', '1'), ('q''', '码头', '1');"
            "INSERT INTO cpxx (scbh, lb) VALUES ('C30', '泵送砼');"
            "INSERT INTO htb (htno, dzf, dwname) VALUES ('H1', '一建', '大楼'), ('H2', '二建', '桥');"
            "INSERT INTO mrscb (ny, ckdm, gsdm, htno, scbh, scsl, xxdj) VALUES"
            " ('200503', 'b2', '1', 'H1', 'C30', 10, 1000), ('200503', 'q''', '1', 'H2', 'C30', 4, 400),"
            " ('200503', 'b4', '1', 'H2', 'C30', 1, 100), ('200504', 'b2', '1', 'H1', 'C30', 7, 700);"));
    }

    // Opens the modal window and runs `steps` on it, then closes it.
    void withWindow(const std::function<void(rt::Window&)>& steps)
    {
        bool opened = false;
        ui.modal.whenOpened(QStringLiteral("w_report_scbb"), [&](rt::Window& w) {
            opened = true;
            steps(w);
            rt::close(&w);
        });
        rt::open(QStringLiteral("w_report_scbb"));
        EXPECT_TRUE(opened);
    }

    static void choose(rt::Window& w, long number)
    {
        auto* tree = w.control<QTreeWidget>(QStringLiteral("tv_1"));
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toLongLong() == number)
                tree->setCurrentItem(*it);
    }
    static void tick(rt::Window& w, std::initializer_list<int> ticked)
    {
        rt::list::ListStore& picks = rows(w);
        for (int row = 1; row <= picks.rowCount(); ++row)
            EXPECT_EQ(picks.setItem(row, u"flag", rt::Value(qint64(std::find(ticked.begin(), ticked.end(), row) != ticked.end()))), 1);
        w.control<rt::widgets::CheckBox>(QStringLiteral("cbx_1"))->setChecked(false);
    }

    struct Printed {
        common::st_preview record;
        QString layout;
        QStringList contracts;   // htno of every row the preview read
        QStringList preparer;    // the label before the preparer's name, as the last page prints it
        bool shown = false;
    };
    // Prints; `previewed` false when the print is to stop before the preview.
    Printed print(rt::Window& w, bool previewed = true)
    {
        Printed printed;
        if (!previewed) {
            click(w, "cb_1");
            return printed;
        }
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& shown) {
            auto& preview = static_cast<common::PreviewWindow&>(shown);
            printed.shown = true;
            printed.record = preview.record();
            printed.layout = preview.dw_pre->dataObject();
            const rt::list::ListStore& read = *preview.dw_pre->store();
            for (int row = 1; row <= read.rowCount(); ++row)
                printed.contracts << read.item(row, u"htno").toString();
            const rt::list::ReportDocument& pages = preview.dw_pre->report()->document();
            printed.preparer = pages.texts(pages.pageCount(), QStringLiteral("t_zb"));
            rt::close(&shown);
        });
        click(w, "cb_1");
        return printed;
    }
};

TEST_F(ProductionReports, PrintingBeforeChoosingAReportAsksForOne)
{
    withWindow([&](rt::Window& w) {
        EXPECT_EQ(w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->text(), QString::fromUtf8("2005年03月"));
        ui.dialogs.answer(1);
        EXPECT_FALSE(print(w, false).shown);
        ASSERT_EQ(ui.dialogs.messages().size(), 1u);
        EXPECT_EQ(ui.dialogs.messages()[0].title, QStringLiteral("提示"));
        EXPECT_EQ(ui.dialogs.messages()[0].text, QStringLiteral("请选择要打印的报表!"));
        choose(w, 100);
        ui.dialogs.answer(1);
        EXPECT_FALSE(print(w, false).shown);
    });
}

// The output summary takes the older pair up to 200503 and the _2005 pair after it.
TEST_F(ProductionReports, TheMonthChoosesTheOutputSummarysLayouts)
{
    withWindow([&](rt::Window& w) {
        choose(w, 400);
        Printed march = print(w);
        ASSERT_TRUE(march.shown);
        EXPECT_EQ(march.record.s_dataname, QStringLiteral("d_scbb_clcz"));
        EXPECT_EQ(march.record.text[12], QStringLiteral("d_scbb_clcz_fck"));
        EXPECT_EQ(march.layout, QStringLiteral("d_scbb_clcz_fck"));
        EXPECT_EQ(march.record.text[2], QString::fromUtf8("类别：产量产值费用汇总表 所有仓库"));
        EXPECT_EQ(march.record.text[1], QString::fromUtf8("海湾混凝土生产月报"));
        w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->setDate(QDate(2005, 4, 1));
        Printed april = print(w);
        EXPECT_EQ(april.record.text[10], QStringLiteral("200504"));
        EXPECT_EQ(april.record.s_dataname, QStringLiteral("d_scbb_clcz_2005"));
        EXPECT_EQ(april.layout, QStringLiteral("d_scbb_clcz_fck_2005"));
    });
}

// Each report prints the label before the preparer's name as its layout gives it: the
// material consumption summary with the half-width colon, the output summary the full-width.
TEST_F(ProductionReports, EachReportPrintsItsPreparersLabel)
{
    withWindow([&](rt::Window& w) {
        for (const auto& [report, label] : {std::pair{200, "制表:"}, std::pair{400, "制表："}}) {
            SCOPED_TRACE(report);
            choose(w, report);
            const Printed printed = print(w);
            ASSERT_TRUE(printed.shown);
            EXPECT_EQ(printed.preparer, QStringList{QString::fromUtf8(label)});
        }
    });
}

TEST_F(ProductionReports, TheContractSummaryOfAllWarehousesReadsAllData)
{
    withWindow([&](rt::Window& w) {
        choose(w, 300);
        Printed all = print(w);
        EXPECT_EQ(all.record.text[2], QString::fromUtf8("类别：单位工程汇总表"));
        EXPECT_TRUE(all.record.text[11].isEmpty());
        EXPECT_EQ(all.layout, QStringLiteral("d_scbb_dwgc_scbh"));
        EXPECT_EQ(all.contracts.join(u','), QStringLiteral("H1,H2"));
    });
}

// Rows 2 and 5 ticked take slots 2 and 5, the other slots empty; the code holding a quote is
// matched; none ticked selects nothing under a line that ends with "仓库:".
TEST_F(ProductionReports, TheTickedWarehousesFillTheSlotsInListOrder)
{
    withWindow([&](rt::Window& w) {
        choose(w, 300);
        tick(w, {2, 5});
        Printed two = print(w);
        for (int slot = 1; slot <= 30; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(two.record.ckdm[slot], slot == 2 ? QStringLiteral("b2") : slot == 5 ? QStringLiteral("q'") : QString());
            EXPECT_FALSE(two.record.ckdm[slot].isNull());
        }
        EXPECT_EQ(two.record.text[2], QString::fromUtf8("类别：单位工程汇总表仓库:[二站],[码头],"));
        EXPECT_EQ(two.layout, QStringLiteral("d_scbb_dwgc_scbh_fck"));
        // Kept beside the test for a look at the window.
        w.widget()->window()->show();
        QApplication::processEvents();
        // The description box shows its line without a scroll bar beside it.
        auto* description = w.control<QPlainTextEdit>(QStringLiteral("mle_1"));
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(description->toPlainText(), QString::fromUtf8("按合同分组明细汇总"));
        EXPECT_FALSE(description->verticalScrollBar()->isVisible());
        w.widget()->window()->grab().save(QDir::current().filePath(QStringLiteral("w_report_scbb.png")));
        // Ordered by contract: H1 of b2, H2 of the quoted warehouse; b4's H2 row stays out.
        EXPECT_EQ(two.contracts.join(u','), QStringLiteral("H1,H2"));

        tick(w, {});
        choose(w, 200);
        Printed none = print(w);
        EXPECT_EQ(none.record.text[2], QString::fromUtf8("类别：材料消耗汇总表  仓库:"));
        EXPECT_TRUE(none.contracts.isEmpty());
    });
}

// Two clicks on the heading "仓库代码" sort the pick list down; the rows ticked then give their
// codes to the slots of their new places, and the category line follows the new order.
TEST_F(ProductionReports, AHeadingClickReordersTheSlotsAndTheCategoryLine)
{
    withWindow([&](rt::Window& w) {
        w.widget()->window()->show();
        for (int press = 0; press < 2; ++press) {
            QApplication::processEvents();
            test::clickObject(list(w), 0, "ckdm_t");
        }
        QApplication::processEvents();
        ASSERT_EQ(shown(w, "ckdm"), QStringLiteral("q',b4,b3,b2,b1"));
        choose(w, 300);
        tick(w, {1, 4});
        const Printed printed = print(w);
        EXPECT_EQ(printed.record.ckdm[1], QStringLiteral("q'"));
        EXPECT_TRUE(printed.record.ckdm[2].isEmpty());
        EXPECT_EQ(printed.record.ckdm[4], QStringLiteral("b2"));
        EXPECT_EQ(printed.record.text[2], QString::fromUtf8("类别：单位工程汇总表仓库:[码头],[二站],"));
        EXPECT_EQ(printed.contracts.join(u','), QStringLiteral("H1,H2"));
    });
}

// A 31st ticked warehouse is refused before any work; the contract summary over all
// warehouses prints still.
TEST_F(ProductionReports, MoreWarehousesThanSlotsAreRefusedExceptOverAll)
{
    QString many;
    for (int i = 10; i < 40; ++i)
        many += QStringLiteral("('%1', '站%1', '1'),").arg(i);
    many.chop(1);
    exec(QStringLiteral("INSERT INTO ckxx (ckdm, ckmc, gsdm) VALUES %1;").arg(many));
    withWindow([&](rt::Window& w) {
        ASSERT_EQ(rows(w).rowCount(), 35);
        choose(w, 300);
        EXPECT_TRUE(print(w).shown);
        choose(w, 200);
        ui.dialogs.answer(1);
        EXPECT_FALSE(print(w, false).shown);
        ASSERT_EQ(ui.dialogs.messages().size(), 1u);
        EXPECT_EQ(ui.dialogs.messages()[0].text, QStringLiteral("最多只能选择30个仓库!"));
    });
}

// Clearing a row with a click clears 选择所有仓库; ticking it again leaves the box cleared;
// ticking the box ticks every row.
TEST_F(ProductionReports, ARowClearedByMouseClearsTheBoxAndTheBoxTicksAll)
{
    withWindow([&](rt::Window& w) {
        w.widget()->window()->show();
        auto* all = w.control<rt::widgets::CheckBox>(QStringLiteral("cbx_1"));
        const auto clickOn = [&](int row) {
            QApplication::processEvents();
            const QRect place = list(w).objectRect(row, QStringLiteral("flag"));
            ASSERT_FALSE(place.isEmpty());
            QWidget* target = list(w).childAt(place.center());
            ASSERT_NE(target, nullptr);
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&list(w), place.center()));
        };
        clickOn(2);
        EXPECT_EQ(shown(w, "flag"), QStringLiteral("1,0,1,1,1"));
        EXPECT_FALSE(all->isChecked());
        clickOn(2);
        EXPECT_EQ(shown(w, "flag"), QStringLiteral("1,1,1,1,1"));
        EXPECT_FALSE(all->isChecked());
        clickOn(4);
        QTest::mouseClick(all, Qt::LeftButton);
        EXPECT_TRUE(all->isChecked());
        EXPECT_EQ(shown(w, "flag"), QStringLiteral("1,1,1,1,1"));
    });
}

} // namespace

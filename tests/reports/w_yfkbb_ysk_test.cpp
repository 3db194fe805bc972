// The receivables and payables report window: the period and partner lists it opens with,
// its resize, a page's computation into the list, the name filters and the print.
#include "master_data_fixture.h"
#include "report_test_clock.h"

#include "picture_checks.h"

#include "reports/receivables/register_receivables_windows.h"
#include "reports/receivables/w_yfkbb_ysk.h"

#include "common/globals/app_globals.h"
#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"
#include "common/windows/register_common_windows.h"

#include "common/lists/uo_dwsort.h"
#include "list/instance/list_instance.h"
#include "ui/message_box.h"
#include "ui/unit_geometry.h"
#include "value/manual_clock.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/tab_control.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QTest>

namespace {

class ReceivablesReport : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        reports::registerReceivablesWindows(rt::windowClasses(), reportTestClock());
        common::registerPreviewWindows(rt::windowClasses());
        common::registerCommonWindows(rt::windowClasses());
        exec(QStringLiteral(
            "INSERT INTO yhda (orderno, unit, khxz) VALUES ('b1', '两用店', '客户|供应'), ('c1', '甲店', '客户'),"
            " ('c2', '甲店分号', '客户'), ('c3', '乙''s店', '客户'), ('s1', '丙厂', '供应商');"
            "INSERT INTO spxx (spdm, spmc, orderno) VALUES ('P1', '手机', 'zzsys');"
            "INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES ('X1', '2024-03-01 00:00:00', 'c1', 2),"
            " ('X2', '2024-03-02 00:00:00', 'c2', 2), ('X3', '2024-03-03 00:00:00', 'c3', 2);"
            "INSERT INTO ywdjmx (djhm, spdm, ckdm, sl, lx, ysje, yfje) VALUES ('X1', 'P1', '01', 1, 2, 100, 0),"
            " ('X2', 'P1', '01', 1, 2, 40, 0), ('X3', 'P1', '01', 1, 2, 7.5, 0);"
            "INSERT INTO xjdj (xjdjhm, rq, orderno, skje, fkje) VALUES ('SK1', '2024-03-04 00:00:00', 'c1', 30, 0);"));
    }

    reports::w_yfkbb_ysk& report() { return static_cast<reports::w_yfkbb_ysk&>(open(QStringLiteral("w_yfkbb_ysk"))); }

    static QStringList entries(const rt::widgets::DropDownListBox* box)
    {
        QStringList all;
        for (int i = 1; i <= box->totalItems(); ++i)
            all << box->itemText(i);
        return all;
    }

    // As the operator's choice of an entry in the drop-down's list.
    static void choose(rt::widgets::DropDownListBox* box, const QString& entry)
    {
        const int index = box->findText(entry);
        ASSERT_GE(index, 0);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // The partners shown on page 1, in order.
    static std::string partnersShown(rt::Window& w) { return shown(w, "gysmc", "dw_2").toStdString(); }
    static std::string page1(rt::Window& w, const char* column) { return shown(w, column, "dw_2").toStdString(); }
};

TEST_F(ReceivablesReport, ItOpensWithTenDaysAndEachPageItsPartners)
{
    reports::w_yfkbb_ysk& w = report();
    EXPECT_EQ(w.em_1->text(), QStringLiteral("2024-02-24"));
    EXPECT_EQ(w.em_2->text(), QStringLiteral("2024-03-05"));
    EXPECT_FALSE(w.hpb_1->isVisible());
    const QStringList customers = entries(w.pages[0].names);
    const QStringList suppliers = entries(w.pages[1].names);
    const QStringList everyone = entries(w.pages[2].names);
    for (const QStringList& names : {customers, suppliers, everyone}) {
        EXPECT_EQ(names.value(0), QString());
        EXPECT_TRUE(names.contains(QStringLiteral("两用店")));
        EXPECT_FALSE(names.contains(QStringLiteral("默认")));  // zzsys
    }
    EXPECT_TRUE(customers.contains(QStringLiteral("甲店")));
    EXPECT_FALSE(suppliers.contains(QStringLiteral("甲店")));
    EXPECT_TRUE(everyone.contains(QStringLiteral("甲店")));
    EXPECT_FALSE(customers.contains(QStringLiteral("丙厂")));
    EXPECT_TRUE(suppliers.contains(QStringLiteral("丙厂")));
    EXPECT_TRUE(everyone.contains(QStringLiteral("丙厂")));
}

TEST_F(ReceivablesReport, TheTabAndTheListsFollowTheWindowsSize)
{
    reports::w_yfkbb_ysk& w = report();
    const auto sizes = [&] {
        QStringList all;
        const auto size = [&](QWidget* control) {
            const rt::UnitRect r = rt::layout::geometry(control);
            all << QStringLiteral("%1x%2").arg(r.width).arg(r.height);
        };
        size(w.tab_1);
        for (const auto& page : w.pages)
            size(page.list);
        return all.join(u' ').toStdString();
    };
    // At the design size 4018 × 2104: the tab control 4018 × 1784, each list 3938 × 1424.
    EXPECT_EQ(w.width(), 4018);
    EXPECT_EQ(w.height(), 2104);
    EXPECT_EQ(sizes(), "4018x1784 3938x1424 3938x1424 3938x1424");
    // The window made larger as its frame is dragged: 4480 × 2240 units are 980 × 560 pixels.
    QWidget* frame = w.widget()->window();
    frame->resize(980, 560);
    QApplication::processEvents();
    EXPECT_EQ(sizes(), "4480x1920 4400x1560 4400x1560 4400x1560");
}

TEST_F(ReceivablesReport, ARetrievalFillsThePageAndTheFiltersNarrowIt)
{
    reports::w_yfkbb_ysk& w = report();
    exec(QStringLiteral("INSERT INTO t_yfkbb (gysmc) VALUES ('old')"));
    click(w, "cb_3");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM t_yfkbb")), QStringLiteral("0"));
    // The partners without figures are hidden; the rest stand by name.
    EXPECT_EQ(partnersShown(w), "乙's店,甲店,甲店分号");
    // The list was scrolled to each partner's row as it came: it ends on the last one shown.
    EXPECT_EQ(w.pages[0].list->getRow(), w.pages[0].list->store()->rowCount());
    EXPECT_EQ(page1(w, "byje1"), "7.50,70.00,40.00");
    EXPECT_EQ(page1(w, "ljfk"), "7.50,100.00,40.00");
    rt::list::ListInstance& list = *w.pages[0].list->instance();
    EXPECT_EQ(list.describe(QStringLiteral("t_2.text")).toStdString(), "2024-02-24");

    choose(w.pages[0].names, QStringLiteral("甲店"));
    EXPECT_EQ(partnersShown(w), "甲店");
    // The totals row then holds that partner's figures alone.
    QStringList totals;
    for (const char* total : {"sum_qcje", "sum_ljfk", "sum_ljqtfk", "sum_csje", "sum_byje1"})
        totals << list.describe(QStringLiteral("evaluate('%1', 1)").arg(QString::fromLatin1(total)));
    EXPECT_EQ(totals.join(u' ').toStdString(), "0.00 100.00 30.00 0.00 70.00");
    EXPECT_EQ(list.describe(QStringLiteral("evaluate('compute_1', 1)")).toStdString(), "1");  // 序号

    click(w, "cb_1");  // the same text, contained
    EXPECT_EQ(partnersShown(w), "甲店,甲店分号");
    w.pages[0].names->setText(QString());
    click(w, "cb_1");  // every row, the partners without figures too
    EXPECT_EQ(partnersShown(w), "两用店,乙's店,甲店,甲店分号,零售");
    w.pages[0].names->setText(QStringLiteral("%"));
    click(w, "cb_1");  // a pattern of its own: every named row
    EXPECT_EQ(partnersShown(w), "两用店,乙's店,甲店,甲店分号,零售");
    // Typed into the box as the operator types: a quote is a character like any other.
    w.pages[0].names->setText(QString());
    for (const QChar typed : QStringLiteral("乙'"))
        QTest::sendKeyEvent(QTest::Click, w.pages[0].names->lineEdit(), Qt::Key_unknown,
                            QString(typed), Qt::NoModifier);
    QTest::mouseClick(w.pages[0].filter, Qt::LeftButton);
    EXPECT_EQ(partnersShown(w), "乙's店");
    choose(w.pages[0].names, QStringLiteral("乙's店"));
    EXPECT_EQ(partnersShown(w), "乙's店");
    // Typing a name and Enter filter nothing and add no entry: only a choice or 筛选 filters.
    const QStringList before = entries(w.pages[0].names);
    w.pages[0].names->setText(QString());
    for (const QChar typed : QStringLiteral("甲"))
        QTest::sendKeyEvent(QTest::Click, w.pages[0].names->lineEdit(), Qt::Key_unknown,
                            QString(typed), Qt::NoModifier);
    QTest::keyClick(w.pages[0].names->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(partnersShown(w), "乙's店");
    EXPECT_EQ(entries(w.pages[0].names), before);
    EXPECT_EQ(w.pages[0].names->text(), QStringLiteral("甲"));
}

TEST_F(ReceivablesReport, TheProgressBarStandsAtTheNextPartnerWhileEachIsComputed)
{
    reports::w_yfkbb_ysk& w = report();
    QStringList positions;
    QObject::connect(w.hpb_1, &QProgressBar::valueChanged, [&](int value) {
        if (w.hpb_1->isVisible())
            positions << QString::number(value);
    });
    click(w, "cb_3");
    // Five customers (the walk-in one among them): positions 2 to 6 over a maximum of 5, the
    // last one beyond it leaving the bar full.
    EXPECT_EQ(w.hpb_1->maximum(), 5);
    EXPECT_EQ(positions.join(u',').toStdString(), "2,3,4,5");
    EXPECT_FALSE(w.hpb_1->isVisible());
}

TEST_F(ReceivablesReport, AFailedSumIsToldAndShowsNoRow)
{
    reports::w_yfkbb_ysk& w = report();
    exec(QStringLiteral("DROP TABLE qcysk"));
    ui.dialogs.acknowledgeOkMessages();
    click(w, "cb_3");
    ASSERT_EQ(ui.dialogs.messageTexts().size(), 1);
    // The cause in the operator's words, not SQLite's "no such table".
    EXPECT_EQ(ui.dialogs.messageTexts()[0], QStringLiteral("数据汇总失败!\n数据库操作失败,请与系统管理员联系!"));
    EXPECT_EQ(rows(w, "dw_2").rowCount() + rows(w, "dw_2").filteredCount(), 0);
    EXPECT_TRUE(w.pages[0].retrieve->isEnabled());
}

TEST_F(ReceivablesReport, ClosingDuringTheRunEndsItAndTheButtonsWaitMeanwhile)
{
    reports::w_yfkbb_ysk& w = report();
    QPointer<QWidget> shown(w.pages[0].list);
    bool disabledMeanwhile = false;
    int closeAnswer = 0;
    // Runs at the first partner, when the computation lets the window's events through.
    QTimer::singleShot(0, [&] {
        disabledMeanwhile = !w.pages[0].retrieve->isEnabled() && !w.pages[2].print->isEnabled() && w.computing();
        closeAnswer = rt::close(&w);
    });
    click(w, "cb_3");
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_EQ(closeAnswer, 0);  // kept open until the run has ended
    for (int i = 0; i < 5 && shown; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(shown.isNull());
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

// The receivables page after 检索 as drawn, its partners' rows on it; under a display,
// REPORT_SCREENSHOT_DIR keeps the picture.
TEST_F(ReceivablesReport, TheComputedPageIsDrawn)
{
    reports::w_yfkbb_ysk& w = report();
    common::globals().ugsmc = QStringLiteral("海湾通讯");
    click(w, "cb_3");
    QApplication::processEvents();
    QWidget* shown = w.pages[0].list->window();
    const QImage image = shown->grab().toImage();
    EXPECT_EQ(partnersShown(w), "乙's店,甲店,甲店分号");
    EXPECT_EQ(image.size(), shown->size());
    const QRect page(w.pages[0].list->mapTo(shown, QPoint(0, 0)), w.pages[0].list->size());
    EXPECT_GE(test::inkIn(image, page), 200);
    const QString folder = qEnvironmentVariable("REPORT_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(folder + QStringLiteral("/w_yfkbb_ysk.png"));
}

TEST_F(ReceivablesReport, ThePrintIsTitledByThePage)
{
    reports::w_yfkbb_ysk& w = report();
    common::globals().ugsmc.clear();
    QString title;
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& preview) {
        title = static_cast<common::PreviewWindow&>(preview).record().text[1];
        rt::close(&preview);
    });
    click(w, "cb_4");
    EXPECT_EQ(title, QStringLiteral("[应收款报表汇总]"));
}

TEST_F(ReceivablesReport, EachPagePrintsTheRowsItShowsUnderTheDatesInTheFields)
{
    reports::w_yfkbb_ysk& w = report();
    common::globals().ugsmc = QStringLiteral("海湾");
    struct Printed {
        QString title, from, to, rows;
    } printed;
    // Each press opens the preview anew; it is read and closed.
    const auto print = [&](const char* button) {
        printed = {};
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& preview) {
            const common::st_preview& record = static_cast<common::PreviewWindow&>(preview).record();
            QStringList rows;
            if (const rt::list::ListStore* shown = record.d_dataname ? record.d_dataname->store() : nullptr)
                for (int row = 1; row <= shown->rowCount(); ++row)
                    rows << shown->item(row, u"gysmc").toString();
            printed = {record.text[1], record.text[2], record.text[3], rows.join(u',')};
            rt::close(&preview);
        });
        click(w, button);
        return (QStringList{printed.title, printed.from, printed.to, printed.rows}.join(u'|')).toStdString();
    };

    // Payables, never retrieved: no rows, the page's own title, the fields' dates.
    EXPECT_EQ(print("cb_6"), "海湾[应付款报表汇总]|2024-02-24|2024-03-05|");

    click(w, "cb_3");
    choose(w.pages[0].names, QStringLiteral("甲店"));
    // A first day after the last, typed and not retrieved: printed over the rows of the last
    // retrieval under the partner filter.
    typeDate(w, "em_1", QStringLiteral("20240310"));
    EXPECT_EQ(print("cb_4"), "海湾[应收款报表汇总]|2024-03-10|2024-03-05|甲店");
    rt::list::ListInstance& list = *w.pages[0].list->instance();
    EXPECT_EQ(list.describe(QStringLiteral("t_1.text")).toStdString(), "应收款报表汇总");
    EXPECT_EQ(list.describe(QStringLiteral("t_2.text")).toStdString(), "2024-02-24");

    // Retrieving the payables leaves the receivables page as it stood.
    click(w, "cb_2");
    EXPECT_EQ(partnersShown(w), "甲店");
    // Retrieved again on that period, accepted as it stands: the heading shows it, the
    // retrieval's own condition replaces the partner filter, and the drop-down keeps its text.
    const quint64 told = rt::messagesShown();
    click(w, "cb_3");
    EXPECT_EQ(rt::messagesShown(), told);
    EXPECT_EQ(list.describe(QStringLiteral("t_2.text")).toStdString(), "2024-03-10");
    EXPECT_EQ(list.describe(QStringLiteral("t_3.text")).toStdString(), "2024-03-05");
    EXPECT_EQ(partnersShown(w), "乙's店,甲店,甲店分号");  // each with its opening balance
    EXPECT_EQ(w.pages[0].names->text(), QStringLiteral("甲店"));
}

} // namespace

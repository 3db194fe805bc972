// The daily reports: the lines of yesterday and today when they open, by partner with a
// subtotal each and a grand total, returns counted negative; the print of the sales report
// shows the rows as shown, that of the purchase report retrieves the dates of the boxes.
#include "report_fixture.h"

#include "common/preview/preview_window.h"

#include "list/report/list_report.h"
#include "list/report/page_renderer.h"
#include "list/report/report_document.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

class DailyReports : public test::ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        document("XS1", "2014-04-10", "k2", 2, {"A:2:200"});
        document("XS2", "2014-04-11", "k1", 2, {"A:1:100", "B:3:90"});
        document("TH1", "2014-04-11", "k1", 41, {"B:1:30"});
        document("XS3", "2014-04-09", "k1", 2, {"A:9:900"});
        document("JH1", "2014-04-11", "m1", 1, {"A:10:500"});
        document("JT1", "2014-04-10", "m1", 42, {"A:2:100"});
    }

    // "partner sl amount" of every row, and the subtotal rows after each partner.
    static QString lines(rt::Window& w, const char* amount)
    {
        QStringList shown;
        const rt::list::ListStore& store = rows(w);
        for (int row = 1; row <= store.rowCount(); ++row)
            shown << store.item(row, u"unit").toString() + u' '
                         + QString::fromStdString(store.item(row, u"sl").toDecimal().toString(0)) + u' '
                         + QString::fromStdString(store.item(row, QString::fromLatin1(amount)).toDecimal().toString(2));
        return shown.join(u'|');
    }
};

TEST_F(DailyReports, TheSalesReportOpensOnYesterdayAndTodayByPartnerWithSubtotals)
{
    rt::Window& w = open(QStringLiteral("w_xsrb"));
    EXPECT_EQ(w.title(), QStringLiteral("销售日报"));
    EXPECT_EQ(dates(w), QStringLiteral("2014-04-10 2014-04-11"));
    EXPECT_EQ(describe(w, "t_1.text"), QStringLiteral("海湾通讯[销售日报(2014-04-10--2014-04-11)]"));
    EXPECT_EQ(lines(w, "ysje"), QStringLiteral("一号店 1 100.00|一号店 3 90.00|一号店 -1 -30.00|二号店 2 200.00"));
    EXPECT_EQ(rows(w).groups(1).size(), 2u);
    EXPECT_EQ(evaluated(w, "compute_1", 1), QStringLiteral("3.000"));
    EXPECT_EQ(evaluated(w, "compute_2", 1), QStringLiteral("160.00"));
    EXPECT_EQ(evaluated(w, "compute_2", 4), QStringLiteral("200.00"));
    EXPECT_EQ(evaluated(w, "compute_3"), QStringLiteral("5.000"));
    EXPECT_EQ(evaluated(w, "compute_4"), QStringLiteral("360.00"));
    EXPECT_EQ(describe(w, "unit_t.text"), QStringLiteral("客户名称"));
}

// On screen each partner's subtotal follows its lines and the total ends the list, as in the
// print; with REPORTS_SCREENSHOT_DIR set the picture is kept for a look by eye.
TEST_F(DailyReports, TheSubtotalsAndTheTotalShowUnderTheLinesOnScreen)
{
    rt::Window& w = open(QStringLiteral("w_xsrb"));
    w.widget()->window()->resize(1000, 500);
    w.widget()->window()->show();
    EXPECT_EQ(shownTexts(w, {"t_2", "t_3", "compute_2", "compute_4"}, "w_xsrb"),
              QStringLiteral("小计 160.00 小计 200.00 总计 360.00"));
}

// Documents are dated by the day: the date shows as that day, with no time of day, whole in its
// cell on screen and the same in the print.
TEST_F(DailyReports, TheDateShowsAsItsDayAndFits)
{
    for (const char* window : {"w_xsrb", "w_jhrb"}) {
        rt::Window& w = open(QString::fromLatin1(window));
        w.widget()->window()->resize(1400, 500);
        w.widget()->window()->show();
        const QString day = window == std::string("w_xsrb") ? QStringLiteral("2014-04-11") : QStringLiteral("2014-04-10");
        const QString shown = shownTexts(w, {"rq"}, window);
        EXPECT_TRUE(shown.contains(day)) << shown.toStdString();
        EXPECT_FALSE(shown.contains(u':')) << shown.toStdString();
        for (const QLabel* cell : list(w).presenterWidget()->findChildren<QLabel*>(QStringLiteral("rq")))
            if (!cell->isHidden())
                EXPECT_LE(cell->fontMetrics().horizontalAdvance(cell->text()), cell->contentsRect().width())
                    << window << ' ' << cell->text().toStdString();
        QStringList printed;
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& preview) {
            const rt::list::ReportDocument& document
                = static_cast<common::PreviewWindow&>(preview).dw_pre->report()->document();
            for (const rt::list::ReportPrimitive& figure : document.pages().front().primitives)
                if (figure.object == u"rq")
                    printed << figure.text;
            rt::close(&preview);
        });
        click(w, "cb_2");
        EXPECT_TRUE(printed.contains(day)) << window << ' ' << printed.join(u' ').toStdString();
        EXPECT_FALSE(printed.join(u' ').contains(u':')) << window << ' ' << printed.join(u' ').toStdString();
        rt::close(&w);
    }
}

TEST_F(DailyReports, AStartAfterTheEndFindsNothing)
{
    rt::Window& w = open(QStringLiteral("w_xsrb"));
    setDates(w, "2014-04-11", "2014-04-09");
    click(w, "cb_1");
    EXPECT_EQ(rows(w).rowCount(), 0);
    EXPECT_EQ(ui.dialogs.requests().size(), 0u);
}

TEST_F(DailyReports, ThePurchaseReportShowsPurchasesAndReturnsUnderTheSupplier)
{
    rt::Window& w = open(QStringLiteral("w_jhrb"));
    EXPECT_EQ(w.title(), QStringLiteral("进货日报"));
    EXPECT_EQ(lines(w, "yfje"), QStringLiteral("甲厂 -2 -100.00|甲厂 10 500.00"));
    EXPECT_EQ(describe(w, "unit_t.text"), QStringLiteral("供应商名称"));
    EXPECT_EQ(evaluated(w, "compute_4"), QStringLiteral("400.00"));
}

// The sales report prints the rows it shows under a title of the new dates; the purchase report
// lets the preview retrieve the new dates.
TEST_F(DailyReports, ThePrintFollowsTheReportsMode)
{
    struct Case {
        const char* window;
        int mode;
        int printedRows;
    };
    for (const Case& c : {Case{"w_xsrb", 1, 4}, Case{"w_jhrb", -101, 1}}) {
        rt::Window& w = open(QString::fromLatin1(c.window));
        setDates(w, "2014-04-10", "2014-04-10");
        bool previewed = false;
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& shown) {
            previewed = true;
            auto& preview = static_cast<common::PreviewWindow&>(shown);
            EXPECT_EQ(preview.record().bz, c.mode);
            EXPECT_EQ(preview.dw_pre->store()->rowCount(), c.printedRows) << c.window;
            EXPECT_TRUE(preview.dw_pre->instance()->describe(QStringLiteral("t_1.text")).endsWith(u"(2014-04-10--2014-04-10)]"));
            rt::close(&shown);
        });
        click(w, "cb_2");
        EXPECT_TRUE(previewed) << c.window;
        rt::close(&w);
    }
}

// The lines are wider than an upright A4 sheet: the reports print across it, every column on
// the page, the date among them.
TEST_F(DailyReports, TheLinesPrintWholeAcrossTheSheet)
{
    for (const char* window : {"w_xsrb", "w_jhrb"}) {
        rt::Window& w = open(QString::fromLatin1(window));
        QStringList shown;
        int rightmost = 0;
        int contentRight = 0;
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& preview) {
            const rt::list::ReportDocument& document
                = static_cast<common::PreviewWindow&>(preview).dw_pre->report()->document();
            contentRight = document.geometry().content().right();
            for (const rt::list::ReportPrimitive& figure : document.pages().front().primitives) {
                if (figure.kind != rt::list::ReportPrimitive::Kind::Text || figure.text.isEmpty())
                    continue;
                rightmost = std::max(rightmost, figure.rect.right());
                if (figure.row == 1)
                    shown << figure.object;
            }
            rt::close(&preview);
        });
        click(w, "cb_2");
        EXPECT_LE(rightmost, contentRight) << window;
        EXPECT_TRUE(shown.contains(QStringLiteral("zkdj"))) << window;
        rt::close(&w);
    }
}

// The handler's name prints clear of the amount before it, at least half a character apart,
// as two columns read; 9 points are 12 pixels of a 96-dpi page.
TEST_F(DailyReports, TheAmountAndTheHandlerPrintApart)
{
    exec(QStringLiteral("UPDATE ywdj SET jsr = '管理员';"));
    for (const auto& [window, amount] : {std::pair("w_xsrb", u"ysje"), std::pair("w_jhrb", u"yfje")}) {
        rt::Window& w = open(QString::fromLatin1(window));
        int checked = 0;
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& shown) {
            const rt::list::ReportDocument& document = static_cast<common::PreviewWindow&>(shown).dw_pre->report()->document();
            const double perUnit = document.geometry().devicePixelsPerUnitX(96);
            const auto area = [perUnit](const rt::list::ReportPrimitive& text) {
                return rt::list::PageRenderer::textArea(QRectF(text.rect.x() * perUnit, 0, text.rect.width() * perUnit, 1),
                                                        perUnit);
            };
            for (const rt::list::ReportPrimitive& figure : document.pages().front().primitives) {
                if (figure.object != amount || figure.text.isEmpty())
                    continue;
                for (const rt::list::ReportPrimitive& name : document.pages().front().primitives)
                    if (name.object == u"jsr" && name.row == figure.row) {
                        EXPECT_GE(area(name).left() - area(figure).right(), 6.0) << window << " row " << figure.row;
                        ++checked;
                    }
            }
            rt::close(&shown);
        });
        click(w, "cb_2");
        EXPECT_GT(checked, 0) << window;
        rt::close(&w);
    }
}

// At the size the window opens with the lines are wider than the list: the arrow of the
// horizontal scroll bar, pressed as the operator presses it, brings the amount and the handler
// into view.
TEST_F(DailyReports, AtItsOpeningSizeTheScrollBarsArrowBringsTheHandlerIntoView)
{
    rt::Window& w = open(QStringLiteral("w_xsrb"));
    w.widget()->window()->show();
    QApplication::processEvents();
    auto* area = qobject_cast<QScrollArea*>(list(w).presenterWidget());
    ASSERT_NE(area, nullptr);
    QScrollBar* sideways = area->horizontalScrollBar();
    ASSERT_TRUE(sideways->isVisible());
    const QRect view(area->viewport()->mapTo(area, QPoint(0, 0)), area->viewport()->size());
    ASSERT_FALSE(view.contains(list(w).objectRect(1, u"jsr")));
    for (int press = 0; press < 20 && sideways->value() < sideways->maximum(); ++press)
        QTest::mouseClick(sideways, Qt::LeftButton, {}, QPoint(sideways->width() - 3, sideways->height() / 2));
    EXPECT_EQ(sideways->value(), sideways->maximum());
    EXPECT_TRUE(view.contains(list(w).objectRect(1, u"jsr")));
    EXPECT_TRUE(view.contains(list(w).objectRect(1, u"ysje")));
}

} // namespace

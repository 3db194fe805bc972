// The stock ledger holding a dozen rows and the sold-goods crosstab with four month columns,
// shown and drawn as the operator sees them after typing the code and clicking 检索; with
// REPORTS_SCREENSHOT_DIR set the pictures are kept for a look by eye.
#include "report_fixture.h"

#include "common/windows/register_common_windows.h"
#include "widgets/command_button.h"
#include "widgets/radio_button.h"
#include "widgets/single_line_edit.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>

namespace {

// Fills the stock ledger and the crosstab with enough rows and months to look at. Checks on row
// counts and headings go with the pictures, so the test has value even when no picture is saved.
class ReportPictures : public test::ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        common::registerCommonWindows(rt::windowClasses());
        common::globals().unyr = QDate(2014, 4, 11);
        QString sql = QStringLiteral("INSERT INTO qckc (spdm, ckdm, sl) VALUES ('A', '01', 20);");
        const char* months[] = {"2014-01", "2014-02", "2014-03", "2014-04"};
        // Every third document is a purchase, the others are sales. The first twelve are for goods
        // A and the last three for B. Months rotate and days run from 1 to 15, so each date
        // exists. For i = 7 that makes the sale XS008 on 2014-04-08 with quantity 4 and amount
        // 4938.
        for (int i = 0; i < 15; ++i) {
            const QString number = QStringLiteral("%1%2").arg(i % 3 == 0 ? "JH" : "XS").arg(i + 1, 3, 10, QChar(u'0'));
            const QString date = QStringLiteral("%1-%2").arg(QString::fromLatin1(months[i % 4])).arg(i + 1, 2, 10, QChar(u'0'));
            const int kind = i % 3 == 0 ? 1 : 2;
            // Each arg() call fills the lowest place marker left, so the order of the calls must
            // match the numbers. The first call takes %1 to %3 together.
            sql += QStringLiteral("INSERT INTO ywdj (djhm, rq, orderno, zy, lx) VALUES ('%1', '%2 00:00:00', 'k1', '%3', %4);"
                                  "INSERT INTO ywdjmx (djhm, spdm, sl, ysje, yfje, lx, ckdm, wb1) VALUES"
                                  " ('%1', '%5', %6, %7, %7, %4, '01', '3560010000%8');")
                       .arg(number, date, kind == 1 ? QStringLiteral("进货") : QStringLiteral("销售"))
                       .arg(kind)
                       .arg(i < 12 ? QStringLiteral("A") : QStringLiteral("B"))
                       .arg(i % 4 + 1)
                       .arg((i % 4 + 1) * 1234.5)
                       .arg(i, 2, 10, QChar(u'0'));
        }
        exec(sql);
    }

    // Events are handled before the grab, so the picture shows the finished layout. The picture is
    // returned whether or not a folder is set, which lets the caller check that something was
    // drawn.
    static QImage shownPicture(rt::Window& w, const char* name)
    {
        QApplication::processEvents();
        const QImage picture = w.widget()->window()->grab().toImage();
        const QString folder = qEnvironmentVariable("REPORTS_SCREENSHOT_DIR");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            picture.save(folder + QStringLiteral("/%1.png").arg(QString::fromLatin1(name)));
        return picture;
    }
};

TEST_F(ReportPictures, TheLedgerAndTheCrosstabAsShown)
{
    ui.dialogs.acknowledgeOkMessages();
    rt::Window& ledger = open(QStringLiteral("w_sfcmx_v"));
    ledger.widget()->window()->show();
    // The period covers all four months, so each of the twelve documents for A falls inside it.
    setDates(ledger, "2014-01-01", "2014-04-30");
    auto* code = ledger.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_1"));
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("A"));
    QTest::mouseClick(ledger.control<rt::widgets::CommandButton>(QStringLiteral("cb_3")), Qt::LeftButton);
    // Purchases and sales both count, one row per document, and the three documents for B stay
    // out.
    EXPECT_EQ(rows(ledger, "dw_cx").rowCount(), 12);
    EXPECT_FALSE(shownPicture(ledger, "w_sfcmx_v").isNull());
    QTest::keyClick(code, Qt::Key_Backspace);
    rt::close(&ledger);

    rt::Window& statistics = open(QStringLiteral("w_xssptj"));
    statistics.widget()->window()->show();
    // One row for A and one for B, there as soon as the window opens.
    EXPECT_EQ(rows(statistics).rowCount(), 2);
    // The month columns count from zero, so the suffix 3 belongs to the fourth month, April.
    EXPECT_EQ(describe(statistics, "cell_sl_3_t.text"), QStringLiteral("日期\n2014.04"));
    EXPECT_FALSE(shownPicture(statistics, "w_xssptj").isNull());
    statistics.control<rt::widgets::RadioButton>(QStringLiteral("rb_2"))->click();
    EXPECT_FALSE(shownPicture(statistics, "w_xssptj_je").isNull());
}

// The title of the crosstab's header band shows above the month headings, as it prints.
TEST_F(ReportPictures, TheCrosstabsTitleStandsAboveItsHeadings)
{
    rt::Window& statistics = open(QStringLiteral("w_xssptj"));
    statistics.widget()->window()->show();
    QApplication::processEvents();
    const rt::list::ListControl& grid = list(statistics);
    // Row 0 addresses the objects that belong to no data row, such as the title and the headings.
    const QRect title = grid.objectRect(0, u"t_1");
    // An empty rectangle would make the comparison of positions below meaningless, so the test
    // stops here.
    ASSERT_FALSE(title.isEmpty());
    EXPECT_LE(title.bottom(), grid.objectRect(0, u"spdm_t").top());
    auto* label = grid.presenterWidget()->findChild<QLabel*>(QStringLiteral("t_1"));
    ASSERT_NE(label, nullptr);
    // The label on screen must show the same text the list reports for the object, starting with
    // the company name the fixture has set.
    EXPECT_EQ(label->text(), describe(statistics, "t_1.text"));
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("海湾通讯[销售数量统计(")));
}

} // namespace

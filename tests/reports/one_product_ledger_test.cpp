// The ledger of one product and its period dialog: the dialog proposes the last 31 days and
// hands its period to the ledger, which opens filled for every product whose code contains
// the code handed over, each with its own balance.
#include "report_fixture.h"
#include "list_presses.h"
#include "operator_input.h"

#include "common/windows/register_common_windows.h"
#include "list/views/list_control.h"
#include "widgets/command_button.h"
#include "widgets/edit_mask.h"
#include "widgets/single_line_edit.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

namespace {

class OneProductLedger : public test::ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        common::registerCommonWindows(rt::windowClasses());
        ui.dialogs.acknowledgeOkMessages();
        exec(QStringLiteral(
            "INSERT INTO spxx (spdm, spmc, orderno) VALUES ('AB', '甲', 'm1'), ('XAB', '乙', 'm1'), ('A''B', '丙', 'm1');"
            "INSERT INTO qckc (spdm, ckdm, sl) VALUES ('AB', '01', 2), ('XAB', '01', 7);"
            "INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES ('JH1', '2014-04-02 00:00:00', 'm1', 1),"
            " ('XS1', '2014-04-03 00:00:00', 'k1', 2), ('RK1', '2014-04-04 00:00:00', 'k1', 11);"
            "INSERT INTO ywdjmx (djhm, spdm, sl, lx, ckdm) VALUES ('JH1', 'AB', 5, 1, '01'), ('JH1', 'XAB', 1, 1, '01'),"
            " ('XS1', 'AB', 3, 2, '01'), ('RK1', 'AB', 4, 11, '01'), ('JH1', 'A''B', 9, 1, '01');"));
        common::globals().udate_begin = QDate(2014, 4, 1);
        common::globals().udate_end = QDate(2014, 4, 30);
    }

    // With REPORTS_SCREENSHOT_DIR set, the window as shown is kept there for a look by eye.
    static void keepPicture(rt::Window& w, const char* name)
    {
        const QString folder = qEnvironmentVariable("REPORTS_SCREENSHOT_DIR");
        if (folder.isEmpty() || !QDir().mkpath(folder))
            return;
        w.widget()->window()->show();
        QApplication::processEvents();
        w.widget()->window()->grab().toImage().save(folder + QStringLiteral("/%1.png").arg(QString::fromLatin1(name)));
    }

    // "code no rk ck kc" of every row of the ledger `w` shows.
    static QString ledgerRows(rt::Window& w)
    {
        QStringList shown;
        const rt::list::ListStore& store = rows(w, "dw_cx");
        for (int row = 1; row <= store.rowCount(); ++row)
            shown << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(store.item(row, u"yldm").toString(), store.item(row, u"no").toString(),
                              store.item(row, u"rk").toString(), store.item(row, u"ck").toString(),
                              store.item(row, u"kc").toString());
        return shown.join(u'|');
    }
};

TEST_F(OneProductLedger, TheCodeBringsEveryProductContainingItEachWithItsBalance)
{
    common::globals().us_spdm = QStringLiteral("AB");
    QString shown;
    ui.modal.whenOpened(QStringLiteral("w_sfcmx"), [&](rt::Window& w) {
        EXPECT_EQ(w.title(), QStringLiteral("商品库存细帐"));
        shown = ledgerRows(w);
        keepPicture(w, "w_sfcmx");
        // The other stock-in is a row without quantity in this ledger.
        rt::close(&w);
    });
    rt::open(QStringLiteral("w_sfcmx"));
    EXPECT_EQ(shown, QStringLiteral("AB JH1 5.000  7.000|XAB JH1 1.000  8.000|AB XS1  3.000 4.000|AB RK1   4.000"));
}

// Its ledger, like the filtered one, keeps its rows where a heading is clicked.
TEST_F(OneProductLedger, AHeadingClickKeepsTheRowsInTheOrderOfTheirStock)
{
    common::globals().us_spdm = QStringLiteral("AB");
    QStringList shown;
    ui.modal.whenOpened(QStringLiteral("w_sfcmx"), [&](rt::Window& w) {
        w.widget()->window()->show();
        auto* ledger = w.control<rt::list::ListControl>(QStringLiteral("dw_cx"));
        for (const char* heading : {"kc_t", "kc_t"}) {
            ::test::clickObject(*ledger, 0, heading);
            QApplication::processEvents();
            shown << ledgerRows(w);
        }
        rt::close(&w);
    });
    rt::open(QStringLiteral("w_sfcmx"));
    const QString computed = QStringLiteral("AB JH1 5.000  7.000|XAB JH1 1.000  8.000|AB XS1  3.000 4.000|AB RK1   4.000");
    EXPECT_EQ(shown.join(u'/').toStdString(), QStringList({computed, computed}).join(u'/').toStdString());
}

TEST_F(OneProductLedger, ACodeWithAQuoteIsComparedAsTyped)
{
    common::globals().us_spdm = QStringLiteral("A'B");
    QString shown;
    ui.modal.whenOpened(QStringLiteral("w_sfcmx"), [&](rt::Window& w) {
        shown = ledgerRows(w);
        rt::close(&w);
    });
    rt::open(QStringLiteral("w_sfcmx"));
    EXPECT_EQ(shown, QStringLiteral("A'B JH1 9.000  9.000"));
}

// A code typed and 检索 pressed that finds no line: "无业务单据" stands over the notice, which
// closes once it is answered; the ledger is empty.
TEST_F(OneProductLedger, APressedSearchWithoutLinesTellsOverTheNotice)
{
    common::globals().us_spdm = QStringLiteral("AB");
    QStringList said;
    ui.modal.whenOpened(QStringLiteral("w_sfcmx"), [&](rt::Window& w) {
        auto* code = w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_1"));
        w.widget()->window()->show();
        code->setFocus();
        code->selectAll();
        QTest::keyClicks(code, QStringLiteral("NONE"));
        ui.dialogs.acknowledgeOkMessages(false);
        ui.dialogs.answerWith([&](const rt::DialogRequest& asked) {
            said << asked.title + u'|' + asked.text
                        + (rt::findWindow(QStringLiteral("w_message")) ? QStringLiteral("|notice") : QString());
            return rt::DialogReply{1, {}};
        });
        ::test::pressButton(w.control(QStringLiteral("cb_3")));
        EXPECT_EQ(rt::findWindow(QStringLiteral("w_message")), nullptr);
        EXPECT_EQ(rows(w, "dw_cx").rowCount(), 0);
        rt::close(&w);
    });
    rt::open(QStringLiteral("w_sfcmx"));
    EXPECT_EQ(said, QStringList{QStringLiteral("提示|无业务单据|notice")});
}

TEST_F(OneProductLedger, ThePeriodDialogProposesTheLastMonthAndHandsItOn)
{
    rt::Window& cancelled = open(QStringLiteral("w_cxsj"));
    EXPECT_EQ(dates(cancelled), QStringLiteral("2014-03-12 2014-04-11"));
    click(cancelled, "cb_2");
    EXPECT_EQ(common::globals().udate_begin, QDate(2014, 4, 1));
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_cxsj")), nullptr);

    common::globals().us_spdm = QStringLiteral("XAB");
    rt::Window& dialog = open(QStringLiteral("w_cxsj"));
    dialog.widget()->window()->show();
    QString ledgerDates;
    ui.modal.whenOpened(QStringLiteral("w_sfcmx"), [&](rt::Window& w) {
        ledgerDates = dates(w);
        rt::close(&w);
    });
    auto* confirm = dialog.control<rt::widgets::CommandButton>(QStringLiteral("cb_1"));
    confirm->setFocus();
    QTest::keyClick(confirm, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(ledgerDates, QStringLiteral("2014-03-12 2014-04-11"));
    EXPECT_EQ(common::globals().udate_end, QDate(2014, 4, 11));
}

// A date typed full stays in its box: the period boxes of this ledger do not move on by
// themselves, where those of the filtered ledger do.
TEST_F(OneProductLedger, ADateTypedFullKeepsTheFocus)
{
    common::globals().us_spdm = QStringLiteral("AB");
    QStringList kept;
    ui.modal.whenOpened(QStringLiteral("w_sfcmx"), [&](rt::Window& w) {
        w.widget()->window()->show();
        QApplication::setActiveWindow(w.widget()->window());
        for (const char* name : {"em_1", "em_2"}) {
            auto* date = w.control<rt::widgets::EditMask>(QString::fromLatin1(name));
            date->setFocus();
            date->selectAll();
            QTest::keyClicks(date, QStringLiteral("20140402"));
            if (date->text() == u"2014-04-02" && QApplication::focusWidget() == date)
                kept << QString::fromLatin1(name);
        }
        rt::close(&w);
    });
    rt::open(QStringLiteral("w_sfcmx"));
    EXPECT_EQ(kept.join(u' '), QStringLiteral("em_1 em_2"));
}

} // namespace


// The business history and the cash journal: the documents and vouchers of the last 30 days
// when they open, the view window of a row's kind opened with its number, the account box of
// the journal narrowing the rows and their sums, the print under its own title and with a
// refund's number whole on paper.
#include "report_fixture.h"
#include "list_presses.h"
#include "preview_prints.h"
#include "list/views/list_control.h"

#include "common/preview/preview_window.h"
#include "widgets/drop_down_list_box.h"

#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class HistoryWindows : public test::ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        openedViews().clear();
        for (const char* view : {"w_xsd_v", "w_addfkd_v", "w_addskd_v", "w_addfkd_qtfy_v", "w_addskd_qtfy_v"}) {
            const QString name = QString::fromLatin1(view);
            // Classes stay registered for the program: the views write into a list that outlives tests.
            rt::windowClasses().add(name, [name] { return std::make_unique<test::NumberedView>(openedViews(), name); });
        }
        exec(QStringLiteral(
            "INSERT INTO yhzh (zh, zhmc) VALUES ('工行', '工商银行'), ('现金', '现金');"
            "INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES ('XS1', '2014-03-12 00:00:00', 'k1', 2),"
            " ('TH1', '2014-04-11 00:00:00', 'k1', 41), ('XS0', '2014-03-11 00:00:00', 'k1', 2);"
            "INSERT INTO xjdj (xjdjhm, rq, orderno, zh, skje, fkje, lx) VALUES"
            " ('FK1', '2014-04-01 00:00:00', 'm1', '现金', 0, 40, 1),"
            " ('SK1', '2014-04-02 00:00:00', 'k1', '工行', 100, 0, 2),"
            " ('SK2', '2014-04-03 00:00:00', 'gone', '现金', 25.5, 0, 2);"));
    }

    // Makes the row whose number is `number` current and asks for its view.
    void view(rt::Window& w, const char* column, const char* number)
    {
        rt::list::ListStore& store = rows(w);
        for (int row = 1; row <= store.rowCount(); ++row)
            if (store.item(row, QString::fromLatin1(column)).toString() == QString::fromLatin1(number))
                store.setRow(row);
        click(w, "cb_4");
    }

    static QStringList& openedViews()
    {
        static QStringList views;
        return views;
    }
    QStringList& opened = openedViews();
};

TEST_F(HistoryWindows, TheHistoryOpensOnTheLastThirtyDaysWithDocumentsAndVouchers)
{
    rt::Window& w = open(QStringLiteral("w_jylc"));
    EXPECT_EQ(w.title(), QStringLiteral("经营历程一览表"));
    EXPECT_EQ(dates(w), QStringLiteral("2014-03-12 2014-04-11"));
    QStringList numbers = shown(w, "djhm").split(u',');
    numbers.sort();
    EXPECT_EQ(numbers.join(u','), QStringLiteral("FK1,SK1,SK2,TH1,XS1"));
}

// Each kind opens its own view with the row's number; a kind without view opens nothing.
TEST_F(HistoryWindows, ARowOpensTheViewOfItsKindWithItsNumber)
{
    rt::Window& w = open(QStringLiteral("w_jylc"));
    view(w, "djhm", "FK1");
    view(w, "djhm", "XS1");
    view(w, "djhm", "TH1");
    EXPECT_EQ(opened.join(u'|'), QStringLiteral("w_addfkd_v FK1|w_xsd_v XS1"));

    rt::Window& journal = open(QStringLiteral("w_xjlsz"));
    view(journal, "xjdjhm", "SK1");
    EXPECT_EQ(opened.last(), QStringLiteral("w_addskd_v SK1"));
}

TEST_F(HistoryWindows, AnEmptyListHasNothingToView)
{
    rt::Window& w = open(QStringLiteral("w_jylc"));
    setDates(w, "2015-01-01", "2015-01-31");
    click(w, "cb_1");
    ui.dialogs.answer(1);
    ::test::doubleClickBelowRows(*w.control<rt::list::ListControl>(QStringLiteral("dw_1")));
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages()[0].title, QStringLiteral("提示框"));
    EXPECT_EQ(ui.dialogs.messages()[0].text, QStringLiteral("无单据可查看!"));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(HistoryWindows, TheAccountBoxNarrowsTheJournalAndItsSums)
{
    rt::Window& w = open(QStringLiteral("w_xjlsz"));
    EXPECT_EQ(w.title(), QStringLiteral("现金银行帐"));
    auto* accounts = w.control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1"));
    ASSERT_EQ(accounts->totalItems(), 3);
    EXPECT_EQ(accounts->itemText(1), QString());
    EXPECT_EQ(shown(w, "xjdjhm"), QStringLiteral("FK1,SK1,SK2"));
    // The voucher whose partner is gone keeps its row, with no partner.
    EXPECT_EQ(shown(w, "unit"), QStringLiteral("甲厂,一号店,"));

    const int cash = accounts->findItem(QStringLiteral("现金"), 0);
    accounts->setCurrentIndex(cash - 1);
    emit accounts->selectionChanged(cash);
    EXPECT_EQ(shown(w, "xjdjhm"), QStringLiteral("FK1,SK2"));
    EXPECT_EQ(evaluated(w, "compute_1"), QStringLiteral("25.50"));
    EXPECT_EQ(evaluated(w, "compute_2"), QStringLiteral("40.00"));
    // A new reading keeps the account.
    click(w, "cb_1");
    EXPECT_EQ(shown(w, "xjdjhm"), QStringLiteral("FK1,SK2"));

    accounts->setCurrentIndex(0);
    emit accounts->selectionChanged(1);
    EXPECT_EQ(shown(w, "xjdjhm"), QStringLiteral("FK1,SK1,SK2"));
    EXPECT_EQ(evaluated(w, "compute_1"), QStringLiteral("125.50"));
}

// Both bounds of the period count: a voucher of the first day and one stamped later on the
// last day are listed, one of the day before the period is not.
TEST_F(HistoryWindows, TheJournalListsTheVouchersOfBothBoundDays)
{
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, orderno, zh, skje, fkje, lx) VALUES"
                        " ('QF0', '2014-03-11 00:00:00', 'm1', '现金', 0, 5, 3),"
                        " ('QF1', '2014-03-12 00:00:00', 'm1', '现金', 0, 7, 3),"
                        " ('QS1', '2014-04-11 18:30:00', 'k1', '工行', 3, 0, 4);"));
    rt::Window& w = open(QStringLiteral("w_xjlsz"));
    EXPECT_EQ(dates(w), QStringLiteral("2014-03-12 2014-04-11"));
    EXPECT_EQ(shown(w, "xjdjhm"), QStringLiteral("QF1,FK1,SK1,SK2,QS1"));
    EXPECT_EQ(evaluated(w, "compute_2"), QStringLiteral("47.00"));
}

TEST_F(HistoryWindows, ThePrintCarriesTheCompanyAndTheListsName)
{
    for (const auto& [window, title] : {std::pair{"w_jylc", "海湾通讯[经营历程]"}, std::pair{"w_xjlsz", "海湾通讯[现金流水帐]"}}) {
        rt::Window& w = open(QString::fromLatin1(window));
        const int shownRows = rows(w).rowCount();
        bool previewed = false;
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& shownPreview) {
            previewed = true;
            auto& preview = static_cast<common::PreviewWindow&>(shownPreview);
            EXPECT_EQ(preview.dw_pre->instance()->describe(QStringLiteral("t_1.text")), QString::fromUtf8(title));
            EXPECT_EQ(preview.dw_pre->store()->rowCount(), shownRows);
            rt::close(&shownPreview);
        });
        click(w, "cb_2");
        EXPECT_TRUE(previewed) << window;
        rt::close(&w);
    }
}

// A refund's number is the longest the two lists hold: its prefix, the date and a day's
// sequence grown to four digits; the preview prints it into a file, read as a reader lays it out.
TEST_F(HistoryWindows, ARefundsNumberPrintsWhole)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    exec(QStringLiteral("UPDATE xjdj SET xjdjhm = 'THXSK201404021000' WHERE xjdjhm = 'SK1';"));
    QTemporaryDir folder;
    for (const char* window : {"w_jylc", "w_xjlsz"}) {
        SCOPED_TRACE(window);
        rt::Window& w = open(QString::fromLatin1(window));
        const QString pdf = folder.filePath(QString::fromLatin1(window) + QStringLiteral(".pdf"));
        ::test::printPreviewInto(ui, QStringLiteral("w_preview"), pdf);
        click(w, "cb_2");
        const std::vector<::test::PdfWord> words = ::test::pdfWords(pdf);
        ASSERT_FALSE(words.empty()) << pdf.toStdString();
        EXPECT_EQ(::test::printedNumber(words, QStringLiteral("THXSK201404021000")), "THXSK201404021000");
        rt::close(&w);
    }
}

} // namespace

// The contract number: "HT" + signing date + a sequence counted among the date's HT numbers
// and raised past the numbers already taken, at open and after a change of the signing date.
#include "record_windows_fixture.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"
#include "widgets/single_line_edit.h"

namespace {

// Checks the number the contract entry window shows when it opens and after its signing date is
// edited. Each test puts rows into jdht by SQL, opens w_htxxlr as a new contract through inDialog
// and reads sle_htno inside the callback. Nothing presses save in these dialogs, so the rows a
// test inserts are what decides the number it expects.
class ContractNumber : public RecordWindowsFixture {
protected:
    // `count` contracts of the date, numbered HT<date>001 onwards.
    static void storeContracts(const QString& date, int count)
    {
        // The recursive query yields its seed row i = 1 before testing the limit, so a count of 0
        // would still store one contract.
        if (count == 0)
            return;
        // %03d is a minimum width: 7 gives 007 and 1000 keeps four digits. Qt reads %03 as place
        // marker 3, which the two arg() calls leave alone; a third arg() would overwrite it.
        exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                            " INSERT INTO jdht (htno, qdsj) SELECT 'HT' || replace('%2', '-', '') || printf('%03d', i),"
                            " '%2 00:00:00' FROM n")
                 .arg(count)
                 .arg(date));
    }

    QString numberShown(rt::Window& w) { return w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_htno"))->text(); }
};

TEST_F(ContractNumber, ANewContractCountsTheWorkingDatesNumbersAndSkipsTakenOnes)
{
    struct Case {
        const char* name;
        int stored;
        const char* extra;   // further rows, SQL values of (htno, qdsj)
        const char* expected;
    };
    // Two stored rows make 003 the first candidate; it is taken, so 004 follows. One of those
    // dates has no time part: if only timestamps counted, the count would be 1 and the free 002
    // would come out.
    const Case cases[] = {
        {"first of the date", 0, nullptr, "HT20240305001"},
        {"after 9", 9, nullptr, "HT20240305010"},
        {"after 99", 99, nullptr, "HT20240305100"},
        {"after 999, four digits", 999, nullptr, "HT202403051000"},
        {"001 and 003 stored", 0, "('HT20240305001', '2024-03-05 00:00:00'), ('HT20240305003', '2024-03-05')",
         "HT20240305004"},
        {"other numbers of the date are not counted", 0, "('X1', '2024-03-05 00:00:00'), ('FW1', '2024-03-05')",
         "HT20240305001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so rows left from the case before would raise the next
        // count.
        exec(QStringLiteral("DELETE FROM jdht"));
        storeContracts(QStringLiteral("2024-03-05"), c.stored);
        if (c.extra)
            exec(QStringLiteral("INSERT INTO jdht (htno, qdsj) VALUES ") + QString::fromUtf8(c.extra));
        const QString expected = QString::fromLatin1(c.expected);
        inDialog(QStringLiteral("w_htxxlr"), 1, QString(), 0, [&](rt::Window& w) {
            EXPECT_EQ(numberShown(w), expected);
            // The number must reach the header row as well as the edit box.
            EXPECT_EQ(rows(w, "dw_1").item(1, u"htno").toString(), expected);
        });
    }
}

TEST_F(ContractNumber, AChangedSigningDateRenumbersPastANumberAnotherDayHolds)
{
    storeContracts(QStringLiteral("2024-04-01"), 4);
    inDialog(QStringLiteral("w_htxxlr"), 1, QString(), 0, [&](rt::Window& w) {
        ASSERT_EQ(list(w, "dw_1").setText(1, u"qdsj", QStringLiteral("2024-04-01")), 1);
        EXPECT_EQ(numberShown(w), QStringLiteral("HT20240401005"));
    });
    // This row carries the number 005 but another date, so the count for April 1 stays 4. The
    // candidate is 005 again, and only the check for taken numbers moves it to 006.
    exec(QStringLiteral("INSERT INTO jdht (htno, qdsj) VALUES ('HT20240401005', '2024-05-09')"));
    inDialog(QStringLiteral("w_htxxlr"), 1, QString(), 0, [&](rt::Window& w) {
        ASSERT_EQ(list(w, "dw_1").setText(1, u"qdsj", QStringLiteral("2024-04-01")), 1);
        EXPECT_EQ(numberShown(w), QStringLiteral("HT20240401006"));
    });
}

TEST_F(ContractNumber, ACountThatCannotBeReadStopsWithAMessage)
{
    // Without the column qdsj, a query that counts by signing date fails.
    exec(QStringLiteral("ALTER TABLE jdht RENAME COLUMN qdsj TO signed_on"));
    // Must precede inDialog, because the number is made, and the message raised, while the window
    // opens.
    ui.dialogs.acknowledgeOkMessages();
    inDialog(QStringLiteral("w_htxxlr"), 1, QString(), 0, [&](rt::Window& w) { EXPECT_EQ(numberShown(w), QString()); });
    ASSERT_FALSE(ui.dialogs.messageTexts().isEmpty());
    EXPECT_TRUE(ui.dialogs.messageTexts().front().startsWith(QStringLiteral("单据号码生成失败")));
}

} // namespace

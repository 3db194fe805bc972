/*
 * Checks how the next document number is proposed: rows are written into the table a rule names,
 * documents::proposeNumber() is asked for a date, and the whole number is compared. The expected
 * values follow one pattern: the sequence starts at one more than the rows counted for the date
 * and moves up while that number is already stored. The first test runs a table of cases over
 * several rules; the later ones cover the record tables, the step from 999 to 1000, a count that
 * fails, and newNumber(), which tells the operator about a failure. Tables are emptied between
 * cases, because a leftover row would change both the count and the numbers taken.
 */
#include "documents/family/numbering/document_number_rule.h"
#include "documents/purchase/window/purchase_numbers.h"
#include "documents/repair/window/repair_numbers.h"
#include "documents/sales/window/sales_numbers.h"
#include "documents/stock_in/window/stock_in_numbers.h"
#include "documents/stock_records/record_numbers.h"

#include "masterdata_test.h"

#include "db/sqlca.h"

#include <QStringList>

namespace {

using documents::DocumentNumberRule;
namespace number_rules = documents::number_rules;
namespace purchase = documents::purchase;
namespace repair = documents::repair;
namespace stock_in = documents::stock_in;
namespace stock_records = documents::stock_records;

// Stored rows as (number, date) pairs written into the rule's own table.
struct Stored {
    QString number;
    QString date;  // as stored: "yyyy-mm-dd hh:mm:ss"
};

// A case is complete in itself: what is stored beforehand, which rule is asked for which date, and
// the full number that must come back.
struct NumberCase {
    const char* name;
    // A pointer to the function that hands out the rule, so the table holds no rule itself and the
    // rule is fetched when its case runs.
    const DocumentNumberRule& (*rule)();
    QList<Stored> stored;
    // The date the number is asked for. It may differ from the dates of the stored rows, which is
    // how rows moved to another day are tested.
    QDate date;
    QString expected;
};

class DocumentNumberRuleTest : public masterdata::test::MasterdataTest {
protected:
    // Returns void because ASSERT_TRUE leaves the function it stands in with a plain return.
    void store(const DocumentNumberRule& rule, const QList<Stored>& rows)
    {
        for (const Stored& row : rows) {
            // Table and column names cannot be bound as SQL parameters, so they are put into the
            // text from the rule, while number and date are bound as :n and :d. The same helper
            // therefore fills ywdj for documents and xjdj for cash rows.
            ASSERT_TRUE(rt::sqlca()
                            .execute(QStringLiteral("INSERT INTO %1 (%2, rq, lx) VALUES (:n, :d, 2)").arg(rule.table, rule.numberColumn),
                                     {{QStringLiteral("n"), row.number}, {QStringLiteral("d"), row.date}})
                            .ok())
                << row.number.toStdString();
        }
        // Once committed, the rows can no longer be undone by a rollback on this connection; the
        // next case has to delete them.
        ASSERT_TRUE(rt::sqlca().commit().ok());
    }
};

// The day most cases ask for. Its digits are also written out in sales(), in the stored rows and
// in the expected numbers, as 20140411 or 140411, so changing it here alone breaks them.
const QDate kDay(2014, 4, 11);

// Sales rows of 2014-04-11 by sequence: sales({1, 3}) gives XS20140411001 and XS20140411003. The
// date column is a separate argument, so a row can carry the number of one day and the date of
// another.
QList<Stored> sales(std::initializer_list<int> sequences, const QString& date = QStringLiteral("2014-04-11 00:00:00"))
{
    QList<Stored> rows;
    // Pads to at least three digits with zeros: 5 becomes 005 and 12 becomes 012.
    for (int sequence : sequences)
        rows.append({QStringLiteral("XS20140411%1").arg(sequence, 3, 10, QLatin1Char('0')), date});
    return rows;
}

// The date column decides what is counted, not the digits in the number. XS20140411001 dated
// 2014-04-12 is no sale of the 11th, so the count there is 0, yet candidate 001 is taken and 002
// is proposed. Asked for the 12th, the same row counts, and the answer is XS20140412002. A gap is
// not searched for from the start: with 001 and 005 stored for a purchase, the count of 2 leads to
// 003, not 002.
TEST_F(DocumentNumberRuleTest, ProposesTheNextFreeNumberOfTheDate)
{
    // Rules differ in what they count. The sales view takes whatever has the date: seven of eight
    // rows fall on 2013-05-03, giving an unpadded 8. In the next case A1 to A8 make 9 the
    // candidate, but a row of the day before holds XS201305039, so 10 follows. The stock-in
    // payment counts other prefixes too: four rows give 005, which is taken, so 006. The purchase
    // payment keeps to its own prefix, as its SK row does not push the number to 003.
    const QList<NumberCase> cases = {
        {"first of the day", documents::sales::documentNumbers, {}, kDay, "XS20140411001"},
        {"002 deleted: count 2, 003 taken", documents::sales::documentNumbers, sales({1, 3}), kDay, "XS20140411004"},
        {"hand-typed 005 beside 001-004", documents::sales::documentNumbers, sales({1, 2, 3, 4, 5}), kDay, "XS20140411006"},
        {"a purchase of the day does not count", documents::sales::documentNumbers,
         {{"JH20140411001", "2014-04-11 00:00:00"}, {"XS20140411001", "2014-04-11 00:00:00"}}, kDay, "XS20140411002"},
        {"a time of day still counts for its date", documents::sales::documentNumbers,
         {{"XS20140411001", "2014-04-11 09:05:00"}}, kDay, "XS20140411002"},
        {"a date stored without its time counts too", documents::sales::documentNumbers,
         {{"XS20140411005", "2014-04-11"}, {"XS20140411006", "2014-04-11 23:59:59"}}, kDay, "XS20140411003"},
        {"moved to the next day: not counted, still taken", documents::sales::documentNumbers,
         sales({1}, QStringLiteral("2014-04-12 00:00:00")), kDay, "XS20140411002"},
        {"moved in from the day before: counted", documents::sales::documentNumbers,
         sales({1}, QStringLiteral("2014-04-12 00:00:00")), QDate(2014, 4, 12), "XS20140412002"},
        {"a run of taken numbers the count does not see", documents::sales::documentNumbers,
         sales({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, QStringLiteral("2014-04-10 00:00:00")), kDay, "XS20140411013"},
        {"receipt: first of the day", number_rules::salesReceipt, {}, kDay, "SK20140411001"},
        {"receipt: another window's SK row is skipped, a return's THXSK is not counted", number_rules::salesReceipt,
         {{"SK20140411001", "2014-04-11 00:00:00"}, {"THXSK20140411001", "2014-04-11 00:00:00"}}, kDay, "SK20140411002"},
        {"view: every document of the date counts, unpadded", documents::sales::viewNumbers,
         {{"XS20130503001", "2013-05-03 00:00:00"}, {"XS20130503002", "2013-05-03 00:00:00"},
          {"JH20130503001", "2013-05-03 00:00:00"}, {"JH20130503002", "2013-05-03 00:00:00"},
          {"TH20130503001", "2013-05-03 00:00:00"}, {"XSTH20130503001", "2013-05-03 00:00:00"},
          {"ZZ1", "2013-05-03 10:00:00"}, {"XS20130504001", "2013-05-04 00:00:00"}},
         QDate(2013, 5, 3), "XS201305038"},
        {"view: past 9 the sequence grows a digit", documents::sales::viewNumbers,
         {{"XS201305039", "2013-05-02 00:00:00"}, {"A1", "2013-05-03 00:00:00"}, {"A2", "2013-05-03 00:00:00"},
          {"A3", "2013-05-03 00:00:00"}, {"A4", "2013-05-03 00:00:00"}, {"A5", "2013-05-03 00:00:00"},
          {"A6", "2013-05-03 00:00:00"}, {"A7", "2013-05-03 00:00:00"}, {"A8", "2013-05-03 00:00:00"}},
         QDate(2013, 5, 3), "XS2013050310"},
        {"stock-in: the prefix counted is CR, whatever follows", stock_in::documentNumbers,
         {{"CR-140411001", "2014-04-11 00:00:00"}, {"CRX-9", "2014-04-11 00:00:00"}, {"HAND-1", "2014-04-11 00:00:00"}},
         kDay, "CR-140411003"},
        {"stock-in payment: every cash row of the date counts, a taken number is passed", number_rules::stockPayment,
         {{"SK20140411001", "2014-04-11"}, {"FK20140411001", "2014-04-11"}, {"X1", "2014-04-11"},
          {"JFK20140411005", "2014-04-11"}},
         kDay, "JFK20140411006"},
        {"repair: first of the day", repair::documentNumbers, {}, kDay, "WX140411001"},
        {"repair: 001 and 003 stored", repair::documentNumbers,
         {{"WX140411001", "2014-04-11 00:00:00"}, {"WX140411003", "2014-04-11 09:00:00"}}, kDay, "WX140411004"},
        {"repair: another day's repair holding the candidate is passed", repair::documentNumbers,
         {{"WX140411001", "2014-04-10 00:00:00"}}, kDay, "WX140411002"},
        {"repair: the 1000th of the day", repair::documentNumbers, [] {
             QList<Stored> rows;
             // Fills 001 to 999, so the count of 999 leads to 1000, which is written with four
             // digits: three is a minimum width, not a limit.
             for (int sequence = 1; sequence <= 999; ++sequence)
                 rows.append({QStringLiteral("WX140411%1").arg(sequence, 3, 10, QLatin1Char('0')), "2014-04-11 00:00:00"});
             return rows;
         }(), kDay, "WX1404111000"},
        {"purchase: 001 and 003 stored", purchase::receiptNumbers,
         {{"JH20140411001", "2014-04-11 00:00:00"}, {"JH20140411003", "2014-04-11 00:00:00"}}, kDay, "JH20140411004"},
        {"purchase: 001 and 005 stored", purchase::receiptNumbers,
         {{"JH20140411001", "2014-04-11 00:00:00"}, {"JH20140411005", "2014-04-11 00:00:00"},
          {"XS20140411001", "2014-04-11 00:00:00"}}, kDay, "JH20140411003"},
        {"payment: counted among the cash numbers", number_rules::purchasePayment,
         {{"JFK20140411001", "2014-04-11 00:00:00"}, {"SK20140411001", "2014-04-11 00:00:00"}}, kDay, "JFK20140411002"},
        {"purchase view: 40 sales and 2 purchases of the day", purchase::viewNumbers, [] {
             QList<Stored> rows;
             // 40 sales and the 2 purchases below make 42 rows of the day, so the view proposes 43
             // without padding. Counting purchases alone would give 3.
             for (int i = 1; i <= 40; ++i)
                 rows.append(Stored{QStringLiteral("XS20140411%1").arg(i, 3, 10, QLatin1Char('0')), "2014-04-11 00:00:00"});
             rows.append(Stored{"JH20140411001", "2014-04-11 00:00:00"});
             rows.append(Stored{"JH20140411002", "2014-04-11 00:00:00"});
             return rows;
         }(), kDay, "JH2014041143"},
        {"purchase view: nothing that day", purchase::viewNumbers, {}, kDay, "JH201404111"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are emptied whichever one the rule uses, since the case before may have
        // filled the other.
        ASSERT_FALSE(rt::sqlca().execute(QStringLiteral("DELETE FROM xjdj")).failed());
        ASSERT_FALSE(rt::sqlca().execute(QStringLiteral("DELETE FROM ywdj")).failed());
        store(c.rule(), c.stored);
        const documents::NumberProposal proposal = documents::proposeNumber(rt::sqlca(), c.rule(), c.date);
        // An expectation, not an assertion, so a wrong case is reported under its traced name and
        // the remaining cases still run.
        EXPECT_FALSE(proposal.failed) << proposal.errorText.toStdString();
        EXPECT_EQ(proposal.number, c.expected);
    }
}

TEST_F(DocumentNumberRuleTest, TheTransferAndAdjustmentRecordsAreCountedInTheirOwnTables)
{
    // A document of the family under the same prefix does not count: the records keep their own
    // numbers, whatever ywdj holds.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('CKDB20140411001', '2014-04-11 00:00:00', 2), "
                        "('KCTZ20140411001', '2014-04-11 00:00:00', 2)"));
    // Holds numbers without dates, because the loop below reads the date out of the number.
    struct RecordCase {
        const char* name;
        const DocumentNumberRule& (*rule)();
        QStringList stored;
        QString expected;
    };
    const QList<RecordCase> cases = {
        {"transfer record: first of the day", stock_records::transferRecordNumbers, {}, "CKDB20140411001"},
        {"transfer record: second of the day", stock_records::transferRecordNumbers, {"CKDB20140411001"}, "CKDB20140411002"},
        {"transfer record: another day's record is not counted", stock_records::transferRecordNumbers,
         {"CKDB20140410001"}, "CKDB20140411001"},
        {"adjustment: first of the day", stock_records::adjustmentNumbers, {}, "KCTZ20140411001"},
        {"adjustment: second of the day", stock_records::adjustmentNumbers, {"KCTZ20140411001"}, "KCTZ20140411002"},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DocumentNumberRule& rule = c.rule();
        // Empties the rule's own table only; the two ywdj rows inserted above stay, so they are
        // present in every case.
        exec(QStringLiteral("DELETE FROM %1").arg(rule.table));
        for (const QString& number : c.stored) {
            // Cuts year, month and day from behind the prefix. For CKDB20140410001 the prefix has
            // 4 characters, so positions 4, 8 and 10 give 2014, 04 and 10, and the row is dated
            // 2014-04-10. A stored number must therefore have the form prefix, yyyymmdd, sequence.
            const QString date = QStringLiteral("%1-%2-%3 00:00:00").arg(number.mid(rule.prefix.size(), 4),
                                                                          number.mid(rule.prefix.size() + 4, 2),
                                                                          number.mid(rule.prefix.size() + 6, 2));
            ASSERT_TRUE(rt::sqlca()
                            .execute(QStringLiteral("INSERT INTO %1 (djhm, rq) VALUES (:n, :d)").arg(rule.table),
                                     {{QStringLiteral("n"), number}, {QStringLiteral("d"), date}})
                            .ok());
        }
        ASSERT_TRUE(rt::sqlca().commit().ok());
        const documents::NumberProposal proposal = documents::proposeNumber(rt::sqlca(), rule, kDay);
        EXPECT_FALSE(proposal.failed) << proposal.errorText.toStdString();
        EXPECT_EQ(proposal.number, c.expected);
    }
}

TEST_F(DocumentNumberRuleTest, PastNineHundredNinetyNineTheSequenceIsWrittenInFull)
{
    // One recursive statement writes 999 rows. The substr() keeps the last three characters of
    // '00' followed by i, so 7 becomes 007, 42 becomes 042 and 999 stays as it is.
    exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
                        "INSERT INTO ywdj (djhm, rq, lx) SELECT 'XS20140411' || substr('00' || i, -3, 3), "
                        "'2014-04-11 00:00:00', 2 FROM n"));
    EXPECT_EQ(documents::proposeNumber(rt::sqlca(), documents::sales::documentNumbers(), kDay).number,
              QStringLiteral("XS201404111000"));
    // The formatting alone, with the sequence passed in: 12 is padded to 012 although 999 rows are
    // stored.
    EXPECT_EQ(documents::formatNumber(documents::sales::documentNumbers(), kDay, 12), QStringLiteral("XS20140411012"));
}

TEST_F(DocumentNumberRuleTest, AnUnreadableCountStopsTheNumberingWithAMessage)
{
    // The counted table cannot be read: the count fails.
    exec(QStringLiteral("ALTER TABLE xjdj RENAME TO xjdj_away"));
    const documents::NumberProposal proposal = documents::proposeNumber(rt::sqlca(), number_rules::salesReceipt(), kDay);
    // A failed proposal carries an empty number and a reason, so a caller has nothing it could
    // store by mistake.
    EXPECT_TRUE(proposal.failed);
    EXPECT_TRUE(proposal.number.isEmpty());
    EXPECT_FALSE(proposal.errorText.isEmpty());

    // The answer is queued first, because newNumber() shows its message before it returns.
    ui.dialogs.answer(1);
    EXPECT_FALSE(documents::newNumber(number_rules::salesReceipt(), kDay).has_value());
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    // Only the opening words are fixed here; what follows the colon is left open.
    EXPECT_TRUE(ui.dialogs.messageTexts().front().startsWith(QStringLiteral("单据号码生成失败:")));

    // Without a connection nothing is proposed either.
    rt::Transaction disconnected;
    // The sales rule counts in ywdj, which the renaming above did not touch, so the failure here
    // comes from the connection alone.
    EXPECT_TRUE(documents::proposeNumber(disconnected, documents::sales::documentNumbers(), kDay).failed);
}

TEST_F(DocumentNumberRuleTest, ANumberIsProposedWithoutAMessage)
{
    // With no sale stored the count is 0 and 001 is free, so newNumber() returns the number itself
    // instead of an empty optional.
    EXPECT_EQ(documents::newNumber(documents::sales::documentNumbers(), kDay), std::optional<QString>(QStringLiteral("XS20140411001")));
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

} // namespace

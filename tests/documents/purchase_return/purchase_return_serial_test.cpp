// The purchase return finds a typed serial by its text trimmed of blanks, the stored serial
// taken as it is, through the serial index.
#include "documents/purchase_return/line_entry/purchase_return_line_entry.h"

#include "masterdata_test.h"
#include "tests/documents/support/statement_plans.h"

namespace {

using documents::test::planOf;
using documents::test::StatementRecorder;

// Checks how a purchase return looks up a typed serial, both in what it finds and in how the
// database finds it. Each test starts from one purchase, JH1, with two serial lines; the first
// test compares products and a price, the second records the SQL the look-ups run and inspects
// each query plan.
class ReturnedSerial : public masterdata::test::MasterdataTest {
protected:
    void SetUp() override
    {
        StatementRecorder::install();
        MasterdataTest::SetUp();
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('JH1', '2024-03-01', 1)"));
        // The second serial is stored with a trailing blank. Typed text is trimmed to "SN2", which
        // differs from "SN2 ", so neither typed form finds P2.
        exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, wb1) VALUES"
                            " ('JH1', 1, '01', 'P1', 1, 100, 'SN1'), ('JH1', 1, '01', 'P2', 1, 80, 'SN2 ')"));
    }
};

TEST_F(ReturnedSerial, TheTypedTextIsTrimmedAndTheStoredSerialTakenAsItIs)
{
    const struct {
        const char* typed;
        const char* product;  // none when not found
    } cases[] = {
        {"SN1", "P1"},
        {" SN1  ", "P1"},
        {"SN2", nullptr},
        {"SN2 ", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> product = documents::purchase_return::productOfSerial(QString::fromUtf8(c.typed));
        EXPECT_EQ(product, c.product ? std::optional<QString>(QString::fromUtf8(c.product)) : std::nullopt)
            << '"' << c.typed << '"';
    }
    // The price look-up trims its serial too, and gives the line's 100 with two decimals.
    EXPECT_EQ(documents::purchase_return::returnPriceOfSerial(QStringLiteral(" SN1 "), QStringLiteral("P1")).toString(),
              QStringLiteral("100.00"));
}

TEST_F(ReturnedSerial, ItsLookUpsReadTheSerialIndex)
{
    const QStringList statements = StatementRecorder::statementsRunBy([] {
        documents::purchase_return::productOfSerial(QStringLiteral("SN1"));
        documents::purchase_return::returnPriceOfSerial(QStringLiteral("SN1"), QStringLiteral("P1"));
    });
    int serialReads = 0;
    for (const QString& statement : statements) {
        // Statements that do not mention wb1 are no serial look-ups, so their plans are not
        // judged.
        if (!statement.contains(QStringLiteral("wb1")))
            continue;
        ++serialReads;
        const QString plan = planOf(rt::sqlca().databasePath(), statement);
        // An equality on the bare column can use this index; wrapping wb1 in a trimming function
        // would lose it.
        EXPECT_TRUE(plan.contains(QStringLiteral("USING INDEX ywdjmx_wb1 (wb1=?)"))) << plan.toStdString();
        EXPECT_FALSE(plan.contains(QStringLiteral("SCAN ywdjmx"))) << plan.toStdString();
    }
    // Without this count the loop would pass even if no serial statement had been recorded.
    EXPECT_EQ(serialReads, 2);
}

} // namespace

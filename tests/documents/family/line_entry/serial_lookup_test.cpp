// The serial look-ups of the line entries and the saves' checks: each exact one reads the
// serial index, never every stored line, and compares as its caller asks (the stored serial
// as it is; a typed text trimmed by the caller where its blanks do not count).
#include "documents/family/line_entry/serial_lookup.h"
#include "documents/family/line_entry/stock_line_rules.h"

#include "masterdata_test.h"
#include "tests/documents/support/statement_plans.h"

#include <functional>

namespace {

using documents::test::planOf;
using documents::test::StatementRecorder;

class SerialLookUp : public masterdata::test::MasterdataTest {
protected:
    void SetUp() override
    {
        StatementRecorder::install();
        MasterdataTest::SetUp();
        // Received SN1 at 100 and, with a blank behind it, "SN2 "; SN1 sold since.
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('JH1', '2024-03-01', 1), ('XS1', '2024-03-02', 2)"));
        exec(QStringLiteral(
            "INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, wb1) VALUES"
            " ('JH1', 1, '01', 'P1', 1, 100, 'SN1'), ('JH1', 1, '01', 'P1', 1, 100, 'SN2 '),"
            " ('XS1', 2, '01', 'P1', 1, 150, 'SN1')"));
    }
};

TEST_F(SerialLookUp, EveryExactLookUpReadsTheSerialIndex)
{
    const struct {
        const char* name;
        std::function<void()> run;
    } lookUps[] = {
        {"the received serial of the sale's exact mode", [] { documents::findStoredSerial(QStringLiteral("SN1"), 1); }},
        {"the sold warning of the sale's exact mode", [] { documents::typedSerialSold(QStringLiteral("SN1"), 1); }},
        {"the sold check of the saves", [] { documents::serialSold(QStringLiteral("SN1")); }},
        {"the received check of the purchase", [] { documents::lookUpSerialReceived(QStringLiteral("SN1")); }},
        {"the cost of a serial", [] { documents::serialCost(QStringLiteral("SN1")); }},
        {"the product of a stock line's serial", [] { documents::productOfSerial(QStringLiteral("SN1"), std::nullopt); }},
        {"the product of a stock line's serial of a kind", [] { documents::productOfSerial(QStringLiteral("SN1"), 1); }},
    };
    for (const auto& lookUp : lookUps) {
        const QStringList statements = StatementRecorder::statementsRunBy(lookUp.run);
        ASSERT_EQ(statements.size(), 1) << lookUp.name << ": " << statements.join(u" | ").toStdString();
        const QString plan = planOf(rt::sqlca().databasePath(), statements.front());
        EXPECT_TRUE(plan.contains(QStringLiteral("USING INDEX ywdjmx_wb1 (wb1=?)"))) << lookUp.name << "\n"
                                                                                    << plan.toStdString();
        EXPECT_FALSE(plan.contains(QStringLiteral("SCAN ywdjmx"))) << lookUp.name << "\n" << plan.toStdString();
    }
}

TEST_F(SerialLookUp, TheStoredSerialIsComparedAsItIs)
{
    const struct {
        const char* serial;
        bool received;
        bool sold;
    } cases[] = {
        {"SN1", true, true},
        {"SN2 ", true, false},
        // A blank more or less is another serial.
        {"SN2", false, false},
        {" SN1", false, false},
        {"SN1 ", false, false},
    };
    for (const auto& c : cases) {
        const QString serial = QString::fromUtf8(c.serial);
        EXPECT_EQ(documents::lookUpSerialReceived(serial), std::optional<bool>(c.received)) << '"' << c.serial << '"';
        EXPECT_EQ(documents::serialSold(serial), c.sold) << '"' << c.serial << '"';
    }
}

TEST_F(SerialLookUp, TheSalesExactModeTrimsOnlyTheTypedText)
{
    const struct {
        const char* typed;
        const char* found;  // the stored serial, or none
    } cases[] = {
        {"SN1", "SN1"},
        {"  SN1 ", "SN1"},
        // Stored with its blank, "SN2 " equals no trimmed text.
        {"SN2", nullptr},
        {"SN2 ", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<documents::StoredSerial> found = documents::findStoredSerial(QString::fromUtf8(c.typed), 1);
        ASSERT_EQ(found.has_value(), c.found != nullptr) << '"' << c.typed << '"';
        if (found) {
            EXPECT_EQ(found->serial, QString::fromUtf8(c.found));
        }
    }
    EXPECT_TRUE(documents::typedSerialSold(QStringLiteral(" SN1 "), 1));
    EXPECT_FALSE(documents::typedSerialSold(QStringLiteral("SN2"), 1));
}

} // namespace

// The receivables summary procedures: each run replaces jshzb with the period's contracts.
#include "schema_database.h"

#include "common/log/register_system_procedures.h"

#include "db/procedure_registry.h"
#include "value/manual_clock.h"

#include <gtest/gtest.h>

namespace {

// Three contracts stand around the end of January: one on its first day, one on its last and one
// on the day after.
class ContractSummary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The procedures must be registered before a test can look them up or execute them.
        common::registerSystemProcedures(*db, clock);
        ASSERT_TRUE(db->execute(
            u"INSERT INTO htb (htno, rq, dzf, dwname, ywydm, ywbz, htje, yfk) VALUES "
            "('H1', '2024-01-01 00:00:00', '一建', '大楼', '01', '已完已清', 1000.10, 200.05),"
            "('H2', '2024-01-31 00:00:00', '二建', '桥', '02', '未完未清', 500, NULL),"
            "('H3', '2024-02-01 00:00:00', '三建', '路', '01', '已完已清', 10, 0)").ok());
    }

    // Runs the statement, then gives the table as "contract:amount" pairs ordered by contract
    // number. A failed run gives a word no result can equal.
    QString call(const QString& statement)
    {
        const rt::SqlStatus status = db->executeImmediate(statement);
        return status.ok() ? db.text(QStringLiteral("SELECT group_concat(htno || ':' || tqk, ',') "
                                                    "FROM (SELECT * FROM jshzb ORDER BY htno)"))
                           : QStringLiteral("failed");
    }

    // Declared before db, so it is destroyed after it.
    rt::ManualClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 0))};
    SchemaDatabase db;
};

TEST_F(ContractSummary, BothAreRegisteredWithTheirArguments)
{
    // The lookup accepts the owner prefix, capitals and the ";1" suffix.
    const rt::Procedure* summary = db->procedures().find(u"dbo.P_HLTJS;1");
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->parameters.size(), 5);
    const rt::Procedure* byState = db->procedures().find(u"p_hltjs_ywbz");
    ASSERT_NE(byState, nullptr);
    EXPECT_EQ(byState->parameters.size(), 6);
}

TEST_F(ContractSummary, APeriodIncludesBothDaysAndARunReplacesTheLast)
{
    // H1 gives 1000.10 - 200.05 = 800.05. H2 has a NULL payment, which counts as zero, so its 500
    // stays whole.
    EXPECT_EQ(call(QStringLiteral("exec p_hltjs '2024-01-01','2024-01-31','','',''")),
              QStringLiteral("H1:800.05,H2:500"));
    // H1 and H2 from the run before must be gone.
    EXPECT_EQ(call(QStringLiteral("exec p_hltjs '2024-02-01','2024-02-29','','',''")),
              QStringLiteral("H3:10"));
    EXPECT_EQ(db.text(QStringLiteral("SELECT sgdw || gcmc || ywbz FROM jshzb")),
              QStringLiteral("三建路已完已清"));
}

TEST_F(ContractSummary, TheStateNarrowsToItsContracts)
{
    // The dates cover all three contracts, so only the state leaves H2 out.
    EXPECT_EQ(call(QStringLiteral("exec p_hltjs_ywbz '2024-01-01','2024-02-29','','','','已完已清'")),
              QStringLiteral("H1:800.05,H3:10"));
}

TEST_F(ContractSummary, AStateWithAQuoteIsBoundNotSpliced)
{
    EXPECT_TRUE(db->call(u"p_hltjs_ywbz",
                         rt::SqlParams::positional({QStringLiteral("2024-01-01"), QStringLiteral("2024-12-31"),
                                                    QString(), QString(), QString(),
                                                    QStringLiteral("x' OR '1'='1")}))
                    .status.ok());
    // Spliced into the statement, the quote would end the literal and the OR would hold for every
    // row. Bound, the whole text is one state that no contract has.
    EXPECT_EQ(db.text(QStringLiteral("SELECT count(*) FROM jshzb")), QStringLiteral("0"));
}

} // namespace

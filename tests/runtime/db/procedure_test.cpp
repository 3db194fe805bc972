/*
 * Runs stored procedures that are C++ functions registered by name with a Transaction, and checks
 * what comes back from calling them. A call starts either as dynamic SQL text given to
 * executeImmediate or as a direct call() with parameters. Both end in the registered function,
 * which gets its arguments in declared order along with the transaction to write through. The
 * fixture's p_record keeps the arguments it last got, so the tests can compare them with the text
 * they sent. The last two tests cover the built-in session procedures and the check that tells
 * call text from other SQL.
 */
#include "test_database.h"

#include "db/procedure_call_text.h"
#include "db/session_procedures.h"
#include "db/sqlca.h"

#include <gtest/gtest.h>

namespace {

using rt::ProcedureResult;
using rt::SqlStatus;
using rt::Transaction;
using rt::Value;

class ProcedureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.exec("CREATE TABLE calls (loginid VARCHAR(20), job VARCHAR(100));");
        // Records its arguments, so a test sees what a call bound.
        db.sqlca().procedures().add("p_record", {"logid", "job"}, [this](Transaction& tx, const QList<Value>& args) {
            // Stored before the insert, so the arguments can be compared even if the insert fails.
            received = args;
            return ProcedureResult::of(
                tx.execute(u"INSERT INTO calls VALUES (:l, :j)", {{"l", args[0]}, {"j", args[1]}}));
        });
    }

    // Declared before db, so it is destroyed after it: the function registered with db writes here
    // through the captured this.
    QList<Value> received;
    TestDatabase db;
};

struct CallTextCase {
    const char* text;
    Value first;
    Value second;
};

TEST_F(ProcedureTest, ExecuteImmediateDispatchesCallTextWithBoundArguments)
{
    // A doubled quote inside a literal stands for one quote, so the text holding DELETE must
    // arrive as a single argument. An argument left out at the end arrives as null, and a bare
    // word arrives as text. Named arguments are put into declared order: @job = 'b', @logid = 'a'
    // gives "a", "b".
    const std::vector<CallTextCase> cases = {
        {"exec p_record 'admin','销售单数据维护成功!'", "admin", "销售单数据维护成功!"},
        {"EXECUTE p_record 'admin', 'x'", "admin", "x"},
        {"execute dbo.p_record;1 @logid='a', @job='b'", "a", "b"},
        {"execute dbo.p_record;1 @job = 'b', @logid = 'a';", "a", "b"},
        {"exec p_record 'a', @job='b'", "a", "b"},
        {"call p_record('a', 'b')", "a", "b"},
        {"exec P_RECORD 'O''Brien', 'it''s'", "O'Brien", "it's"},
        {"exec p_record 'x''); DELETE FROM calls; --', ''", "x'); DELETE FROM calls; --", ""},
        {"exec p_record 12, -3.50", qint64(12), *rt::Decimal::parse("-3.50")},
        {"exec p_record NULL, bare", Value(), "bare"},
        {"exec p_record 'only'", "only", Value()},
    };
    for (const CallTextCase& c : cases) {
        // Without this, a call that never reached p_record could pass on the arguments of the case
        // before.
        received.clear();
        const SqlStatus status = db.sqlca().executeImmediate(QString::fromUtf8(c.text));
        ASSERT_TRUE(status.ok()) << c.text << ": " << status.sqlErrText.toStdString();
        // Stops here on a wrong count, because the next checks index both elements.
        ASSERT_EQ(received.size(), 2) << c.text;
        EXPECT_EQ(received[0], c.first) << c.text;
        EXPECT_EQ(received[1], c.second) << c.text;
    }
    Value count;
    ASSERT_TRUE(db.sqlca().selectInto(u"SELECT count(*) FROM calls", {}, {&count}).ok());
    // One row per case, 11 here. A quoted DELETE that ran as a statement would make the count fall
    // short.
    EXPECT_EQ(count, Value(qint64(cases.size())));
}

TEST_F(ProcedureTest, RefusesCallsItCannotMake)
{
    struct RefusedCase {
        const char* text;
        int dbCode;
    };
    // Three refusals are told apart: a name that is not registered, arguments that do not fit the
    // declared ones (too many, or an unknown name), and text that cannot be read as a call. A
    // positional argument after a named one belongs to the last group.
    const std::vector<RefusedCase> cases = {
        {"exec p_nowhere 'a'", rt::dbcode::kUnknownProcedure},
        {"exec p_record 'a', 'b', 'c'", rt::dbcode::kProcedureArguments},
        {"exec p_record @who='a'", rt::dbcode::kProcedureArguments},
        {"exec p_record @logid='a', 'b'", rt::dbcode::kBadStatement},
        {"exec p_record 'a' 'b'", rt::dbcode::kBadStatement},
        {"exec p_record :host", rt::dbcode::kBadStatement},
        {"exec p_record ('a'", rt::dbcode::kBadStatement},
        {"exec", rt::dbcode::kBadStatement},
    };
    for (const RefusedCase& c : cases) {
        received.clear();
        const SqlStatus status = db.sqlca().executeImmediate(QString::fromUtf8(c.text));
        EXPECT_EQ(status.sqlCode, SqlStatus::kError) << c.text;
        EXPECT_EQ(status.sqlDbCode, c.dbCode) << c.text << ": " << status.sqlErrText.toStdString();
        // The refusal must come before the procedure runs, not after it.
        EXPECT_TRUE(received.isEmpty()) << c.text;
    }
}

TEST_F(ProcedureTest, AFailingProcedureLeavesNothingOfWhatItWrote)
{
    // The first insert works and the second names a missing table, so the procedure fails with a
    // write already made.
    db.sqlca().procedures().add("p_half", {}, [](Transaction& tx, const QList<Value>&) {
        tx.execute(u"INSERT INTO calls VALUES ('half', 'written')");
        return ProcedureResult::of(tx.execute(u"INSERT INTO nowhere VALUES (1)"));
    });
    // Pending in the same transaction when the procedure is called. It must survive the failure,
    // which shows that only the procedure's own writes are taken back.
    ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO calls VALUES ('before', 'pending')").ok());
    const ProcedureResult result = db.sqlca().call(u"p_half");
    EXPECT_TRUE(result.status.failed());
    EXPECT_TRUE(db.sqlca().status().failed());
    ASSERT_TRUE(db.sqlca().commit().ok());
    // The row 'half' is gone although a commit followed, and 'before' was committed.
    EXPECT_EQ(committedRows(db.path(), "SELECT loginid FROM calls"), QStringList{"before"});
}

TEST_F(ProcedureTest, AProcedureCanHandBackRows)
{
    db.sqlca().procedures().add("p_list", {"rq", "gsdm"}, [](Transaction& tx, const QList<Value>& args) {
        rt::SqlCursor cursor = tx.query(u"SELECT job, :rq AS rq FROM calls WHERE loginid = :gsdm",
                                        {{"rq", args[0]}, {"gsdm", args[1]}});
        rt::ResultSet rows = cursor.fetchAll();
        // Asked after the fetch, since an error can also come up while rows are being stepped
        // through.
        if (cursor.status().failed())
            return ProcedureResult::of(cursor.status());
        return ProcedureResult::withRows(rows);
    });
    db.exec("INSERT INTO calls VALUES ('01', 'one'), ('01', 'two'), ('02', 'three')");
    // The names are given in the opposite order to the declaration, yet args[0] must be rq and
    // args[1] gsdm.
    const ProcedureResult result = db.sqlca().call(u"dbo.p_list", {{"gsdm", "01"}, {"rq", QDate(2014, 4, 1)}});
    ASSERT_TRUE(result.status.ok()) << result.status.sqlErrText.toStdString();
    ASSERT_TRUE(result.rows.has_value());
    ASSERT_EQ(result.rows->rows.size(), 2);
    EXPECT_EQ(result.rows->columns[1].name, "rq");
    EXPECT_EQ(result.rows->rows[1][0], Value("two"));
    // The column is a bare host variable with no declared type, so the bound date comes back as
    // the text it was stored as.
    EXPECT_EQ(result.rows->rows[1][1], Value("2014-04-01 00:00:00"));
    EXPECT_EQ(db.sqlca().sqlNRows(), 2);
}

TEST(SessionProcedures, LoginAndLogoutAreRegisteredAndDoNothing)
{
    TestDatabase db;
    rt::registerSessionProcedures(db.sqlca().procedures());
    EXPECT_TRUE(db.sqlca().call(u"p_senduname", rt::SqlParams::positional({"admin"})).status.ok());
    EXPECT_TRUE(db.sqlca().executeImmediate(u"exec p_logout 'admin'").ok());
    // A different object from db.sqlca(): it knows the procedures without a connection. The lookup
    // disregards case, the owner prefix and the ;1 suffix.
    EXPECT_TRUE(rt::sqlca().procedures().contains(u"p_logout"));
    EXPECT_TRUE(rt::sqlca().procedures().contains(u"dbo.P_SENDUNAME;1"));
    EXPECT_FALSE(rt::sqlca().isConnected());
}

TEST(ProcedureCallText, TellsCallsFromOtherDynamicText)
{
    for (const char* call : {"exec p", " EXECUTE p 'a'", "call p()", "-- note\nexec p"})
        EXPECT_TRUE(rt::ProcedureCallText::looksLikeCall(QString::fromUtf8(call))) << call;
    // The keyword must be a whole word outside quotes, and EXECUTE IMMEDIATE is a statement of its
    // own, not a call of a procedure named IMMEDIATE.
    for (const char* other : {"EXECUTE IMMEDIATE 'x'", "truncate table t", "executes", "", "'exec p'"})
        EXPECT_FALSE(rt::ProcedureCallText::looksLikeCall(QString::fromUtf8(other))) << other;
}

} // namespace

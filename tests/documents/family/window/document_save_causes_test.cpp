// A document save the database refuses names the cause in the system's words, writes
// nothing, and the next save stores the document once the cause is gone. (The other causes'
// words are the database layer's, tested there.)
#include "contract_fixture.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"

#include <QFile>

#include <sqlite3.h>

#include <functional>

namespace {

using test::contract::ContractFixture;
using test::contract::member;

// A second client of the program's database file.
class OtherClient {
public:
    explicit OtherClient(const QString& path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~OtherClient() { sqlite3_close(m_db); }
    int run(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* m_db = nullptr;
};

class DocumentSaveCause : public ContractFixture {};

TEST_F(DocumentSaveCause, TheFailedSaveNamesItsCauseAndTheNextOneStoresAll)
{
    const auto& m = member("w_xsd");
    OtherClient other(rt::sqlca().databasePath());
    const auto onProgram = [](const char* sql) { ASSERT_TRUE(rt::sqlca().executeScript(QString::fromUtf8(sql)).ok()); };
    struct Cause {
        const char* name;
        std::function<void()> make;
        std::function<void()> remove;
        const char* told;
    };
    const Cause causes[] = {
        {"another client holds the write lock past the busy timeout",
         [&] { ASSERT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK); }, [&] { other.run("ROLLBACK"); },
         "数据库正被其他操作员使用,请稍后再保存!"},
        {"a read-only database", [&] { onProgram("PRAGMA query_only = 1"); },
         [&] { onProgram("PRAGMA query_only = 0"); }, "数据库文件只读,不能保存!"},
    };
    for (const Cause& cause : causes) {
        SCOPED_TRACE(cause.name);
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM xjdj; DELETE FROM LOG"));
        const QString stockBefore = stockRows();
        auto& w = openMember(m);
        typeDocument(w, m, {"P1", "Q2"});
        typeInto(*w.dw_3, 1, m.cashColumn, QStringLiteral("30"));
        said();
        cause.make();
        press(w, "cb_3");
        // The cause once, in Chinese, after the failure; no English text in any box.
        EXPECT_EQ(said(), QStringLiteral("数据保存失败!\n") + QString::fromUtf8(cause.told));
        cause.remove();
        EXPECT_EQ(storedCount(), "0/0/0");
        EXPECT_EQ(stockRows(), stockBefore);
        EXPECT_TRUE(w.if_add && w.if_changed && w.if_xjchanged);

        press(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(storedUnder(test::number(w)), stored(m, 2, 1));
        rt::close(&w);
    }
}

} // namespace

// A document save the database refuses names the cause in the system's words, writes
// nothing (not even to the operation log), and the next save stores the document once the
// cause is gone; SQLite's own text goes to the warning channel, never into a box. (The other causes' words are the database
// layer's, tested there.)
#include "contract_fixture.h"

#include "database_file_clients.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"

#include <sqlite3.h>

#include <functional>
#include <optional>

namespace {

using test::FileByte;
using test::OtherClient;
using test::contract::ContractFixture;
using test::contract::member;

constexpr int kLines = 128;

// The program's warnings while it lives.
class WarningsKept {
public:
    WarningsKept() { m_previous = qInstallMessageHandler(&keep); }
    ~WarningsKept()
    {
        qInstallMessageHandler(m_previous);
        kept().clear();
    }
    QString text() const { return kept().join(u'\n'); }

private:
    static QStringList& kept()
    {
        static QStringList texts;
        return texts;
    }
    static void keep(QtMsgType, const QMessageLogContext&, const QString& message) { kept().append(message); }

    QtMessageHandler m_previous = nullptr;
};

class DocumentSaveCause : public ContractFixture {};

TEST_F(DocumentSaveCause, TheFailedSaveNamesItsCauseAndTheNextOneStoresAll)
{
    const auto& m = member("w_xsd");
    OtherClient other(rt::sqlca().databasePath());
    std::optional<FileByte> linesRoot;
    const auto damageLinesRoot = [&] {
        const qint64 page = text(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'ywdjmx'")).toLongLong();
        linesRoot.emplace(rt::sqlca().databasePath(), (page - 1) * text(QStringLiteral("PRAGMA page_size")).toLongLong());
        linesRoot->set(char(0xFF));
    };
    const auto onProgram = [](const char* sql) { ASSERT_TRUE(rt::sqlca().executeScript(QString::fromUtf8(sql)).ok()); };
    struct Cause {
        const char* name;
        std::function<void()> make;
        std::function<void()> remove;
        const char* told;
        const char* sqliteText;   // what SQLite says, which the warning channel carries
    };
    const Cause causes[] = {
        {"another client holds the write lock past the busy timeout",
         [&] { ASSERT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK); }, [&] { other.run("ROLLBACK"); },
         "数据库正被其他操作员使用,请稍后再保存!",
         "database is locked"},
        // The commit waits for the other's read to end, past the timeout.
        {"another client reads in a transaction past the busy timeout",
         [&] { ASSERT_EQ(other.run("BEGIN; SELECT count(*) FROM ywdj"), SQLITE_OK); }, [&] { other.run("COMMIT"); },
         "数据库正被其他操作员使用,请稍后再保存!", "database is locked"},
        {"a read-only database", [&] { onProgram("PRAGMA query_only = 1"); },
         [&] { onProgram("PRAGMA query_only = 0"); }, "数据库文件只读,不能保存!",
         "attempt to write a readonly database"},
        // The file as large as it is, packed, and a document larger than its pages hold.
        {"a full disk",
         [&] {
             ASSERT_EQ(other.run("VACUUM"), SQLITE_OK);
             onProgram(qPrintable(QStringLiteral("PRAGMA max_page_count = ") + text(QStringLiteral("PRAGMA page_count"))));
         },
         [&] { onProgram("PRAGMA max_page_count = 1000000"); }, "磁盘空间不足,不能保存!",
         "database or disk is full"},
        // The lines' table page marked as no page a table has.
        {"a damaged page", damageLinesRoot, [&] { linesRoot->restore(); },
         "数据库文件已损坏,请用备份恢复!", "database disk image is malformed"},
    };
    for (const Cause& cause : causes) {
        SCOPED_TRACE(cause.name);
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM xjdj; DELETE FROM LOG"));
        const QString stockBefore = stockRows();
        auto& w = openMember(m);
        typeDocument(w, m, {"P1", "Q2"});
        // 128 lines: more than a page of the file holds.
        rt::list::ListStore& lines = *w.dw_2->store();
        while (lines.rowCount() < kLines)
            lines.rowsCopy(1, lines.rowCount(), rt::list::Buffer::Primary, lines, 0, rt::list::Buffer::Primary);
        typeCash(w, m, QStringLiteral("30"));
        said();
        cause.make();
        const WarningsKept warnings;
        press(w, "cb_3");
        // The cause once, in Chinese, after the failure; no English text in any box.
        EXPECT_EQ(said(), QStringLiteral("数据保存失败!\n") + QString::fromUtf8(cause.told));
        EXPECT_TRUE(warnings.text().contains(QString::fromUtf8(cause.sqliteText))) << warnings.text().toStdString();
        cause.remove();
        EXPECT_EQ(logged(), "");
        EXPECT_EQ(storedCount(), "0/0/0");
        EXPECT_EQ(stockRows(), stockBefore);
        EXPECT_TRUE(w.if_add && w.if_changed && w.if_xjchanged);

        press(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(storedUnder(test::number(w)), stored(m, kLines, 1));
        rt::close(&w);
    }
}

// Another client holds the file's lock, shorter and longer than a statement waits for it: the
// save reads the partner's name for the summary under its own lock, so it waits and stores a
// summary that names the partner, or it fails for the lock and stores nothing, and the next
// save stores it so; it never stores a summary without the name.
TEST_F(DocumentSaveCause, TheSummaryNamesThePartnerWhileAnotherClientHoldsTheLock)
{
    const auto& m = member("w_ysd");
    const struct {
        int heldMs;
        const char* told;
    } cases[] = {{2000, "数据已保存成功!"}, {6500, "数据保存失败!\n数据库正被其他操作员使用,请稍后再保存!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heldMs);
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM xjdj"));
        auto& w = openMember(m);
        typeDocument(w, m, {"P1"});
        said();
        OtherClient(rt::sqlca().databasePath()).lockDuring(c.heldMs, [&w] { press(w, "cb_3"); });
        EXPECT_EQ(said(), QString::fromUtf8(c.told));
        if (w.if_changed) {
            EXPECT_EQ(storedCount(), "0/0/0");
            press(w, "cb_3");
            EXPECT_EQ(said(), "数据已保存成功!");
        }
        EXPECT_EQ(text(QStringLiteral("SELECT group_concat(zy) FROM ywdj")), "进货: 从[华强电讯]");
        rt::close(&w);
    }
}

} // namespace

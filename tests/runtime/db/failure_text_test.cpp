// What the operator reads of a refused write and of a database file that cannot be opened:
// a value missing or a key taken by the labels of its columns where the caller knows them, a
// file that is no database or is damaged by its cause, never SQLite's English.
#include "test_database.h"

#include "db/failure_cause.h"

#include <QFile>

#include <sqlite3.h>

#include <map>

#include <gtest/gtest.h>

namespace {

using rt::SqlStatus;

rt::ColumnLabels labelsFrom(const std::map<QString, QString>& headings)
{
    return [headings](const QString& table, const QString& column) {
        const auto found = headings.find(table + QLatin1Char('.') + column);
        return found == headings.end() ? QString() : found->second;
    };
}

TEST(FailureText, ARefusedValueOrKeyIsToldByTheLabelsOfItsColumns)
{
    TestDatabase db;
    db.exec(QStringLiteral(
        "CREATE TABLE jldw (jl VARCHAR(2) NOT NULL PRIMARY KEY, jlmc VARCHAR(10));"
        "CREATE TABLE kcpd (spdm VARCHAR(30) NOT NULL, ckdm VARCHAR(2) NOT NULL, sl DECIMAL(15,3), UNIQUE (spdm, ckdm));"
        "CREATE TABLE xh (id INTEGER PRIMARY KEY, sl DECIMAL(15,3) CHECK (sl >= 0));"
        "INSERT INTO jldw VALUES ('01', '台'); INSERT INTO kcpd VALUES ('A', '01', 1); INSERT INTO xh VALUES (1, 0);"));
    const rt::ColumnLabels headings = labelsFrom({{QStringLiteral("jldw.jl"), QStringLiteral("计量代码")},
                                                  {QStringLiteral("kcpd.spdm"), QStringLiteral("商品代码")},
                                                  {QStringLiteral("kcpd.ckdm"), QStringLiteral("仓库代码")},
                                                  {QStringLiteral("xh.id"), QStringLiteral("序号")}});
    const rt::ColumnLabels goodsOnly = labelsFrom({{QStringLiteral("kcpd.spdm"), QStringLiteral("商品代码")}});
    const rt::ColumnLabels none;
    const struct {
        const char* sql;
        const rt::ColumnLabels& labels;
        const char* told;
    } cases[] = {
        {"INSERT INTO jldw (jlmc) VALUES ('部')", headings, "计量代码不能为空!"},
        {"INSERT INTO jldw (jlmc) VALUES ('部')", none, "有必须填写的项目为空,不能保存!"},
        {"INSERT INTO kcpd (ckdm) VALUES ('01')", headings, "商品代码不能为空!"},
        {"INSERT INTO jldw VALUES ('01', '部')", headings, "该计量代码已存在!"},
        {"INSERT INTO jldw VALUES ('01', '部')", none, "该记录已存在,不能重复保存!"},
        {"INSERT INTO kcpd VALUES ('A', '01', 2)", headings, "该商品代码、仓库代码已存在!"},
        // A key named in part would send the operator to the wrong field.
        {"INSERT INTO kcpd VALUES ('A', '01', 2)", goodsOnly, "该记录已存在,不能重复保存!"},
        {"INSERT INTO xh VALUES (1, 0)", headings, "该序号已存在!"},
        {"INSERT INTO xh VALUES (2, -1)", headings, "数据库错误:SQLITE_CONSTRAINT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const SqlStatus refused = db.sqlca().execute(QString::fromUtf8(c.sql));
        ASSERT_TRUE(refused.failed());
        EXPECT_EQ(rt::failureText(refused, c.labels), QString::fromUtf8(c.told));
        // A save that tells its own failure keeps its own words for a refused row.
        EXPECT_EQ(rt::failureCause(refused), QString());
        ASSERT_TRUE(db.sqlca().rollback().ok());
    }
}

// The start-up's box: the cause and, on the next line, the file; the system's own words of a
// failure that has no cause of the file's pass as they are.
TEST(FailureText, AFileThatIsNoDatabaseOrIsDamagedIsToldSoWhenOpened)
{
    TestDatabase db;
    db.exec(QStringLiteral("CREATE TABLE jldw (jl VARCHAR(2) PRIMARY KEY, jlmc VARCHAR(10))"));
    ASSERT_TRUE(db.sqlca().disconnect().ok());
    const QString text = db.folder() + QStringLiteral("/notes.db");
    const QString damaged = db.path();
    {
        QFile notes(text);
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write(QStringLiteral("进货单 0001: 手机 10 台\n").toUtf8().repeated(100));
        // Page 1 keeps the header but its table of the schema is torn.
        QFile database(damaged);
        ASSERT_TRUE(database.open(QIODevice::ReadWrite));
        ASSERT_TRUE(database.seek(100));
        database.write(QByteArray(200, '\xFF'));
    }
    const struct {
        const QString& path;
        const char* cause;
    } cases[] = {
        {text, "该文件不是数据库文件或已损坏,请用备份恢复!"},
        {damaged, "数据库文件已损坏,请用备份恢复!"},
        {db.folder(), "数据库文件无法读写,请检查文件的权限和磁盘!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        rt::Transaction opened;
        const SqlStatus failed = opened.connect(c.path);
        ASSERT_TRUE(failed.failed());
        EXPECT_EQ(rt::openFailureText(failed, c.path), QString::fromUtf8(c.cause) + QLatin1Char('\n') + c.path);
        EXPECT_FALSE(opened.isConnected());
    }
    const SqlStatus foreign = SqlStatus::error(rt::dbcode::kNotConnected, text + QStringLiteral(" 不是本系统的数据库文件"));
    EXPECT_EQ(rt::openFailureText(foreign, text), foreign.sqlErrText);
}

// The line under a box's own first line: the cause in the operator's words for every failure,
// what SQLite found and what this layer found, never a word of SQLite's English.
TEST(FailureText, EveryFailureUnderABoxIsToldByItsCauseInWords)
{
    TestDatabase db;
    db.exec(QStringLiteral(
        "CREATE TABLE jldw (jl VARCHAR(2) NOT NULL PRIMARY KEY, jlmc VARCHAR(10));"
        "CREATE TABLE spxx (spdm VARCHAR(10) PRIMARY KEY, jl VARCHAR(2) REFERENCES jldw (jl), sl DECIMAL(15,3) CHECK (sl >= 0));"
        "CREATE TABLE xjdj (xjdjhm VARCHAR(20) PRIMARY KEY, sh INTEGER);"
        "CREATE TRIGGER xjdj_checked BEFORE UPDATE ON xjdj WHEN old.sh = 1 "
        "BEGIN SELECT RAISE(ABORT, '该单据已审核,不能修改!'); END;"
        "CREATE TRIGGER xjdj_kept BEFORE DELETE ON xjdj BEGIN SELECT RAISE(ABORT, 'xjdj is kept'); END;"
        "INSERT INTO jldw VALUES ('01', '台'); INSERT INTO spxx VALUES ('A', '01', 1);"
        "INSERT INTO xjdj VALUES ('SK001', 1);"));
    const char* const refusedGuard = "该操作被数据库拒绝,请与系统管理员联系!";
    const char* const unknown = "数据库操作失败,请与系统管理员联系!";
    const struct {
        const char* sql;
        const char* told;
    } refused[] = {
        {"INSERT INTO jldw (jlmc) VALUES ('部')", "有必须填写的项目为空,不能保存!"},
        {"INSERT INTO jldw VALUES ('01', '部')", "该记录已存在,不能重复保存!"},
        {"DELETE FROM jldw WHERE jl = '01'", "该数据与其它资料相关联,不能这样修改或删除!"},
        {"UPDATE spxx SET sl = -1", refusedGuard},
        // A guard written for the operator keeps its words; one written for the code does not show.
        {"UPDATE xjdj SET sh = 0", "该单据已审核,不能修改!"},
        {"DELETE FROM xjdj", refusedGuard},
        {"SELECT count(*) FROM qcysk", unknown},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.sql);
        const SqlStatus failed = db.sqlca().execute(QString::fromUtf8(c.sql));
        ASSERT_TRUE(failed.failed());
        EXPECT_EQ(rt::shownCause(failed), QString::fromUtf8(c.told)) << failed.sqlErrText.toStdString();
        ASSERT_TRUE(db.sqlca().rollback().ok());
    }
    const struct {
        int code;
        const char* told;
    } found[] = {
        {SQLITE_BUSY, "数据库正被其他操作员使用,请稍后再试!"},
        {SQLITE_LOCKED_SHAREDCACHE, "数据库正被其他操作员使用,请稍后再试!"},
        {SQLITE_READONLY_DBMOVED, "数据库文件只读,请检查文件的权限!"},
        {SQLITE_READONLY_DIRECTORY, "数据库文件所在的文件夹只读,请检查文件夹的权限!"},
        {SQLITE_FULL, "磁盘空间不足,请清理磁盘后再试!"},
        {SQLITE_IOERR_WRITE, "数据库文件无法读写,请检查文件的权限和磁盘!"},
        {SQLITE_CORRUPT, "数据库文件已损坏,请用备份恢复!"},
        {SQLITE_NOTADB, "该文件不是数据库文件或已损坏,请用备份恢复!"},
        {rt::dbcode::kNotConnected, "未连接数据库,请重新启动本系统!"},
        {rt::dbcode::kMoreThanOneRow, unknown},
        {0, unknown},
    };
    for (const auto& c : found) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(rt::shownCause(SqlStatus::error(c.code, QStringLiteral("disk I/O error"))), QString::fromUtf8(c.told));
    }
    EXPECT_EQ(rt::shownCause(SqlStatus::success()), QString());
    EXPECT_EQ(rt::shownCause(SqlStatus::noRow()), QString());
}

} // namespace

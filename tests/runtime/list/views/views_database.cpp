/*
 * Builds the temporary database and the definition library that the list tests run on. The
 * constructor registers the system functions and the definition folders, then connects, installs
 * the program's schema, and sends the master tables and finally the rows through exec. That order
 * matters, since the rows need their tables. Failures are recorded with gtest, so a step that
 * fails does not keep the constructor from going on to the next.
 */
#include "views_database.h"

#include "db/schema_installer.h"
#include "schema_files.h"

#include "../def/test_functions.h"

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

// The columns the sales lists read, for a schema that does not carry the master tables yet.
const char* const kMasterTables = R"(
CREATE TABLE IF NOT EXISTS spxx (spdm VARCHAR(30) PRIMARY KEY, spmc VARCHAR(50), xh VARCHAR(30), dw VARCHAR(8),
                                 gg VARCHAR(30), zjm VARCHAR(30), orderno VARCHAR(30), yssj1 DECIMAL(15,2));
CREATE TABLE IF NOT EXISTS yhda (orderno VARCHAR(30) PRIMARY KEY, unit VARCHAR(42), address VARCHAR(100),
                                 zjm VARCHAR(30), deputy VARCHAR(20), phone VARCHAR(20), xm VARCHAR(3),
                                 hydm VARCHAR(10), khxz VARCHAR(20));
CREATE TABLE IF NOT EXISTS hydm (hydm VARCHAR(10) PRIMARY KEY, hymc VARCHAR(30));
CREATE TABLE IF NOT EXISTS ckxx (ckdm VARCHAR(2) PRIMARY KEY, ckmc VARCHAR(30), bz VARCHAR(100), gsdm VARCHAR(1));
CREATE TABLE IF NOT EXISTS yhzh (zh VARCHAR(30) PRIMARY KEY, zhmc VARCHAR(50), bz VARCHAR(100));
CREATE TABLE IF NOT EXISTS ywyxx (ywydm VARCHAR(3) PRIMARY KEY, ywymc VARCHAR(10), zb VARCHAR(20),
                                  lxdh VARCHAR(20), bz VARCHAR(100), gsdm VARCHAR(1));
)";

// Master rows use INSERT OR IGNORE, so a row already present under the same key stays as it is;
// the document's rows use a plain INSERT, where a clash is an error. The figures agree with each
// other: ysje is 100 + 100 + 150 over the three lines, which is the header's je of 350. P1 stands
// on two lines with different prices and ckdm, so spdm alone does not identify a line.
const char* const kRows = R"(
INSERT OR IGNORE INTO spxx (spdm, spmc, xh, dw, orderno) VALUES
  ('P1', '诺基亚 N95 手机', 'N95', '台', 'K001'), ('P2', '摩托罗拉 V3', 'V3', '台', 'K001');
INSERT OR IGNORE INTO yhda (orderno, unit, zjm) VALUES ('K001', '华强电子', 'HQDZ'), ('零售', '零售', 'LS');
INSERT OR IGNORE INTO ckxx (ckdm, ckmc) VALUES ('01', '主仓库'), ('02', '门店');
INSERT OR IGNORE INTO ywyxx (ywydm, ywymc) VALUES ('001', '张三'), ('002', '李四');
INSERT INTO ywdj (djhm, rq, orderno, jsr, ckdm, bz, lx, qk, qx, kpqk, je, wb1, wb2, wb3)
  VALUES ('XS001', '2021-03-15 10:30:00', 'K001', '张三', '01', '', 2, '现款销售', '2021-04-15 00:00:00', '收据',
          350, '王先生', '13800000000', '深圳市福田区');
INSERT INTO ywdjmx (djhm, spdm, sl, dj, zk, zkdj, qtje, ysje, yfje, bz, cbdj, lx, ckdm, wb1) VALUES
  ('XS001', 'P1', 1, 100, 1, 100, 0, 100, 100, '', 80, 2, '01', '356789012345671'),
  ('XS001', 'P2', 2, 50, 1, 50, 0, 100, 100, '', 40, 2, '01', '356789012345672'),
  ('XS001', 'P1', 1, 150, 1, 150, 0, 150, 150, '赠品', 80, 2, '02', '356789012345673');
)";

} // namespace

// The library receives the address of m_functions, which the header declares before it, so the
// registry outlives the library. In the same way m_folder is declared before m_transaction, so the
// transaction is destroyed before its directory is removed. Keep that member order.
ViewsDatabase::ViewsDatabase() : m_library(&m_functions)
{
    addSystemFunctions(m_functions);
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/documents/sales/window"));
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/documents/family/cash_part"));   // the receipt form
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/pickers/products/plain"));   // the product drop-down
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/masterdata"), true);   // the warehouse and account drop-downs
    // The navigation tree's definition, which the list tests use as a tree-style sample.
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/app/navigation"));
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/tests/runtime/list/views/data"));
    // The directory is new for each instance, so the file never exists yet and has to be created
    // here.
    const rt::SqlStatus connected =
        m_transaction.connect(m_folder.filePath(QStringLiteral("rozovu.db")), rt::Transaction::OpenMode::CreateIfMissing);
    EXPECT_TRUE(connected.ok()) << connected.sqlErrText.toStdString();
    // Goes before kMasterTables, so that a table the schema carries keeps the schema's columns and
    // CREATE TABLE IF NOT EXISTS passes over it.
    const rt::SqlStatus installed = rt::installSchema(m_transaction, schema::files());
    EXPECT_TRUE(installed.ok()) << installed.sqlErrText.toStdString();
    exec(QString::fromUtf8(kMasterTables));
    exec(QString::fromUtf8(kRows));
}

void ViewsDatabase::exec(const QString& sql)
{
    const rt::SqlStatus ran = m_transaction.executeScript(sql);
    // On failure this returns before the commit, and only from exec; the caller continues with the
    // failure recorded.
    ASSERT_TRUE(ran.ok()) << ran.sqlErrText.toStdString() << " in " << sql.toStdString();
    ASSERT_TRUE(m_transaction.commit().ok()) << m_transaction.sqlErrText().toStdString();
}

} // namespace rt::list::test

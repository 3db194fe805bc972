/*
 * Builds the world the list tests run in: a new SQLite-style database file in a temporary folder,
 * a library that knows where the definitions lie, and helpers to open and read lists. The
 * constructor registers the functions, adds the folders, connects and then runs the script of
 * tables and rows. Lists from open() share the fixture's one transaction, so they see what a test
 * changes through sqlca().
 */
#include "sales_lists.h"

#include "list/store/list_store.h"

#include "../def/test_functions.h"

namespace rt::list::test {
namespace {

// The tests count on these rows. JH001 is the one document with lx 1, which lists of sales must
// leave out, and the dates of the sales do not follow their numbers, so an order by date shows.
// The second line of XS001 names warehouse 09, which ckxx does not have. The product table spxx
// stays empty.
const char* const kTables = R"(
CREATE TABLE ywdj (djhm VARCHAR(30) PRIMARY KEY, rq DATETIME, orderno VARCHAR(30), lx INTEGER,
                   je DECIMAL(15,2), yk DECIMAL(15,2), bz VARCHAR(254));
CREATE TABLE ywdjmx (id INTEGER PRIMARY KEY AUTOINCREMENT, djhm VARCHAR(30), spdm VARCHAR(30), sl DECIMAL(15,3),
                     dj DECIMAL(15,2), zk DECIMAL(15,2), zkdj DECIMAL(15,2), qtje DECIMAL(15,2), ysje DECIMAL(15,2),
                     yfje DECIMAL(15,2), bz VARCHAR(100), cbdj DECIMAL(15,2), lx INTEGER, ckdm VARCHAR(2),
                     wb1 VARCHAR(50));
CREATE TABLE spxx (spdm VARCHAR(30) PRIMARY KEY, spmc VARCHAR(50), xh VARCHAR(30), dw VARCHAR(8),
                   gg VARCHAR(30), zjm VARCHAR(30), orderno VARCHAR(30));
CREATE TABLE yhda (orderno VARCHAR(30) PRIMARY KEY, unit VARCHAR(42), zjm VARCHAR(30));
CREATE TABLE ckxx (ckdm VARCHAR(2) PRIMARY KEY, ckmc VARCHAR(30), bz VARCHAR(100));

INSERT INTO ckxx (ckdm, ckmc) VALUES ('01', '总仓'), ('02', '门店'), ('03', '维修仓');
INSERT INTO yhda (orderno, unit, zjm) VALUES ('K1', '华强电子', 'HQDZ');
INSERT INTO ywdj (djhm, rq, orderno, lx, je, yk) VALUES
  ('XS001', '2021-03-15 00:00:00', 'K1', 2, 100, 0),
  ('XS002', '2021-03-16 00:00:00', 'K1', 2, 200, 50),
  ('XS003', '2021-03-14 00:00:00', 'K1', 2, 300, 0),
  ('JH001', '2021-03-16 00:00:00', 'K1', 1, 500, 0);
INSERT INTO ywdjmx (djhm, spdm, sl, ysje, lx, ckdm, wb1) VALUES
  ('XS001', 'P1', 1, 30, 2, '01', 'S1'), ('XS001', 'P2', 2, 10, 2, '09', 'S2'),
  ('XS002', 'P3', 3, 20, 2, '02', 'S3');
)";

} // namespace

// The library is given the address of the function registry, so the registry has to be declared
// before it in the class. The folder is likewise declared before the transaction: members are
// destroyed in reverse, and the connection goes before the folder is removed.
SalesLists::SalesLists() : m_library(&m_functions)
{
    addSystemFunctions(m_functions);
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/documents/sales/window"));
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/documents/family/cash_part"));   // the receipt form
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/pickers/products/plain"));   // the product drop-down
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/masterdata"), true);   // the warehouse and account drop-downs
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/pickers/documents"));   // the sales document list
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/tests/runtime/list/props/data"));
    // The folder is new and holds no file yet, hence the mode that creates one.
    const rt::SqlStatus connected =
        m_transaction.connect(m_folder.filePath(QStringLiteral("lists.db")), rt::Transaction::OpenMode::CreateIfMissing);
    EXPECT_TRUE(connected.ok()) << connected.sqlErrText.toStdString();
    const rt::SqlStatus ran = m_transaction.executeScript(QString::fromUtf8(kTables));
    EXPECT_TRUE(ran.ok()) << ran.sqlErrText.toStdString();
    // Committed, so that a rollback in a test takes back the test's own changes and not these
    // rows.
    EXPECT_TRUE(m_transaction.commit().ok());
}

// The failure is recorded with the library's message and null is returned, so a caller that goes
// on to use the list should assert on it first.
std::unique_ptr<ListInstance> SalesLists::open(const QString& name)
{
    QString error;
    std::unique_ptr<ListInstance> list = ListInstance::create(m_library, name, &error);
    EXPECT_TRUE(list) << error.toStdString();
    if (list)
        list->setTransaction(&m_transaction);
    return list;
}

// Rows count from 1 to rowCount() inclusive. An empty list gives an empty string.
QString SalesLists::column(const ListInstance& list, QStringView name)
{
    QStringList values;
    for (int row = 1; row <= list.store()->rowCount(); ++row)
        values.append(list.store()->item(row, name).toString());
    return values.join(u',');
}

} // namespace rt::list::test

/*
 * Sets up the database that the list store tests share: a file in a temporary folder with the
 * program's schema, the extra master tables and the definitions from the test data folders. Stores
 * made here work in its one transaction and log their update statements and bound values. exec()
 * commits what it ran, while rows() reads in the same transaction and so also sees what a store
 * has written but not committed.
 */
#include "sales_database.h"

#include "db/schema_installer.h"
#include "schema_files.h"

#include "../def/test_functions.h"

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

// IF NOT EXISTS leaves a table that is already there as it is, with its own columns and rows.
const char* const kMasterTables = R"(
CREATE TABLE IF NOT EXISTS spxx (spdm VARCHAR(30) PRIMARY KEY, spmc VARCHAR(50), xh VARCHAR(30), dw VARCHAR(8),
                   gg VARCHAR(30), zjm VARCHAR(30), orderno VARCHAR(30), yssj1 DECIMAL(15,2));
CREATE TABLE IF NOT EXISTS yhda (orderno VARCHAR(30) PRIMARY KEY, unit VARCHAR(42), address VARCHAR(100), zjm VARCHAR(30),
                   deputy VARCHAR(20), phone VARCHAR(20), xm VARCHAR(3), hydm VARCHAR(10), khxz VARCHAR(20));
CREATE TABLE IF NOT EXISTS hydm (hydm VARCHAR(10) PRIMARY KEY, hymc VARCHAR(30));
CREATE TABLE IF NOT EXISTS ckxx (ckdm VARCHAR(2) PRIMARY KEY, ckmc VARCHAR(30), bz VARCHAR(100), gsdm VARCHAR(1));
CREATE TABLE IF NOT EXISTS yhzh (zh VARCHAR(30) PRIMARY KEY, zhmc VARCHAR(50), bz VARCHAR(100));
CREATE TABLE IF NOT EXISTS ywyxx (ywydm VARCHAR(3) PRIMARY KEY, ywymc VARCHAR(10), zb VARCHAR(20), lxdh VARCHAR(20),
                    bz VARCHAR(100), gsdm VARCHAR(1));
)";

// Values in the order of their placeholders, such as "XS001|NULL|2.00". A null and the text "NULL"
// look the same here.
QString valuesText(const rt::SqlParams& params)
{
    QStringList texts;
    for (const rt::Value& value : params.positions())
        texts.append(value.isNull() ? QStringLiteral("NULL") : value.toString());
    return texts.join(u'|');
}

} // namespace

// The library keeps to the address of m_functions, which the class declares first so that it is
// built before the library and destroyed after it.
SalesDatabase::SalesDatabase() : m_library(&m_functions)
{
    addSystemFunctions(m_functions);
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/documents/sales/window"));
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/documents/family/cash_part"));   // the receipt form
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/pickers/products/plain"));   // the product drop-down
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/masterdata"), true);   // the warehouse and account drop-downs
    m_library.addFolder(QStringLiteral(SOURCE_ROOT "/pickers/documents"));   // the sales document list
    const rt::SqlStatus connected =
        m_transaction.connect(m_folder.filePath(QStringLiteral("rozovu.db")), rt::Transaction::OpenMode::CreateIfMissing);
    // ASSERT macros return from the function and cannot be used in a constructor, so a failure is
    // recorded and the set-up goes on.
    EXPECT_TRUE(connected.ok()) << connected.sqlErrText.toStdString();
    const rt::SqlStatus installed = rt::installSchema(m_transaction, schema::files());
    EXPECT_TRUE(installed.ok()) << installed.sqlErrText.toStdString();
    // Runs after the schema, so that a table found in both keeps the schema's form.
    exec(QString::fromUtf8(kMasterTables));
}

// Gives null, with the test marked as failed, when the definition cannot be made into a store.
std::unique_ptr<ListStore> SalesDatabase::store(const QString& name)
{
    QString error;
    std::unique_ptr<ListStore> store = ListStore::create(m_library, name, &error);
    EXPECT_TRUE(store) << error.toStdString();
    if (!store)
        return store;
    store->setTransaction(&m_transaction);
    // The observer captures this, so the database must outlive its stores. Both lists grow
    // together: entry i of one belongs to entry i of the other.
    store->setStatementObserver([this](const UpdateStatement& statement) {
        m_log.append(statement.sql);
        m_values.append(valuesText(statement.params));
    });
    return store;
}

// A failed assertion leaves this function before the commit, but the calling test runs on.
void SalesDatabase::exec(const QString& sql)
{
    const rt::SqlStatus ran = m_transaction.executeScript(sql);
    ASSERT_TRUE(ran.ok()) << ran.sqlErrText.toStdString() << " in " << sql.toStdString();
    ASSERT_TRUE(m_transaction.commit().ok()) << m_transaction.sqlErrText().toStdString();
}

QStringList SalesDatabase::rows(const QString& sql)
{
    QStringList result;
    rt::SqlCursor cursor = m_transaction.query(sql);
    while (cursor.next()) {
        QStringList columns;
        for (int i = 0; i < cursor.columnCount(); ++i) {
            const rt::Value value = cursor.value(i);
            columns.append(value.isNull() ? QStringLiteral("NULL") : value.toString());
        }
        result.append(columns.join(u'|'));
    }
    // next() ends the loop at the last row and on an error alike, so the status has to be asked
    // afterwards.
    EXPECT_FALSE(cursor.status().failed()) << cursor.status().sqlErrText.toStdString();
    return result;
}

} // namespace rt::list::test

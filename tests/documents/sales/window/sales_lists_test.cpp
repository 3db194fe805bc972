// The sales window's lists over the document tables: what they read of a stored sale, the
// values a new row starts with, and what their update writes.
#include "documents/sales/window/sales_lists.h"

#include "tests/masterdata/support/master_data_fixture.h"

#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/store/query_check.h"

#include <memory>

namespace {

using documents::sales::lineListFor;
using rt::list::ListStore;

// Works on the list stores directly, without a window. A test gets a store by its definition's
// name, bound to the fixture's database, then retrieves, inserts or updates and compares the items
// or the tables. Rows count from 1.
class SalesLists : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        // XS1 has one line with a known product and one whose product GONE is not in spxx. XS2 has
        // a line but no header, which is enough for the update test, as the line lists are read by
        // number alone.
        exec(QStringLiteral(
            "INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机');"
            "INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('01', '001', '智能机');"
            "INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, spxl) VALUES ('P1', '手机一', 'X1', '台', 'zzsys', '01', '001');"
            "INSERT INTO ywdj (djhm, rq, orderno, lx, kpqk, je) VALUES ('XS1', '2014-04-11 00:00:00', '零售', 2, '收据', 300);"
            "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, ysje, lx, ckdm, wb1) VALUES"
            " ('XS1', 'P1', 1, 100, 100, 2, '01', 'SN1'), ('XS1', 'GONE', 2, 100, 200, 2, '01', NULL),"
            " ('XS2', 'P1', 1, 100, 100, 2, '01', NULL);"
            "INSERT INTO xjdj (xjdjhm, djhm, rq, zh, fkje, skje, lx) VALUES ('SK1', 'XS1', '2014-04-11', '现金', 0, 50, 2)"));
    }

    // A name that cannot be created fails the check with the reason and gives back null. The store
    // needs its transaction before it can retrieve or update.
    static std::unique_ptr<ListStore> store(const char* name)
    {
        QString error;
        auto created = ListStore::create(rt::list::programDefinitions(), QString::fromLatin1(name), &error);
        EXPECT_TRUE(created) << error.toStdString();
        if (created)
            created->setTransaction(&rt::sqlca());
        return created;
    }

    // A null or empty value still takes its place in the joined text, so "SN1," means two rows,
    // the second without a value.
    static QString columnOf(const ListStore& rows, const char* column)
    {
        QStringList values;
        for (int row = 1; row <= rows.rowCount(); ++row)
            values.append(rows.item(row, QString::fromLatin1(column)).toString());
        return values.join(u',');
    }
};

TEST_F(SalesLists, QueriesRunOnTheSchema)
{
    // Compares the definitions with the schema itself; nullopt means that nothing was found to
    // differ.
    for (const char* name : {"d_xsd", "d_xsdmx", "d_xsdmx_hs", "d_xssk"}) {
        const auto rows = store(name);
        ASSERT_TRUE(rows);
        EXPECT_EQ(rt::list::checkAgainstDatabase(rows->definition(), rt::sqlca()), std::nullopt) << name;
    }
}

TEST_F(SalesLists, ReadTheStoredSale)
{
    const auto header = store("d_xsd");
    ASSERT_EQ(header->retrieve({QStringLiteral("XS1")}), 1);
    EXPECT_EQ(header->item(1, u"orderno").toString(), "零售");
    EXPECT_EQ(header->item(1, u"je").toDecimal().toString(), "300.00");

    // In entry order; a line whose product is gone still shows, without name or unit.
    for (const char* name : {"d_xsdmx", "d_xsdmx_hs"}) {
        const auto lines = store(name);
        // Both lists must give two rows for XS1. A join that required the product would drop the
        // GONE line and give 1.
        ASSERT_EQ(lines->retrieve({QStringLiteral("XS1")}), 2) << name;
        EXPECT_EQ(columnOf(*lines, "spdm"), "P1,GONE");
        EXPECT_EQ(columnOf(*lines, "spxx_spmc"), "手机一,");
        EXPECT_EQ(columnOf(*lines, "ywdjmx_wb1"), "SN1,");
        // The total is read from the first row but covers both lines, 100 + 200, so the line
        // without a product counts too.
        EXPECT_EQ(lines->item(1, u"compute_3").toDecimal().toString(), "300.00");
    }

    const auto receipt = store("d_xssk");
    ASSERT_EQ(receipt->retrieve({QStringLiteral("XS1")}), 1);
    EXPECT_EQ(receipt->item(1, u"xjdjhm").toString(), "SK1");
    EXPECT_EQ(receipt->item(1, u"rq").toDate(), QDate(2014, 4, 11));
}

TEST_F(SalesLists, NewRowsStartAsASaleDoes)
{
    // insertRow(0) adds the row at the end and returns its number. The values come from the list
    // definitions, as nothing is set before they are read.
    const auto header = store("d_xsd");
    const int row = header->insertRow(0);
    EXPECT_EQ(header->item(row, u"orderno").toString(), "零售");
    EXPECT_EQ(header->item(row, u"lx").toInteger(), 2);
    EXPECT_EQ(header->item(row, u"qk").toString(), "现款销售");
    EXPECT_EQ(header->item(row, u"kpqk").toString(), "收据");
    EXPECT_EQ(header->item(row, u"je").toDecimal().toString(), "0.00");

    const auto plain = store("d_xsdmx");
    const auto taxed = store("d_xsdmx_hs");
    for (ListStore* lines : {plain.get(), taxed.get()}) {
        const int line = lines->insertRow(0);
        EXPECT_EQ(lines->item(line, u"sl").toDecimal().toString(), "1.000");
        EXPECT_EQ(lines->item(line, u"ywdjmx_ckdm").toString(), "01");
        EXPECT_EQ(lines->item(line, u"ywdjmx_lx").toInteger(), 2);
        EXPECT_EQ(lines->item(line, u"zkdj").toDecimal().toString(), "0.00");
    }
    // The column zk has the same name in both lists but starts differently, 1.00 in d_xsdmx and
    // 17.00 in d_xsdmx_hs, so code that handles both must not assume one default.
    EXPECT_EQ(plain->item(1, u"zk").toDecimal().toString(), "1.00");
    EXPECT_EQ(taxed->item(1, u"zk").toDecimal().toString(), "17.00");

    const auto receipt = store("d_xssk");
    const int cash = receipt->insertRow(0);
    EXPECT_EQ(receipt->item(cash, u"lx").toInteger(), 2);
    EXPECT_EQ(receipt->item(cash, u"fkje").toDecimal().toString(), "0.00");
    EXPECT_EQ(receipt->item(cash, u"skje").toDecimal().toString(), "0.00");
}

// Neither total can be typed into, and the line amount is the line entry's, not the operator's.
TEST_F(SalesLists, TotalsAndAmountsAreNotInTheTabOrder)
{
    const auto header = store("d_xsd");
    // columnNumber counts from 1 and the columns container from 0, hence the - 1. A tab order of 0
    // keeps the cursor out of the column.
    EXPECT_EQ(header->definition().columns[header->columnNumber(u"je") - 1].tabOrder, 0);
    EXPECT_EQ(header->definition().columns[header->columnNumber(u"wb9") - 1].tabOrder, 0);
    for (const char* name : {"d_xsdmx", "d_xsdmx_hs"}) {
        const auto lines = store(name);
        EXPECT_EQ(lines->definition().columns[lines->columnNumber(u"ysje") - 1].tabOrder, 0) << name;
    }
}

// A line's update writes ywdjmx only: the model shown beside it stays the product's own.
TEST_F(SalesLists, LineUpdateWritesTheLineAndNotTheProduct)
{
    const auto lines = store("d_xsdmx");
    ASSERT_EQ(lines->retrieve({QStringLiteral("XS2")}), 1);
    // The store accepts the new model, so the check on spxx below shows that it is the update that
    // leaves it out. The change to sl in the same row makes sure the row is written at all.
    EXPECT_EQ(lines->setItem(1, u"spxx_xh", QStringLiteral("changed")), 1);
    EXPECT_EQ(lines->setItem(1, u"sl", rt::Decimal(3)), 1);
    // Only the number and the product are set here. The quantity 1 and the store 01 in the
    // expected "1@01" come from the defaults of a new row.
    const int added = lines->insertRow(0);
    EXPECT_EQ(lines->setItem(added, u"djhm", QStringLiteral("XS2")), 1);
    EXPECT_EQ(lines->setItem(added, u"spdm", QStringLiteral("P1")), 1);
    ASSERT_EQ(lines->update(), 1) << lines->lastError().toStdString();
    ASSERT_TRUE(rt::sqlca().commit().ok());
    lines->resetUpdate();

    EXPECT_EQ(column(QStringLiteral("SELECT xh AS v FROM spxx")), "X1");
    EXPECT_EQ(column(QStringLiteral("SELECT sl || '@' || ckdm AS v FROM ywdjmx WHERE djhm = 'XS2' ORDER BY id")),
              "3@01,1@01");
    // No code here sets id, so a value above 0 means that the key given by the database was
    // brought back into the new row.
    EXPECT_GT(lines->item(added, u"id").toInteger(), 0);
}

// Needs no fixture, since the choice depends on the text alone. The two invoice kinds lead to
// d_xsdmx_hs, the others listed to d_xsdmx, so a kind such as 送货单 gets the plain list.
TEST(SalesLineList, InvoiceKindChoosesTheGrid)
{
    const struct {
        const char* kpqk;
        const char* list;
    } cases[] = {{"普通票", "d_xsdmx_hs"}, {"增值税发票", "d_xsdmx_hs"}, {"收据", "d_xsdmx"},
                 {"送货单", "d_xsdmx"},    {"", "d_xsdmx"}};
    for (const auto& c : cases)
        EXPECT_EQ(lineListFor(QString::fromUtf8(c.kpqk)), QString::fromLatin1(c.list)) << c.kpqk;
}

} // namespace

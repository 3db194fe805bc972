/*
 * Lets two lists share one set of rows and checks what is common and what stays apart. After
 * shareData() the secondary shows the primary's rows in the primary's filter and order, and edits,
 * inserts and deletes pass both ways, while each list keeps its own current row. Sharing ends when
 * it is switched off or the primary is destroyed, and the secondary is then empty.
 */
#include "sales_database.h"

#include "../def/qt_printers.h"

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

class SharedLines : public ::testing::Test {
protected:
    SharedLines()
    {
        // Inserted as P3, P1, P2, so that a sort by spdm visibly changes the order. P2 alone has
        // ckdm 02 and drops out under the filter.
        db.exec(QStringLiteral(
            "INSERT INTO ywdjmx (djhm, spdm, sl, ysje, lx, ckdm, wb1) VALUES"
            " ('XS001', 'P3', 1, 30, 2, '01', 'S1'), ('XS001', 'P1', 2, 10, 2, '01', 'S2'),"
            " ('XS001', 'P2', 3, 20, 2, '02', 'S3');"));
        primary = db.store(QStringLiteral("d_xsdmx"));
        preview = db.store(QStringLiteral("d_xsdmx_hs"));
        primary->retrieve({rt::Value("XS001")});
    }

    static QString products(const ListStore& store)
    {
        QStringList result;
        for (int row = 1; row <= store.rowCount(); ++row)
            result.append(store.item(row, u"spdm").toString());
        return result.join(u',');
    }

    SalesDatabase db;
    std::unique_ptr<ListStore> primary;
    std::unique_ptr<ListStore> preview;
};

TEST_F(SharedLines, TheSecondaryShowsThePrimarysRowsInTheirFilterAndOrder)
{
    primary->setSort(QStringLiteral("spdm A"));
    primary->sort();
    primary->setFilter(QStringLiteral("ywdjmx_ckdm = '01'"));
    primary->filter();
    ASSERT_EQ(primary->shareData(*preview), 1) << primary->lastError().toStdString();
    EXPECT_EQ(products(*preview), "P1,P3");
    // The sum follows the filter: 10 for P1 and 30 for P3, without the 20 of P2.
    EXPECT_EQ(preview->item(1, u"compute_3"), rt::Value(*rt::Decimal::parse("40.00")));
    EXPECT_TRUE(preview->isSharing());

    // A change on either side is the other's.
    EXPECT_EQ(primary->setItem(1, u"bz", rt::Value("seen")), 1);
    EXPECT_EQ(preview->item(1, u"bz"), rt::Value("seen"));
    // Run on the primary, yet P2 comes back in the preview too, in its sorted place.
    primary->setFilter(QString());
    primary->filter();
    EXPECT_EQ(products(*preview), "P1,P2,P3");
}

TEST_F(SharedLines, RowsAppendedInTheSecondaryAppearInThePrimary)
{
    ASSERT_EQ(primary->shareData(*preview), 1);
    int inserted = 0;
    QObject::connect(primary.get(), &ListStore::rowsInserted, [&](int first, int) { inserted = first; });
    // Row 0 means at the end, so the new row is number 4 in both lists.
    const int row = preview->insertRow(0);
    EXPECT_EQ(preview->setItem(row, u"spdm", rt::Value("P4")), 1);
    EXPECT_EQ(primary->rowCount(), 4);
    EXPECT_EQ(inserted, 4);
    EXPECT_EQ(primary->item(4, u"spdm"), rt::Value("P4"));
    // The row holds the secondary's initial values.
    EXPECT_EQ(primary->item(4, u"zk"), rt::Value(*rt::Decimal::parse("17.00")));
    EXPECT_EQ(primary->rowStatus(4), RowStatus::NewModified);
}

TEST_F(SharedLines, SharingEndsWithShareDataOffOrWithThePrimary)
{
    ASSERT_EQ(primary->shareData(*preview), 1);
    ASSERT_EQ(preview->shareDataOff(), 1);
    EXPECT_EQ(preview->rowCount(), 0);
    EXPECT_EQ(primary->rowCount(), 3);
    EXPECT_FALSE(preview->isSharing());
    EXPECT_FALSE(primary->isSharing());

    ASSERT_EQ(primary->shareData(*preview), 1);
    // Destroys the primary while the rows are still shared; the preview must let go of them.
    primary.reset();
    EXPECT_EQ(preview->rowCount(), 0);
    EXPECT_FALSE(preview->isSharing());
}

TEST_F(SharedLines, OnlyListsWithTheSameColumnsShare)
{
    auto header = db.store(QStringLiteral("d_xsd"));
    EXPECT_EQ(primary->shareData(*header), -1);
    EXPECT_TRUE(primary->lastError().contains("differ"));
    EXPECT_EQ(primary->shareData(*primary), -1);
}

TEST_F(SharedLines, EachKeepsItsCurrentRow)
{
    ASSERT_EQ(primary->shareData(*preview), 1);
    primary->setRow(3);
    preview->setRow(2);
    EXPECT_EQ(primary->getRow(), 3);
    EXPECT_EQ(preview->getRow(), 2);
    // Removing row 1 through the preview moves the primary's current row from 3 to 2, so it stays
    // on the same line. The deleted row is counted in the primary.
    preview->deleteRow(1);
    EXPECT_EQ(primary->rowCount(), 2);
    EXPECT_EQ(primary->getRow(), 2);
    EXPECT_EQ(primary->deletedCount(), 1);
}

} // namespace
} // namespace rt::list::test

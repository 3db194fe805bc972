/*
 * Switches an open list from one definition to another and checks what is dropped, what is kept
 * and what works afterwards. Each test brings a list of the SalesLists fixture into some state,
 * calls setDataObject and then reads the list through describe, its store and its drop-down
 * children. Rows, sort and modified properties belong to the old definition and go with it, while
 * the store object and the transaction stay. Drop-downs stay too where both definitions have them,
 * and a switch that fails leaves the list alone.
 */
#include "sales_lists.h"

#include "list/store/list_store.h"

#include "../def/qt_printers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

TEST_F(SalesLists, ADataObjectSwitchStartsOverOnTheOtherDefinition)
{
    const auto list = open(QStringLiteral("d_xsdmx"));
    ASSERT_TRUE(list);
    ListStore* store = list->store();
    ASSERT_EQ(list->retrieve({rt::Value("XS001")}), 2);
    // The picture, the read-only setting and the sort are there to be lost: the checks after the
    // switch look for each of them.
    ASSERT_EQ(list->modify(QStringLiteral("create bitmap(band=foreground filename=\"ORDERUP.BMP\" x=\"500\" y=\"24\" "
                                          "height=\"33\" width=\"51\" name=p_spdm) DataWindow.ReadOnly=yes")),
              QString());
    ASSERT_EQ(store->setSort(QStringLiteral("spdm D")), 1);
    // "!" says that this definition has no such object; the other one has, so the same question
    // tells later which of the two is in use.
    EXPECT_EQ(list->describe(QStringLiteral("zk_t.text")), "!");
    // Made after the preparations, so that it counts the switch alone.
    QSignalSpy switched(list.get(), &ListInstance::dataObjectChanged);

    ASSERT_EQ(list->setDataObject(QStringLiteral("d_xsdmx_hs")), 1) << list->lastError().toStdString();
    EXPECT_EQ(switched.count(), 1);
    EXPECT_EQ(list->dataObject(), "d_xsdmx_hs");
    EXPECT_EQ(list->store(), store);     // the views keep their store
    EXPECT_EQ(store->rowCount(), 0);
    EXPECT_EQ(list->describe(QStringLiteral("p_spdm.type")), "!");
    EXPECT_EQ(list->describe(QStringLiteral("DataWindow.ReadOnly")), "no");
    // "?" stands for a sort that is not set.
    EXPECT_EQ(list->describe(QStringLiteral("datawindow.table.sort")), "?");
    EXPECT_EQ(list->describe(QStringLiteral("zk_t.text")), "税率");
    // No transaction is set again here: the one bound by open() still serves after the switch.
    ASSERT_EQ(list->retrieve({rt::Value("XS002")}), 1) << list->lastError().toStdString();
    EXPECT_EQ(store->item(1, u"spdm"), rt::Value("P3"));
}

// The name is looked up before anything is given up, so the two rows and the old name are still
// there after the -1.
TEST_F(SalesLists, ADataObjectThatDoesNotLoadLeavesTheListAsItWas)
{
    const auto list = open(QStringLiteral("d_xsdmx"));
    ASSERT_EQ(list->retrieve({rt::Value("XS001")}), 2);
    EXPECT_EQ(list->setDataObject(QStringLiteral("d_nosuch")), -1);
    EXPECT_TRUE(list->lastError().contains("d_nosuch")) << list->lastError().toStdString();
    EXPECT_EQ(list->dataObject(), "d_xsdmx");
    EXPECT_EQ(list->store()->rowCount(), 2);
}

// The plain and the tax-inclusive lines share their drop-downs: a switch keeps those lists
// as they are, rows typed into them included, instead of reading them again.
TEST_F(SalesLists, ASwitchKeepsTheDropDownsThatTheOtherDefinitionSharesWithTheirRows)
{
    const auto list = open(QStringLiteral("d_xsdmx"));
    ListInstance* warehouses = list->child(QStringLiteral("ywdjmx_ckdm"));
    ASSERT_TRUE(warehouses);
    // Row 0 puts the new row at the end, as the order 01,02,03,09 shows further down.
    const int typed = warehouses->store()->insertRow(0);
    EXPECT_EQ(warehouses->store()->setItem(typed, u"ckdm", rt::Value("09")), 1);
    EXPECT_EQ(warehouses->store()->setItem(typed, u"ckmc", rt::Value("新仓")), 1);

    ASSERT_EQ(list->setDataObject(QStringLiteral("d_xsdmx_hs")), 1);
    // Binding the transaction once more must not read the kept list again, since the typed row is
    // not in the table and would be lost.
    list->setTransaction(&sqlca());
    EXPECT_EQ(list->child(QStringLiteral("ywdjmx_ckdm")), warehouses);
    EXPECT_EQ(column(*warehouses, u"ckdm"), "01,02,03,09");
    ASSERT_EQ(list->retrieve({rt::Value("XS001")}), 2);
    // The second line of XS001 has warehouse 09, which the table ckxx lacks, so its name can come
    // from the typed row only.
    EXPECT_EQ(list->describe(QStringLiteral("Evaluate('LookUpDisplay(ywdjmx_ckdm)', 2)")), "新仓");
    // The cells still follow what the kept list holds.
    EXPECT_EQ(warehouses->store()->setItem(typed, u"ckmc", rt::Value("九号仓")), 1);
    EXPECT_EQ(list->describe(QStringLiteral("Evaluate('LookUpDisplay(ywdjmx_ckdm)', 2)")), "九号仓");

    // A definition without that column drops it; coming back reads a new one.
    ASSERT_EQ(list->setDataObject(QStringLiteral("d_ck")), 1);
    // Passing through d_ck is what ends the old child; the pointer `warehouses` must not be used
    // from here on.
    ASSERT_EQ(list->setDataObject(QStringLiteral("d_xsdmx")), 1);
    list->setTransaction(&sqlca());
    EXPECT_EQ(column(*list->child(QStringLiteral("ywdjmx_ckdm")), u"ckdm"), "01,02,03");
}

TEST_F(SalesLists, ADataObjectOfOtherColumnsRebindsItsDropDownsAndRetrieves)
{
    const auto list = open(QStringLiteral("d_ck"));
    ASSERT_EQ(list->retrieve(), 3);
    // A list without the column has no child for it, and the answer is null.
    EXPECT_EQ(list->child(QStringLiteral("ywdjmx_ckdm")), nullptr);
    ASSERT_EQ(list->setDataObject(QStringLiteral("d_xsdmx")), 1);
    EXPECT_EQ(list->describe(QStringLiteral("DataWindow.Column.Count")), "18");
    ASSERT_EQ(list->retrieve({rt::Value("XS001")}), 2);
    // The drop-down came in with the switch and has to be filled for code 01 to show its name.
    EXPECT_EQ(list->describe(QStringLiteral("Evaluate('LookUpDisplay(ywdjmx_ckdm)', 1)")), "总仓");
    ASSERT_EQ(list->setDataObject(QStringLiteral("d_ck")), 1);
    EXPECT_EQ(list->retrieve(), 3);
    EXPECT_EQ(column(*list, u"ckmc"), "总仓,门店,维修仓");
}

} // namespace
} // namespace rt::list::test

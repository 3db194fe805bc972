/*
 * Exercises the lists that belong to another list: the drop-down list behind a column and the
 * report nested in a composite. A drop-down child is filled when its parent is bound and supplies
 * the display text for the parent's codes, while the tests bind and retrieve a nested report
 * themselves with arguments taken from a parent row. Both kinds are reached through child() and
 * then behave as full lists with a store of their own.
 */
#include "sales_lists.h"

#include "list/store/list_store.h"

#include "../def/qt_printers.h"

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

// Builds a describe request such as Evaluate('LookUpDisplay(ywdjmx_ckdm)', 2), so the display text
// is obtained through the list's own expression evaluation.
QString shown(const ListInstance& list, const QString& column, int row)
{
    return list.describe("Evaluate('LookUpDisplay(" + column + ")', " + QString::number(row) + ")");
}

TEST_F(SalesLists, ADropDownChildIsRetrievedWhenItsListIsBound)
{
    const auto lines = open(QStringLiteral("d_xsdmx"));
    ASSERT_TRUE(lines);
    ListInstance* warehouses = lines->child(QStringLiteral("ywdjmx_ckdm"));
    ASSERT_TRUE(warehouses) << lines->lastError().toStdString();
    EXPECT_EQ(warehouses->dataObject(), "d_ck");
    EXPECT_EQ(warehouses->store()->transaction(), &sqlca());
    EXPECT_EQ(column(*warehouses, u"ckdm"), "01,02,03");
    // The name is matched without regard to case, and a repeated call returns the same instance,
    // not a new child.
    EXPECT_EQ(lines->child(QStringLiteral("YWDJMX_CKDM")), warehouses);
    EXPECT_EQ(warehouses->describe(QStringLiteral("ckdm.ColType")), "char(2)");
}

TEST_F(SalesLists, ACellOfADropDownShowsTheChildsDisplayAndAnUnknownCodeBare)
{
    const auto lines = open(QStringLiteral("d_xsdmx"));
    ASSERT_EQ(lines->retrieve({rt::Value("XS001")}), 2) << lines->lastError().toStdString();
    EXPECT_EQ(shown(*lines, "ywdjmx_ckdm", 1), "总仓");
    // Code 09 is not among the child's rows 01, 02 and 03, so the cell shows the code itself.
    EXPECT_EQ(shown(*lines, "ywdjmx_ckdm", 2), "09");
}

TEST_F(SalesLists, TheChildIsAListOfItsOwnThatFiltersSortsAndTakesRows)
{
    const auto lines = open(QStringLiteral("d_xsdmx"));
    ASSERT_EQ(lines->retrieve({rt::Value("XS001")}), 2);
    ListStore& warehouses = *lines->child(QStringLiteral("ywdjmx_ckdm"))->store();
    // setFilter and setSort only take the criteria; filter() and sort() apply them. Code 02 is
    // then filtered out and the rest run 03, 01.
    ASSERT_EQ(warehouses.setFilter(QStringLiteral("ckdm <> '02'")), 1);
    ASSERT_EQ(warehouses.filter(), 1);
    ASSERT_EQ(warehouses.setSort(QStringLiteral("ckdm D")), 1);
    ASSERT_EQ(warehouses.sort(), 1);
    EXPECT_EQ(column(*lines->child(QStringLiteral("ywdjmx_ckdm")), u"ckdm"), "03,01");
    const int row = warehouses.insertRow(0);
    EXPECT_EQ(warehouses.setItem(row, u"ckdm", rt::Value("09")), 1);
    EXPECT_EQ(warehouses.setItem(row, u"ckmc", rt::Value("新仓")), 1);
    // Two rows passed the filter and one was inserted, which makes 3; the filtered-out row is not
    // counted.
    EXPECT_EQ(warehouses.rowCount(), 3);
    // The parent shows what the child now holds, filtered rows included.
    EXPECT_EQ(shown(*lines, "ywdjmx_ckdm", 2), "新仓");
    EXPECT_EQ(lines->store()->setItem(1, u"ywdjmx_ckdm", rt::Value("02")), 1);
    // Code 02 is filtered out of the child, yet its display text is still found.
    EXPECT_EQ(shown(*lines, "ywdjmx_ckdm", 1), "门店");
    // Retrieving replaces the rows: the database gives three, the filter drops 02, and the
    // inserted 09 is gone, so the parent shows the bare code again.
    EXPECT_EQ(warehouses.retrieve(), 2);   // its filter stays
    EXPECT_EQ(shown(*lines, "ywdjmx_ckdm", 2), "09");
}

TEST_F(SalesLists, AChildFilledBeforeTheBindKeepsItsRows)
{
    QString error;
    const auto lines = ListInstance::create(library(), QStringLiteral("d_xsdmx"), &error);
    ASSERT_TRUE(lines) << error.toStdString();
    // The child is available before any transaction is set, which lets a caller fill it by hand
    // first.
    ListInstance* warehouses = lines->child(QStringLiteral("ywdjmx_ckdm"));
    ASSERT_TRUE(warehouses);
    const int row = warehouses->store()->insertRow(0);
    EXPECT_EQ(warehouses->store()->setItem(row, u"ckdm", rt::Value("01")), 1);
    lines->setTransaction(&sqlca());
    // Binding passes the transaction on but does not retrieve over existing rows; a retrieve would
    // have given 01,02,03.
    EXPECT_EQ(column(*warehouses, u"ckdm"), "01");
    EXPECT_EQ(warehouses->store()->transaction(), &sqlca());
}

TEST_F(SalesLists, AColumnWithoutDropDownHasNoChild)
{
    const auto lines = open(QStringLiteral("d_xsdmx"));
    EXPECT_EQ(lines->child(QStringLiteral("bz")), nullptr);
    // The error text names the column asked for, so a null child can be traced to its cause.
    EXPECT_TRUE(lines->lastError().contains("bz")) << lines->lastError().toStdString();
    EXPECT_EQ(lines->child(QStringLiteral("nosuch")), nullptr);
}

TEST_F(SalesLists, ANestedReportIsBoundAndRetrievedWithItsParentRowsArguments)
{
    const auto statement = open(QStringLiteral("d_props_statement"));
    ASSERT_TRUE(statement);
    // Several properties in one describe are answered in the order asked, one per line.
    EXPECT_EQ(statement->describe(QStringLiteral("dw_1.type dw_1.dataobject dw_1.band")), "report\nd_props_lines\ndetail");
    ListInstance* lines = statement->child(QStringLiteral("dw_1"));
    ASSERT_TRUE(lines) << statement->lastError().toStdString();
    EXPECT_EQ(lines->dataObject(), "d_props_lines");
    lines->setTransaction(&sqlca());
    // The arguments are worked out from the given row of the parent, so row 2 yields XS002. They
    // are optional: an unknown report name gives no value, as checked below.
    const std::optional<QList<rt::Value>> second = statement->reportArguments(QStringLiteral("dw_1"), 2);
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, QList<rt::Value>{rt::Value("XS002")});
    ASSERT_EQ(lines->retrieve(*second), 1) << lines->lastError().toStdString();
    EXPECT_EQ(column(*lines, u"spdm"), "P3");
    // The same child serves each parent row in turn. This retrieve replaces the P3 of row 2 with
    // P1 and P2, so rows must be read before moving on.
    ASSERT_EQ(lines->retrieve(*statement->reportArguments(QStringLiteral("dw_1"), 1)), 2);
    EXPECT_EQ(column(*lines, u"spdm"), "P1,P2");
    EXPECT_EQ(statement->child(QStringLiteral("dw_1")), lines);
    EXPECT_EQ(statement->child(QStringLiteral("dw_9")), nullptr);
    EXPECT_FALSE(statement->reportArguments(QStringLiteral("dw_9"), 1));
    // The composite's own texts stay the composite's.
    EXPECT_EQ(statement->modify(QStringLiteral("t_1.text='华强电子 对帐单'")), QString());
    // The "!" is the answer for an object the list does not have: the text changed on the
    // composite is not visible through the nested report.
    EXPECT_EQ(lines->describe(QStringLiteral("t_1.text")), "!");
}

} // namespace
} // namespace rt::list::test

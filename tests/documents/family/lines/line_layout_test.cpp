/*
 * Checks that switchLineLayout exchanges the definition behind a list while its unsaved work
 * survives. Three stored lines are retrieved, then changed, deleted and added to, and the layout
 * is switched to another one and back. Row states, original values, the delete buffer and the
 * current cell are compared after the first switch, and the saved table after the second. The last
 * test covers the calls that must change nothing: 0 for the layout already shown, -1 for an
 * unknown one.
 */
#include "documents/family/lines/line_layout.h"

#include "masterdata_test.h"

#include "db/sqlca.h"
#include "list/def/definition_library.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace {

using rt::list::Buffer;
using rt::list::RowStatus;

class LineLayoutTest : public masterdata::test::MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        library.addFolder(QStringLiteral(SOURCE_ROOT "/tests/documents/family/lines/definitions"));
        // Only C has a qtje other than 0, so the final query can tell whether that column came
        // through both switches.
        exec(QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, qtje, zk, lx, ckdm) VALUES "
                            "('XS1', 'A', 1, 10, 0, 1, 2, '01'), ('XS1', 'B', 2, 20, 0, 1, 2, '01'), "
                            "('XS1', 'C', 3, 30, 5, 1, 2, '01')"));
        ASSERT_EQ(lines.setDataObject(library, QStringLiteral("t_lines_plain")), 1);
        lines.setTransaction(&rt::sqlca());
        ASSERT_EQ(lines.store()->retrieve({QStringLiteral("XS1")}), 3);
    }

    rt::list::ListStore& store() { return *lines.store(); }

    rt::list::DefinitionLibrary library;
    // Declared after the library, so the list is destroyed before the definitions it was set up
    // from.
    rt::list::ListControl lines{QStringLiteral("dw_2"), {}};
};

TEST_F(LineLayoutTest, TheRowsKeepTheirValuesStatesAndDeletionsAndTheSaveWritesThem)
{
    EXPECT_EQ(store().setItem(1, u"sl", rt::Value(*rt::Decimal::parse("4"))), 1);
    // Removes B, so C moves up to row 2 and the line added next becomes row 3.
    store().deleteRow(2);
    const int added = store().insertRow(0);
    EXPECT_EQ(store().setItem(added, u"spdm", rt::Value(QStringLiteral("D"))), 1);
    EXPECT_EQ(store().setItem(added, u"djhm", rt::Value(QStringLiteral("XS1"))), 1);
    store().insertRow(0);  // an empty line nobody touched
    // Puts the current cell somewhere other than row 1, so a switch that merely reset it would be
    // noticed.
    EXPECT_EQ(lines.setRow(2), 1);
    EXPECT_EQ(lines.setColumn(u"sl"), 1);

    ASSERT_EQ(documents::switchLineLayout(lines, library, QStringLiteral("t_lines_tax")), 1);

    EXPECT_EQ(lines.dataObject(), QStringLiteral("t_lines_tax"));
    ASSERT_EQ(store().rowCount(), 4);
    EXPECT_EQ(store().deletedCount(), 1);
    // The four rows carry four different states: A edited, C untouched, D new with values, the
    // last one new and empty. A plain copy of the values would lose these, and with them what the
    // save has to do for each row.
    EXPECT_EQ(store().rowStatus(1), RowStatus::DataModified);
    EXPECT_EQ(store().rowStatus(2), RowStatus::NotModified);
    EXPECT_EQ(store().rowStatus(3), RowStatus::NewModified);
    EXPECT_EQ(store().rowStatus(4), RowStatus::New);
    EXPECT_EQ(store().item(1, u"sl").toString(), QStringLiteral("4.000"));
    // The last argument asks for the value as retrieved: A still knows 1.000 beside its edited
    // 4.000.
    EXPECT_EQ(store().item(1, u"sl", Buffer::Primary, true).toString(), QStringLiteral("1.000"));
    EXPECT_EQ(store().item(2, u"spdm").toString(), QStringLiteral("C"));
    EXPECT_EQ(store().item(2, u"zkdj").toString(), QStringLiteral("30.00"));
    EXPECT_EQ(store().item(3, u"spdm").toString(), QStringLiteral("D"));
    EXPECT_EQ(store().item(3, u"zk").toString(), QStringLiteral("17.00"));  // a column the old layout lacked
    // B waits in the delete buffer; if the switch dropped it, the save would leave its row in the
    // table.
    EXPECT_EQ(store().item(1, u"spdm", Buffer::Delete).toString(), QStringLiteral("B"));
    EXPECT_EQ(lines.getRow(), 2);
    EXPECT_EQ(lines.getColumnName(), QStringLiteral("sl"));

    // Back again: the same rows once more, and the save writes exactly what was entered.
    ASSERT_EQ(documents::switchLineLayout(lines, library, QStringLiteral("t_lines_plain")), 1);
    ASSERT_EQ(store().update(), 1);
    ASSERT_TRUE(rt::sqlca().commit().ok());
    // A has its new quantity 4, B is gone, C keeps its qtje of 5, and D is inserted with the
    // quantity 1 that nobody typed. The untouched fourth line is not written.
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(line, ',') FROM (SELECT spdm || ':' || CAST(sl AS INTEGER) || ':' "
                                  "|| CAST(qtje AS INTEGER) AS line FROM ywdjmx ORDER BY spdm)")),
              QStringLiteral("A:4:0,C:3:5,D:1:0"));
}

TEST_F(LineLayoutTest, TheShownLayoutOrAnUnknownOneLeavesTheRowsAlone)
{
    // An unsaved edit comes first, so a needless reload or a half-done switch would show as a lost
    // 7 or a changed row state.
    EXPECT_EQ(store().setItem(1, u"sl", rt::Value(*rt::Decimal::parse("7"))), 1);
    EXPECT_EQ(documents::switchLineLayout(lines, library, QStringLiteral("t_lines_plain")), 0);
    QString error;
    EXPECT_EQ(documents::switchLineLayout(lines, library, QStringLiteral("t_no_such_layout"), &error), -1);
    // The reason for the -1 comes back through the optional last argument.
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(lines.dataObject(), QStringLiteral("t_lines_plain"));
    EXPECT_EQ(store().rowCount(), 3);
    EXPECT_EQ(store().rowStatus(1), RowStatus::DataModified);
    EXPECT_EQ(store().item(1, u"sl").toString(), QStringLiteral("7.000"));
}

} // namespace

/*
 * Runs criteria searches against a real SQLite file in a temporary folder and checks the rows a
 * list control ends up with. A test hands search() a map of field states; criteriaQuery turns it
 * and kTable into a condition, and runCriteriaSearch fills the list with it. The fixture connects
 * the shared transaction from rt::sqlca() and its destructor disconnects it, so the database of
 * one test does not reach the next.
 */
#include "queries/criteria/criteria_search.h"
#include "queries/criteria/criteria_table.h"

#include "common/windows/register_common_windows.h"

#include "db/sqlca.h"
#include "list/def/definition_library.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/open_windows.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace queries {
namespace {

// Built on the first call and left undeleted, so lists can refer to its definitions until the
// process ends.
rt::list::DefinitionLibrary& testLists()
{
    static rt::list::DefinitionLibrary* library = [] {
        auto* created = new rt::list::DefinitionLibrary;
        created->addFolder(QStringLiteral(SOURCE_ROOT "/tests/queries/criteria/data"));
        return created;
    }();
    return *library;
}

// Rows 1 and 5 lie a day outside January 2010, rows 2 and 4 on its first and last day. Row 6 fits
// the dates and the name 'abc' but has lx 44, so it shows up if the list's own where is lost.
const char* const kRows = R"(
CREATE TABLE line (id INTEGER PRIMARY KEY, rq DATETIME, spmc VARCHAR(50), sl DECIMAL(15,3), lx INTEGER);
INSERT INTO line VALUES
  (1, '2009-12-31 00:00:00', 'abc', 1, 11),
  (2, '2010-01-01 00:00:00', 'abc', 2, 11),
  (3, '2010-01-15 00:00:00', 'xabcx', 4, 11),
  (4, '2010-01-31 00:00:00', 'O''Neil', 8, 11),
  (5, '2010-02-01 00:00:00', 'abc', 16, 11),
  (6, '2010-01-15 00:00:00', 'abc', 32, 44);
)";

// The table line lacks the column named in the last entry, so filling sle_2 gets the statement
// refused.
const CriteriaTable kTable = {
    {"em_1", emptyOrZeroDate, "rq >= ?", dateValue},
    {"em_2", emptyOrZeroDate, "rq <= ?", dateValue},
    {"sle_1", blank, "spmc like ?", containing},
    {"sle_2", blank, "no_such_column = ?", textValue},
};

class CriteriaSearch : public ::testing::Test {
protected:
    CriteriaSearch()
    {
        common::registerCommonWindows(rt::windowClasses());
        EXPECT_TRUE(rt::sqlca()
                        .connect(folder.filePath(QStringLiteral("rozovu.db")), rt::Transaction::OpenMode::CreateIfMissing)
                        .ok());
        EXPECT_TRUE(rt::sqlca().executeScript(QString::fromUtf8(kRows)).ok());
        list.setDataObject(testLists(), QStringLiteral("d_criteria_lines"));
        list.setTransaction(&rt::sqlca());
        ui.dialogs.acknowledgeOkMessages();
    }
    ~CriteriaSearch() override { rt::sqlca().disconnect(); }

    int search(const QMap<QString, FieldState>& fields)
    {
        const FieldReader reader = [fields](const QString& name) { return fields.value(name); };
        return runCriteriaSearch(list, criteriaQuery(kTable, reader));
    }
    QString column(const char* name) const
    {
        QStringList texts;
        for (int row = 1; row <= list.store()->rowCount(); ++row)
            texts << list.store()->item(row, QString::fromLatin1(name)).toString();
        return texts.join(u',');
    }

    // The destructor body runs before members are destroyed, so the database is disconnected
    // before this folder removes its files.
    QTemporaryDir folder;
    rt::testing::UiTestScope ui;
    rt::list::ListControl list{QStringLiteral("dw_cx_qd"), {0, 0, 2000, 1000}};
};

const FieldState kStart{QStringLiteral("2010-01-01"), QDate(2010, 1, 1)};
const FieldState kEnd{QStringLiteral("2010-01-31"), QDate(2010, 1, 31)};

TEST_F(CriteriaSearch, ConditionJoinsTheListsOwnWhereAndNeverPilesUp)
{
    EXPECT_EQ(search({}), 5);
    // January leaves rows 2, 3 and 4, and the name keeps 'abc' and 'xabcx' of those.
    EXPECT_EQ(search({{"em_1", kStart}, {"em_2", kEnd}, {"sle_1", FieldState{"abc", QDate()}}}), 2);
    EXPECT_EQ(column("id"), QStringLiteral("2,3"));
    // No row would be left here if the 'abc' of the search before were still joined on.
    EXPECT_EQ(search({{"sle_1", FieldState{"O'Neil", QDate()}}}), 1);
    EXPECT_EQ(column("id"), QStringLiteral("4"));
    EXPECT_FALSE(list.instance()->sqlSelect().contains(QStringLiteral("spmc like")));
    EXPECT_TRUE(ui.dialogs.messageTexts().isEmpty());
}

TEST_F(CriteriaSearch, GroupedListTakesTheConditionBeforeItsGroupBy)
{
    list.setDataObject(testLists(), QStringLiteral("d_criteria_lines_grouped"));
    // The January groups hold 8, 2 and 4. A lost date condition would add rows 1 and 5 to 'abc'
    // and make it 19.
    EXPECT_EQ(search({{"em_1", kStart}, {"em_2", kEnd}}), 3);
    EXPECT_EQ(column("spmc"), QStringLiteral("O'Neil,abc,xabcx"));
    EXPECT_EQ(column("sl"), QStringLiteral("8.000,2.000,4.000"));
}

TEST_F(CriteriaSearch, RefusedStatementIsReportedLeavesTheListEmptyAndClosesTheNotice)
{
    EXPECT_EQ(search({}), 5);
    EXPECT_EQ(search({{"sle_2", FieldState{"x", QDate()}}}), -1);
    EXPECT_EQ(list.store()->rowCount(), 0);
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages().front().title, QStringLiteral("数据库错误"));
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_message")), nullptr);
    // Rows 1 to 4 come back, so the refusal does not spoil the next search.
    EXPECT_EQ(search({{"em_2", kEnd}}), 4);
}

} // namespace
} // namespace queries

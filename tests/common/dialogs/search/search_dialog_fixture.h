/*
 * Gives each test a fresh database file in its own temporary folder, with the windows registered
 * and w_comm_search open. The constructor registers, connects, fills and opens in that order, and
 * the destructor undoes it from the other end.
 */
#pragma once

#include "common/dialogs/search/register_search_windows.h"
#include "common/dialogs/search/w_comm_search.h"
#include "common/windows/register_common_windows.h"

#include "db/sqlca.h"
#include "ui/open_windows.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test {

// The search-condition dialog opened by its class name over a database of five documents, each
// test's own.
class SearchDialogFixture : public ::testing::Test {
protected:
    SearchDialogFixture()
    {
        common::registerSearchWindows(rt::windowClasses());
        common::registerCommonWindows(rt::windowClasses());
        const rt::SqlStatus connected = rt::sqlca().connect(folder.filePath(QStringLiteral("rozovu.db")),
                                                            rt::Transaction::OpenMode::CreateIfMissing);
        EXPECT_TRUE(connected.ok()) << connected.sqlErrText.toStdString();
        EXPECT_TRUE(rt::sqlca().executeScript(QString::fromUtf8(kDocuments)).ok());
        EXPECT_TRUE(rt::sqlca().commit().ok());
        EXPECT_EQ(rt::open(QStringLiteral("w_comm_search")), 1);
        dialog = rt::findWindow<common::w_comm_search>(QStringLiteral("w_comm_search"));
    }
    ~SearchDialogFixture() override
    {
        // Windows close while the connection still stands. The folder is a member, so it goes
        // after this body, when the database file is no longer connected.
        rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
        rt::sqlca().disconnect();
    }

    // The rows are picked so that conditions part them: A1 matches XS1, XS2 and XS4, and an amount
    // over 100 then leaves XS1 and XS4. The doubled quote is SQL for the single one in O'Neil.
    static constexpr const char* kDocuments = R"(
CREATE TABLE ywdj (djhm VARCHAR(30) PRIMARY KEY, rq DATETIME, orderno VARCHAR(30), je DECIMAL(15,2));
INSERT INTO ywdj VALUES
  ('XS1', '2014-03-01 09:00:00', 'A1商行', 150),
  ('XS2', '2014-03-02 10:00:00', 'A1批发', 50),
  ('XS3', '2014-04-01 18:30:00', 'B2', 10),
  ('XS4', '2014-06-01 08:00:00', 'A1零售', 500),
  ('XS5', '2014-01-01 08:00:00', 'O''Neil', 0);
)";

    QTemporaryDir folder;
    rt::testing::UiTestScope ui;
    common::w_comm_search* dialog = nullptr;
};

} // namespace test

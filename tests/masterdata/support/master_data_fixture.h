#pragma once

#include "common/globals/app_globals.h"
#include "common/log/register_system_procedures.h"

#include "schema_files.h"

#include "db/schema_installer.h"
#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/testing/window_test_support.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "value/manual_clock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test {

// A fresh database with the program's schema, an operator with the modify right, and the
// windows the test registers; every window is closed and the database let go afterwards.
class MasterDataFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        common::globals() = {};
        common::globals().uname = QStringLiteral("管理员");
        common::globals().uxgqx = QStringLiteral("1");
        rt::Transaction& sqlca = rt::sqlca();
        ASSERT_TRUE(sqlca.connect(folder.filePath(QStringLiteral("rozovu.db")), rt::Transaction::OpenMode::CreateIfMissing).ok());
        const rt::SqlStatus installed = rt::installSchema(sqlca, schema::files());
        ASSERT_TRUE(installed.ok()) << installed.sqlErrText.toStdString();
        common::registerSystemProcedures(sqlca, clock);
    }

    void TearDown() override
    {
        rt::testing::closeAllWindows();
        rt::sqlca().disconnect();
        common::globals() = {};
    }

    static void exec(const QString& sql)
    {
        const rt::SqlStatus status = rt::sqlca().executeScript(sql);
        ASSERT_FALSE(status.failed()) << sql.toStdString() << ": " << status.sqlErrText.toStdString();
        ASSERT_TRUE(rt::sqlca().commit().ok());
    }

    // The first column of every row `sql` selects, joined by ","; "" for none.
    static QString column(const QString& sql)
    {
        rt::Value joined;
        EXPECT_FALSE(rt::sqlca().selectInto(QStringLiteral("SELECT group_concat(v, ',') FROM (%1)").arg(sql), {},
                                            {&joined})
                         .failed())
            << sql.toStdString();
        return joined.isNull() ? QString() : joined.toString();
    }

    rt::Window& open(const QString& className)
    {
        EXPECT_EQ(rt::open(className), 1);
        window = rt::findWindow(className);
        return *window;
    }

    static rt::list::ListControl& list(rt::Window& w, const char* name = "dw_1")
    {
        return *w.control<rt::list::ListControl>(QString::fromLatin1(name));
    }
    static rt::list::ListStore& rows(rt::Window& w, const char* name = "dw_1") { return *list(w, name).store(); }
    // The values of a column of the list, in its order, joined by ",".
    static QString shown(rt::Window& w, const char* column, const char* name = "dw_1")
    {
        QStringList values;
        const rt::list::ListStore& store = rows(w, name);
        for (int row = 1; row <= store.rowCount(); ++row)
            values.append(store.item(row, QString::fromLatin1(column)).toString());
        return values.join(u',');
    }
    static void click(rt::Window& w, const char* button)
    {
        w.triggerEvent(QString::fromLatin1(button), QStringLiteral("clicked"));
    }

    QTemporaryDir folder;
    rt::ManualClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 0))};
    rt::testing::UiTestScope ui;
    rt::Window* window = nullptr;
};

} // namespace test

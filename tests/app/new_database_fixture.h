#pragma once

#include "app/database_file.h"
#include "schema_files.h"

#include "common/globals/app_globals.h"

#include "db/sqlca.h"
#include "ui/open_windows.h"
#include "ui/testing/ui_test_scope.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace app_tests {

// A test on a new database in a working folder of its own, every message answered with its
// default button and every file dialog cancelled; the windows still open are closed, the
// connection, the folder and the globals put back when it ends.
class OnANewDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        common::globals() = {};
        ASSERT_TRUE(app::connectDatabase(rt::sqlca(), folder.path(), schema::files()).ok());
        ui.dialogs.answerWith([](const rt::DialogRequest& request) {
            return rt::DialogReply{request.kind == rt::DialogKind::Message ? request.defaultButton : 0, {}};
        });
    }

    void TearDown() override
    {
        rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
        rt::sqlca().disconnect();
        QDir::setCurrent(previousFolder);
        common::globals() = {};
    }

    QTemporaryDir folder;
    QString previousFolder;
    rt::testing::UiTestScope ui;
};

} // namespace app_tests

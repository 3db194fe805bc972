#pragma once

#include "ui/testing/ui_test_scope.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace app {
class w_main;
}

namespace frame_tests {

// A working folder with a new database connected to sqlca, every window class registered
// (stand-ins for the work windows the tests choose that the program does not hold yet) and
// an operator logged in. p_logout records the names it is called with.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rights rows of the operator.
    void grant(const QStringList& rights);
    void grantEverything();
    // Opens the frame; null when it did not open.
    app::w_main* openFrame();
    int openCount(const QString& className) const;

    QTemporaryDir folder;
    QString previousFolder;
    rt::testing::UiTestScope ui;
    QStringList loggedOut;
};

} // namespace frame_tests

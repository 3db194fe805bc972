#pragma once

#include "ui/testing/ui_test_scope.h"
#include "value/manual_clock.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rt {
class Window;
}
namespace rt::list {
class ListControl;
class ListStore;
}

// A new database of the carried schema on sqlca, with the operation log's procedure and an
// operator holding the modify right. A test registers the windows it opens.
class MasterdataDatabase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void exec(const QString& sql);
    // One value as text, "NULL" for null.
    static QString text(const QString& sql);

    static rt::list::ListControl& list(rt::Window& window, const char* name);
    static rt::list::ListStore& rows(rt::Window& window, const char* name);
    static void click(rt::Window& window, const char* control);
    // Presses a button object of a form.
    static void pressFormButton(rt::list::ListControl& form, const char* name);
    // Double-clicks the cell of `column` in `row` of a grid, as the operator does.
    static void doubleClickCell(rt::list::ListControl& grid, int row, const QString& column);

    QTemporaryDir folder;
    rt::ManualClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 0))};
    rt::testing::UiTestScope ui;
};

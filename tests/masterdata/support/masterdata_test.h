#pragma once

#include "common/globals/app_globals.h"

#include "db/sqlca.h"
#include "ui/testing/ui_test_scope.h"
#include "value/manual_clock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rt {
class Window;
}

namespace masterdata::test {

// A fresh database of the schema, the system procedures, and an operator 管理员 who holds
// the modify right; every window still open is closed at the end.
class MasterdataTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void exec(const QString& sql);
    // One value as text; "NULL" for null.
    static QString text(const QString& sql);
    // The values of a column in their order, joined by commas.
    static QString codes(const QString& table, const QString& column);
    // The operation log's texts in order, joined by "|".
    static QString logged();

    // Opens the class and returns its window.
    rt::Window& openWindow(const QString& className);

    QTemporaryDir folder;
    rt::ManualClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 0))};
    rt::testing::UiTestScope ui;
    rt::Window* window = nullptr;
};

} // namespace masterdata::test

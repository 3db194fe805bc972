#pragma once

#include "value/manual_clock.h"

#include "ui/testing/ui_test_scope.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The program's transaction sqlca on a new database of the carried schema, in a temporary
// working folder that is the current folder while the test runs (its settings and
// registry files live there), with the maintenance and shared windows registered and the
// administrator 管理员, who holds the modify right, logged in.
class MaintenanceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One value read on sqlca, as text ("NULL" for null).
    static QString text(const QString& sql);
    // One statement on sqlca, committed.
    static void exec(const QString& sql);
    QString workingFolder() const { return m_folder.path(); }

    rt::ManualClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15))};
    rt::testing::UiTestScope ui;

private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
};

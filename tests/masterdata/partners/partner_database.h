#pragma once

#include "ui/testing/ui_test_scope.h"
#include "value/manual_clock.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rt {
class Window;
}

// A new database of the carried schema on sqlca, with the operation log's procedure, an
// operator holding the modify right, and the partner windows, the partner picker and the
// notice window registered.
class PartnerDatabase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void exec(const QString& sql);
    // One value as text, "NULL" for null.
    static QString text(const QString& sql);
    // A partner row of yhda with the columns the tests name.
    static void addPartner(const QString& code, const QString& name, const QString& nature = QStringLiteral("客户"));
    // Every job written to the operation log, oldest first.
    static QStringList logJobs();

    QStringList messages() const { return ui.dialogs.messageTexts(); }

    QTemporaryDir folder;
    rt::ManualClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 0))};
    rt::testing::UiTestScope ui;
};

#pragma once

#include "common/globals/app_globals.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "ui/testing/ui_test_scope.h"
#include "value/manual_clock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rt {
class Window;
}
namespace masterdata {
class CodeListPage;
}

namespace masterdata::test {

// A fresh database with the code windows registered and an operator who holds the modify
// right; helpers to open the base code tables window and to drive one of its pages.
class CodeTables : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void exec(const QString& sql);
    static QString text(const QString& sql);
    // The codes of a table in code order, joined by commas.
    static QString codes(const QString& table, const QString& column);

    rt::Window& openWindow(const QString& className = QStringLiteral("w_brelundsz"));
    CodeListPage& page(const char* table);
    rt::list::ListStore& rows(const char* table);
    // Presses button 0 add, 1 delete, 2 save or 3 leave of a page.
    void press(const char* table, int button);

    QTemporaryDir folder;
    rt::ManualClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 0))};
    rt::testing::UiTestScope ui;
    rt::Window* window = nullptr;
};

} // namespace masterdata::test

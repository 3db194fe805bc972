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

// A temporary database with the schema, an operator holding the modify right, and the
// product, category and origin windows registered.
class ProductFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void exec(const QString& sql);
    static QString text(const QString& sql);
    // Two major categories with their minor ones, and a maker.
    static void seedCategories();

    static rt::list::ListControl& list(rt::Window& window, const char* name);
    static rt::list::ListStore& rows(rt::Window& window, const char* name);
    static void click(rt::Window& window, const char* control);
    // Presses a button object of a form.
    static void pressFormButton(rt::list::ListControl& form, const char* name);

    QTemporaryDir folder;
    rt::ManualClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 0))};
    rt::testing::UiTestScope ui;
};

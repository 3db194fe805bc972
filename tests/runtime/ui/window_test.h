#pragma once

#include "test_windows.h"

#include "ui/message.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_functions.h"

#include <gtest/gtest.h>

namespace ui_test {

// Every window test starts with the test windows registered and ends with no window left open.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { registerTestWindows(); }

    template <class W>
    W* openAndFind(const QString& className)
    {
        EXPECT_EQ(rt::open(className), 1);
        return rt::findWindow<W>(className);
    }

    rt::testing::UiTestScope ui;
    rt::testing::DialogAnswerer& dialogs = ui.dialogs;
    rt::testing::ModalWindowDriver& modal = ui.modal;
};

} // namespace ui_test

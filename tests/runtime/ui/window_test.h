#pragma once

#include "test_windows.h"

#include "ui/message.h"
#include "ui/testing/dialog_answerer.h"
#include "ui/testing/modal_window_driver.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_functions.h"

#include <gtest/gtest.h>

namespace ui_test {

// Every window test starts with the test windows registered, an empty message object and
// answerers installed, and ends with no window left open.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerTestWindows();
        rt::message() = rt::Message();
    }
    void TearDown() override { rt::testing::closeAllWindows(); }

    template <class W>
    W* openAndFind(const QString& className)
    {
        EXPECT_EQ(rt::open(className), 1);
        return rt::findWindow<W>(className);
    }

    rt::testing::DialogAnswerer dialogs;
    rt::testing::ModalWindowDriver modal;
};

} // namespace ui_test

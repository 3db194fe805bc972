/*
 * Resets the message object before a test and closes leftover windows after it.
 */
#include "ui_test_scope.h"

#include "window_test_support.h"

#include "ui/message.h"

namespace rt::testing {

UiTestScope::UiTestScope()
{
    message() = Message();
}

UiTestScope::~UiTestScope()
{
    closeAllWindows();
}

} // namespace rt::testing

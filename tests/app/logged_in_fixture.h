#pragma once

#include "first_operator.h"
#include "new_database_fixture.h"

#include "app/register_all_windows.h"

#include "ui/window_classes.h"

namespace app_tests {

// A new database with every window class of the program registered and the first operator
// logged in, up to where the log-in opens the frame.
class LoggedInOnANewDatabase : public OnANewDatabase {
protected:
    void SetUp() override
    {
        OnANewDatabase::SetUp();
        if (HasFatalFailure())
            return;
        app::registerAllWindows(rt::windowClasses());
        logInAsTheFirstOperator();
    }
};

} // namespace app_tests

#pragma once

#include "first_operator.h"
#include "new_database_fixture.h"

#include "app/register_all_functions.h"
#include "app/register_all_windows.h"

#include "list/expr/program_functions.h"
#include "ui/window_classes.h"

namespace app_tests {

// A test on a new database with every window class and every function of the program's
// expressions registered, as the program starts, and the first operator logged in, as the
// log-in window leaves them for the frame. Without the functions a list whose computed column
// calls one (a contract's lines, with their total in capitals) cannot take its definition.
class LoggedInOnANewDatabase : public OnANewDatabase {
protected:
    void SetUp() override
    {
        OnANewDatabase::SetUp();
        if (HasFatalFailure())
            return;
        app::registerAllFunctions(rt::expr::programFunctions());
        app::registerAllWindows(rt::windowClasses());
        logInAsTheFirstOperator();
    }
};

} // namespace app_tests

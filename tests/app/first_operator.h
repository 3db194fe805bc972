#pragma once

namespace app_tests {

// The steps of a successful log-in of the first operator (管理员, empty password) on a new
// database connected to sqlca, up to where the log-in window opens the frame: the company
// globals, the operator's name and modify right set, the name announced to the database.
void logInAsTheFirstOperator();

} // namespace app_tests

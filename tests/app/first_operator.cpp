/*
 * Logs the first operator in without a window: checks the empty password, loads the company
 * globals, then announces and commits the name.
 */
#include "first_operator.h"

#include "app/load_company_globals.h"

#include "common/globals/app_globals.h"
#include "common/rights/login_check.h"

#include "db/sqlca.h"

#include <gtest/gtest.h>

namespace app_tests {

void logInAsTheFirstOperator()
{
    const QString name = QStringLiteral("管理员");
    rt::Transaction& sqlca = rt::sqlca();
    const common::LoginCheck check = common::checkLogin(sqlca, name, QString());
    // A failure here leaves only this function; the caller runs on with the globals unset.
    ASSERT_EQ(check.matches, 1);
    app::loadCompanyGlobals(sqlca);
    common::globals().uname = name;
    sqlca.call(u"p_senduname", rt::SqlParams::positional({name}));
    ASSERT_TRUE(sqlca.commit().ok());
    common::globals().uxgqx = check.modifyRight();
}

} // namespace app_tests

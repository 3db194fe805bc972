#include "w_main.h"

#include "f_insertkh.h"
#include "f_update.h"
#include "f_ver.h"
#include "schema_files.h"

#include "common/globals/app_globals.h"

#include "db/sqlca.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"

#include <QDate>

namespace app {

w_main::w_main()
{
    setTitle(QStringLiteral("kestrava"));
    setSize(3657, 2400);
}

long w_main::open()
{
    rt::Transaction& sqlca = rt::sqlca();
    common::globals().unyr = QDate::currentDate();
    // The version lives in the row "zzsys", so that row must exist before the check.
    f_insertkh(sqlca, QStringLiteral("zzsys"), QStringLiteral("默认"));
    f_insertkh(sqlca, QStringLiteral("零售"), QStringLiteral("零售"));
    if (f_ver(sqlca, kSchemaVersion) == 0) {
        rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("版本升级中...."));
        const rt::SqlStatus upgraded = f_update(sqlca, kSchemaVersion, schema::files());
        if (rt::Window* notice = rt::findWindow(QStringLiteral("w_message")))
            rt::close(notice);
        // The old version stays, so the upgrade runs again at the next start.
        if (!upgraded.ok())
            rt::messageBox(QStringLiteral("提示"),
                           QStringLiteral("数据库升级失败!\r\n") + upgraded.sqlErrText,
                           rt::MessageIcon::StopSign);
    }
    return 0;
}

} // namespace app

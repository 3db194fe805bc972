#include "spare_startup.h"
#include "database_file.h"

#include "db/sqlca.h"
#include "settings/profile.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"

namespace app {

void spareStartup(const std::function<rt::ScreenSize()>& screen, const QString& splashWindow)
{
    const rt::ScreenSize size = screen();
    if (!size.isKnown())
        return;
    if (size.height < 600 && size.width < 800) {
        rt::messageBox(QStringLiteral("请注意:"), QStringLiteral("本软件需运行在600X800以上的显示模式下面!"));
        return;
    }
    rt::open(splashWindow);
    rt::paintNow(rt::findWindow(splashWindow));

    rt::Transaction& sqlca = rt::sqlca();
    sqlca.setAutoCommit(false);
    const QString file = QStringLiteral("server.ini");
    const QString section = QStringLiteral("server");
    // The interface and the server name have no meaning for a database file; they are
    // read as the settings hold them and nothing else is done with them.
    const QString dbms = rt::profileString(file, section, QStringLiteral("dbms"), QString());
    const QString database = rt::profileString(file, section, QStringLiteral("database"), QString());
    const QString serverName = rt::profileString(file, section, QStringLiteral("servername"), QString());
    Q_UNUSED(dbms);
    Q_UNUSED(serverName);

    // An empty name would open a new, empty temporary database and pass for a connection.
    const rt::SqlStatus connected =
        database.trimmed().isEmpty()
            ? rt::SqlStatus::error(rt::dbcode::kNotConnected, QStringLiteral("配置文件server.ini中没有指定数据库文件!"))
            : connectWritable(sqlca, database);
    if (!connected.ok()) {
        tellConnectionFailure(connected, database);
        return;
    }
    if (rt::Window* splash = rt::findWindow(splashWindow))
        rt::close(splash);
    rt::open(QStringLiteral("w_login"));
}

} // namespace app

#include "gf_register.h"

#include "odbc_registration.h"

#include "settings/registry.h"
#include "ui/message_box.h"

#include <QDir>

namespace app {

namespace {

int refuse(const QString& text)
{
    rt::messageBox(QStringLiteral("错误"), text, rt::MessageIcon::StopSign);
    return -1;
}

} // namespace

int gf_register(const rt::Registry& registry)
{
    const QList<OdbcRegistryEntry> entries = odbcRegistryEntries(QDir::currentPath());
    QList<int> results(entries.size(), 0);
    auto write = [&](int index) {
        const OdbcRegistryEntry& entry = entries.at(index);
        results[index] = registry.set(entry.key, entry.valueName, entry.data);
        return results[index];
    };
    auto anyFailed = [&](int from, int to) {
        for (int index = from; index <= to; ++index)
            if (results.at(index) == -1)
                return true;
        return false;
    };

    // Each group is written whole before its outcome is looked at, so a failure in one
    // value still leaves the others of its group written.
    write(0);
    if (write(1) == -1)
        return refuse(QStringLiteral("应用程序无法设置ODBC DRIVERS，系统将终止运行"));
    for (int index = 2; index <= 4; ++index)
        write(index);
    if (anyFailed(2, 4))
        return refuse(QStringLiteral("应用程序无法设置ODBCINST.INI，系统将终止运行"));
    if (write(5) == -1)
        return refuse(QStringLiteral("应用程序无法设置ODBC DATA SOURCE，系统将终止运行"));
    for (int index = 6; index <= 11; ++index)
        write(index);
    if (anyFailed(7, 11))
        return refuse(QStringLiteral("应用程序无法设置ODBC.INI，系统将终止运行!"));
    return 1;
}

} // namespace app

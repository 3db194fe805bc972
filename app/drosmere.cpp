/*
 * Runs the start-up in a fixed order: screen check, splash, settings, connection, procedures,
 * log-in. The settings go into the shared globals and the connection into the shared sqlca, so
 * both are ready before the log-in window opens. An early return leaves out everything after it,
 * and only a failed connection sets the exit code.
 */
#include "drosmere.h"

#include "database_file.h"
#include "gf_register.h"
#include "gf_register_check.h"
#include "print_row_setting.h"
#include "schema_files.h"

#include "common/globals/app_globals.h"
#include "common/log/register_system_procedures.h"
#include "masterdata/materials/material_procedures.h"
#include "production/cement/cement_procedures.h"

#include "db/sqlca.h"
#include "settings/profile.h"
#include "settings/registry.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "value/system_clock.h"

#include <QDir>

#include <array>

namespace app {

namespace {

const QString kSettingsFile = QStringLiteral("server.ini");

// The clock of the operation log; it must outlive sqlca, which lives to the program's end.
const rt::Clock& logClock()
{
    static const rt::SystemClock clock;
    return clock;
}

// On this platform there is no GetVersion: no version is one of those that register.
std::optional<long> windowsVersion()
{
    // The empty result makes open() pass over the registration block.
    return std::nullopt;
}

} // namespace

drosmere::drosmere(ScreenQuery screen) : m_screen(std::move(screen)) {}

int drosmere::versionNumber(long getVersion)
{
    // Only the low 16 bits count, read as a signed word. 0x0A04 is 2564: major 4, minor 10, so
    // 410.
    const qint16 low = qint16(getVersion & 0xFFFF);
    // The remainder keeps the sign of the word, the quotient is rounded down.
    const int major = low % 256;
    // Integer division cuts towards zero, so 255 is added before dividing a negative word. 0xFF04
    // is -252: major -252, minor -(507 / 256) = -1, and the result is -25201.
    const int minor = low >= 0 ? low / 256 : -((-low + 255) / 256);
    return major * 100 + minor;
}

bool drosmere::registersDataSource(long getVersion)
{
    static const std::array<int, 6> versions{310, 400, 410, 500, 501, 502};
    const int number = versionNumber(getVersion);
    for (int version : versions)
        if (version == number)
            return true;
    return false;
}

void drosmere::open(const QString& /*commandline*/)
{
    const QString title = QStringLiteral("请注意:");
    const rt::ScreenSize screen = m_screen();
    // An unknown size ends the start-up before any window is shown, with the exit code still 0.
    if (!screen.isKnown())
        return;
    if (screen.height < 600 && screen.width < 800) {
        rt::messageBox(title, QStringLiteral("本软件需运行在800X600以上的显示模式下面!"));
        return;
    }
    // Advice only, the start-up goes on: 800×600 passes the test above and gets this message.
    if (screen.height < 700 && screen.width < 1000)
        rt::messageBox(title, QStringLiteral("本软件建议运行在1024X768的显示模式下面!"));

    // The splash is painted at once because the steps below run on without going back to the event
    // loop.
    rt::open(QStringLiteral("w_welc1"));
    rt::paintNow(rt::findWindow(QStringLiteral("w_welc1")));

    common::AppGlobals& globals = common::globals();
    // Set first, since both reads below take the file name from the globals.
    globals.startupfile = kSettingsFile;
    globals.u_printrow = printRowSetting(globals.startupfile);
    globals.u_jq = rt::profileInt(globals.startupfile, QStringLiteral("server"), QStringLiteral("jq"), 0);

    const QString folder = QDir::currentPath();
    if (const std::optional<long> version = windowsVersion(); version && registersDataSource(*version)) {
        const rt::Registry registry = rt::Registry::inFolder(folder);
        if (gf_register_check(registry) != 1)
            gf_register(registry);
    }

    rt::Transaction& sqlca = rt::sqlca();
    sqlca.setAutoCommit(false);
    const rt::SqlStatus connected = connectDatabase(sqlca, folder, schema::checksums(), &schema::files);
    if (!connected.ok()) {
        tellConnectionFailure(connected, databasePath(folder));
        m_exitCode = 1;
        return;
    }
    common::registerSystemProcedures(sqlca, logClock());
    masterdata::registerMaterialProcedures(sqlca);
    production::registerCementProcedures(sqlca);

    // The splash is looked up again and closed only if it is still there.
    if (rt::Window* splash = rt::findWindow(QStringLiteral("w_welc1")))
        rt::close(splash);
    rt::open(QStringLiteral("w_login"));
}

} // namespace app

/*
 * Lists the registry values that describe an ODBC driver and a data source using it, with paths
 * built from the working folder. It only assembles strings: nothing here reads or writes the
 * registry.
 */
#include "odbc_registration.h"

namespace app {

QList<OdbcRegistryEntry> odbcRegistryEntries(const QString& workingFolder)
{
    const QString driverName = QStringLiteral("Sybase SQL Anywhere 5.0");
    // For the folder C:\app this gives C:\app\odbc\WOD50T.DLL, used both as driver and as setup
    // library.
    const QString driverPath = workingFolder + QStringLiteral("\\odbc\\") + QStringLiteral("WOD50T.DLL");
    const QString startCommand = workingFolder + QStringLiteral("\\odbc\\") + QStringLiteral("dbeng50.EXE -Q");
    const QString databasePath = workingFolder + QStringLiteral("\\rozovu.db");
    // The key ends in the same driverName that the data source lists hold as data; that shared
    // spelling ties source to driver, so it is kept in one place.
    const QString driverKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\ODBC\\ODBCINST.INI\\") + driverName;
    const QString sourceKey = QStringLiteral("HKEY_current_user\\software\\odbc\\odbc.ini\\rozovu_jd");
    // Every value that depends on the folder has `compared` true, so data left from another folder
    // counts as different. Mixed case in the keys does no harm, as Windows ignores case in key
    // names.
    return {
        {QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\ODBC\\ODBCINST.INI\\ODBCDRIVER"), driverName,
         QStringLiteral("Installed"), false},
        {QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\ODBC\\ODBCINST.INI\\ODBC DRIVERS"), driverName,
         QStringLiteral("Installed"), false},
        {driverKey, QStringLiteral("CPTimeout"), QStringLiteral("not pooled"), false},
        {driverKey, QStringLiteral("Driver"), driverPath, true},
        {driverKey, QStringLiteral("Setup"), driverPath, true},
        {QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\ODBC\\ODBCINST.INI\\ODBC Data Sources"),
         QStringLiteral("rozovu_jd"), driverName, true},
        {QStringLiteral("HKEY_current_user\\Software\\ODBC\\ODBC.INI\\ODBC Data Sources"),
         QStringLiteral("rozovu_jd"), driverName, true},
        {sourceKey, QStringLiteral("driver"), driverPath, true},
        {sourceKey, QStringLiteral("start"), startCommand, true},
        {sourceKey, QStringLiteral("autostop"), QStringLiteral("yes"), false},
        {sourceKey, QStringLiteral("DataBaseFile"), databasePath, true},
        {sourceKey, QStringLiteral("DataBaseName"), QStringLiteral("MyDatabase"), true},
    };
}

} // namespace app

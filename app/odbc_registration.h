#pragma once

#include <QList>
#include <QString>

namespace app {

// One registry value of the data source rozovu_jd and its driver.
struct OdbcRegistryEntry {
    QString key;
    QString valueName;
    QString data;
    bool compared;  // whether the check requires the stored data to equal `data`
};

// The twelve values of the registration for the working folder, in the order they are
// written and read. The folder is joined to the driver, engine and database names as it
// stands, with a backslash, whether or not it already ends in one.
QList<OdbcRegistryEntry> odbcRegistryEntries(const QString& workingFolder);

} // namespace app

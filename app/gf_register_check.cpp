#include "gf_register_check.h"

#include "odbc_registration.h"

#include "settings/registry.h"

#include <QDir>

namespace app {

int gf_register_check(const rt::Registry& registry)
{
    const QList<OdbcRegistryEntry> entries = odbcRegistryEntries(QDir::currentPath());
    for (int index = 0; index < entries.size(); ++index) {
        const OdbcRegistryEntry& entry = entries.at(index);
        QString stored;
        const int read = registry.get(entry.key, entry.valueName, stored);
        // The driver list must be there; its data is not compared.
        if (index == 1 && read == -1)
            return -1;
        if (entry.compared && (read == -1 || stored != entry.data))
            return -1;
    }
    return 1;
}

} // namespace app

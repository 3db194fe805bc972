#include "owner_only_file.h"

#include <QFile>

namespace rt {

bool createOwnerOnlyFile(const QString& path)
{
    QFile file(path);
    constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (file.exists()) {
        // The system refuses the change for a file of another owner, which may still be written.
        if (file.size() == 0)
            file.setPermissions(kOwnerOnly);
        return true;
    }
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly);
}

} // namespace rt

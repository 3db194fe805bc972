#include "owner_only_file.h"

#include <QFile>

namespace rt {

bool createOwnerOnlyFile(const QString& path)
{
    QFile file(path);
    if (file.exists())
        return true;
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace rt

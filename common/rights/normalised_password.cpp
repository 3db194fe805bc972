#include "normalised_password.h"

namespace common {

QString normalisedPassword(const QString& password)
{
    return password.trimmed().toCaseFolded();
}

} // namespace common

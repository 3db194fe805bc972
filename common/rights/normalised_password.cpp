#include "normalised_password.h"

namespace common {

QString normalisedPassword(const QString& password)
{
    // Tabs and full-width blanks too: the stored hashes were made so, and a narrower trim would lock out who typed one.
    return password.trimmed().toCaseFolded();
}

} // namespace common

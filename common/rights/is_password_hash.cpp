#include "is_password_hash.h"

#include <crypt.h>

namespace common {

bool isPasswordHash(const QString& stored)
{
    constexpr int kLongestClearText = 10;
    if (stored.size() <= kLongestClearText || !stored.startsWith(QLatin1Char('$')))
        return false;
    return crypt_checksalt(stored.toLatin1().constData()) == CRYPT_SALT_OK;
}

} // namespace common

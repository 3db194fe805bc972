#include "is_password_hash.h"

#include "crypt_kit.h"

namespace common {

bool isPasswordHash(const QString& stored)
{
    constexpr int kLongestClearText = 10;
    if (stored.size() <= kLongestClearText || !stored.startsWith(QLatin1Char('$')))
        return false;
    // Without the library the value cannot be a clear text either (too long), so it is
    // taken for a hash that cannot be checked: it never matches as typed text would.
    const CryptKit* kit = cryptKit();
    return !kit || kit->crypt_checksalt(stored.toLatin1().constData()) == CRYPT_SALT_OK;
}

} // namespace common

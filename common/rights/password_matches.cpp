/*
 * Decides whether a typed password opens a stored one, comparing either normalised texts or a
 * freshly computed hash.
 */
#include "password_matches.h"

#include "crypt_kit.h"
#include "is_password_hash.h"
#include "normalised_password.h"
#include "password_key.h"

#include <memory>

namespace common {

bool passwordMatches(const QString& typed, const QString& stored)
{
    if (!isPasswordHash(stored))
        return normalisedPassword(typed) == normalisedPassword(stored);
    const CryptKit* kit = cryptKit();
    if (!kit)
        return false;
    const QByteArray key = passwordKey(typed);
    // The whole stored hash serves as the setting: crypt_rn takes method, parameters and salt from
    // its front, so the right password reproduces the same string.
    const QByteArray setting = stored.toLatin1();
    auto data = std::make_unique<crypt_data>();
    const char* hash = kit->crypt_rn(key.constData(), setting.constData(), data.get(), sizeof(crypt_data));
    // crypt_rn reports failure by null or by a string starting with '*'; neither may count as a
    // match.
    return hash && hash[0] != '*' && setting == QByteArray(hash);
}

} // namespace common

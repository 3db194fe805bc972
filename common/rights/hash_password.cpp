#include "hash_password.h"

#include "crypt_kit.h"
#include "password_key.h"

#include <memory>

namespace common {

QString hashPassword(const QString& typed)
{
    const CryptKit* kit = cryptKit();
    if (!kit)
        return {};
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    // Count 0 takes the library's default cost; a null random source makes it draw the
    // salt from the operating system.
    if (!kit->crypt_gensalt_rn("$y$", 0, nullptr, 0, setting, sizeof setting))
        return {};
    const QByteArray key = passwordKey(typed);
    auto data = std::make_unique<crypt_data>();
    const char* hash = kit->crypt_rn(key.constData(), setting, data.get(), sizeof(crypt_data));
    if (!hash || hash[0] == '*')
        return {};
    return QString::fromLatin1(hash);
}

} // namespace common

/*
 * Resolves three crypt functions at run time and hands out one shared table of them, or null as
 * soon as one cannot be found.
 */
#include "crypt_kit.h"

#include "loading/loaded_library.h"

namespace common {
namespace {

const CryptKit* load()
{
    // Static, so the library and the pointers taken from it outlast this call; the address of kit
    // goes to every caller.
    static rt::LoadedLibrary library(QStringLiteral(CRYPT_SONAME));
    static CryptKit kit;
    if (library.find("crypt_rn", kit.crypt_rn) && library.find("crypt_gensalt_rn", kit.crypt_gensalt_rn)
        && library.find("crypt_checksalt", kit.crypt_checksalt))
        return &kit;
    library.sayMissing(QStringLiteral("口令库 %1 不能载入,口令无法核对或保存!").arg(QStringLiteral(CRYPT_SONAME)));
    return nullptr;
}

} // namespace

const CryptKit* cryptKit()
{
    // A null result is kept as well: load() runs once per process, so the message comes once and
    // nothing is retried.
    static const CryptKit* const kit = load();
    return kit;
}

} // namespace common

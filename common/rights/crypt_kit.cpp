#include "crypt_kit.h"

#include "ui/message_box.h"

#include <QString>

#include <dlfcn.h>

namespace common {
namespace {

template <typename Function>
bool find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

const CryptKit* load()
{
    // Loaded for good, like a linked library: the kit is used until the program ends.
    void* library = dlopen(CRYPT_SONAME, RTLD_NOW | RTLD_LOCAL);
    static CryptKit kit;
    const bool complete = library && find(library, "crypt_rn", kit.crypt_rn)
        && find(library, "crypt_gensalt_rn", kit.crypt_gensalt_rn)
        && find(library, "crypt_checksalt", kit.crypt_checksalt);
    if (complete)
        return &kit;
    const char* reason = dlerror();
    rt::messageBox(QStringLiteral("系统错误"),
                   QStringLiteral("口令库 %1 不能载入,口令无法核对或保存!\n%2")
                       .arg(QStringLiteral(CRYPT_SONAME), reason ? QString::fromLocal8Bit(reason) : QString()),
                   rt::MessageIcon::StopSign);
    return nullptr;
}

} // namespace

const CryptKit* cryptKit()
{
    static const CryptKit* const kit = load();
    return kit;
}

} // namespace common

#include "password_key.h"

#include "normalised_password.h"

namespace common {

QByteArray passwordKey(const QString& typed)
{
    const QByteArray utf8 = normalisedPassword(typed).toUtf8();
    if (!utf8.contains('\0'))
        return utf8;
    // The text "a", NUL, "b" becomes the byte 0xFF followed by "610062", which holds no NUL.
    return '\xff' + utf8.toHex();
}

} // namespace common

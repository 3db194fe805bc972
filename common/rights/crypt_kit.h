#pragma once

#include <crypt.h>

namespace common {

// The functions of the system's crypt library that the password checks call, found in
// the library at the first password hashed or checked: the program starts without
// loading it, and the log-in window paints before anyone types a password.
struct CryptKit {
    decltype(&::crypt_rn) crypt_rn;
    decltype(&::crypt_gensalt_rn) crypt_gensalt_rn;
    decltype(&::crypt_checksalt) crypt_checksalt;
};

// The kit, loaded once; null when the library or one of its functions is not there, which
// the first caller is told through a message: no hash can be made or checked then, and
// no password that is stored hashed matches.
const CryptKit* cryptKit();

} // namespace common

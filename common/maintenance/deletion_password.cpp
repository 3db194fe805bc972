#include "deletion_password.h"

#include "common/globals/app_globals.h"
#include "common/rights/hash_password.h"
#include "common/rights/is_password_hash.h"
#include "common/rights/password_matches.h"

#include "settings/profile.h"

namespace common {

namespace {

const QString kSection = QStringLiteral("server");
const QString kKey = QStringLiteral("cshmm");

QString settingsFile()
{
    const QString file = globals().startupfile;
    return file.isEmpty() ? QStringLiteral("server.ini") : file;
}

// The log-in passwords' hashing trims and folds case; the deletion password counts both,
// so what is hashed is the typed text's UTF-8 bytes in lower-case hexadecimal, which that
// normalising leaves as it is.
QString exactForm(const QString& typed)
{
    return QString::fromLatin1(typed.toUtf8().toHex());
}

} // namespace

bool deletionPasswordMatches(const QString& typed)
{
    const QString stored = rt::profileString(settingsFile(), kSection, kKey, QString());
    // A clear text or an empty value is no deletion password.
    if (!isPasswordHash(stored))
        return false;
    return passwordMatches(exactForm(typed), stored);
}

bool setDeletionPassword(const QString& typed)
{
    const QString hash = hashPassword(exactForm(typed));
    if (hash.isNull())
        return false;
    return rt::setProfileSecret(settingsFile(), kSection, kKey, hash) == 1;
}

} // namespace common

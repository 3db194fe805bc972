/*
 * Reads and writes single settings, with a fresh IniFile for each call, so nothing is cached and
 * changes on disk are seen by the next call. profileInt builds on profileString, and both setters
 * share setValueIn, differing only in the access they ask for.
 */
#include "profile.h"

#include "ini_file.h"

#include <QRegularExpression>

namespace rt {

QString profileString(const QString& file, const QString& section, const QString& key,
                      const QString& defaultValue)
{
    IniFile ini(file);
    if (!ini.load())
        return defaultValue;
    return ini.value(section, key).value_or(defaultValue);
}

int profileInt(const QString& file, const QString& section, const QString& key,
               int defaultValue)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = profileString(file, section, key, QString()).trimmed();
    // A missing key comes back as an empty string, which the pattern refuses, so it takes the
    // default just as "12a" does.
    if (!wholeNumber.match(text).hasMatch())
        return defaultValue;
    bool ok = false;
    // 3000000000 passes the pattern but overflows an int; ok is then false.
    const int number = text.toInt(&ok);
    return ok ? number : defaultValue;
}

namespace {

int setValueIn(const QString& file, const QString& section, const QString& key, const QString& value,
               IniFile::Access access)
{
    IniFile ini(file);
    // The order matters: save is reached only after a good load and an accepted value, so an
    // unreadable file is not overwritten.
    if (!ini.load() || !ini.setValue(section, key, value) || !ini.save(access))
        return -1;
    return 1;
}

} // namespace

int setProfileString(const QString& file, const QString& section, const QString& key,
                     const QString& value)
{
    return setValueIn(file, section, key, value, IniFile::Access::Kept);
}

int setProfileSecret(const QString& file, const QString& section, const QString& key, const QString& value)
{
    return setValueIn(file, section, key, value, IniFile::Access::OwnerOnly);
}

} // namespace rt

#pragma once

#include <QString>

namespace rt {

// The scripts' settings-file functions over IniFile. A file named without a folder
// ("server.ini") is the one in the current working folder. Reading never creates
// the file; a file that is missing or cannot be read gives the default.
QString profileString(const QString& file, const QString& section, const QString& key,
                      const QString& defaultValue);

// A value that is not a whole number (optional sign, digits, surrounding blanks
// allowed) or does not fit an int gives the default.
int profileInt(const QString& file, const QString& section, const QString& key,
               int defaultValue);

// 1 when the key was written, -1 when the file could not be read or written or
// IniFile::setValue refused the names or the value.
int setProfileString(const QString& file, const QString& section, const QString& key,
                     const QString& value);

// The same for a value others on the machine must not read (a password's hash): the file is
// left its owner's alone, also one that others could read before.
int setProfileSecret(const QString& file, const QString& section, const QString& key, const QString& value);

} // namespace rt

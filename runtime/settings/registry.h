#pragma once

#include <QString>

namespace rt {

// String values under registry-style key paths such as kDataSourceKey, kept in a
// UTF-8 file of our own ("registry.ini": one section per key). Key paths and value
// names are matched without regard to case, as the registry does; a trailing or
// doubled backslash in a key path is not significant. Every call reads the file
// afresh, so two Registry objects on one file always agree.
class Registry {
public:
    explicit Registry(QString filePath);

    // The registry file of a working folder.
    static Registry inFolder(const QString& workingFolder);

    // Where the database is when the data source names none.
    static QString databaseFileDefault(const QString& workingFolder);

    const QString& filePath() const { return m_filePath; }

    // 1 and `value` set when the value exists, otherwise -1 and `value` unchanged.
    int get(const QString& key, const QString& valueName, QString& value) const;

    // 1 when stored; -1 when the file cannot be read or written, when the key, the
    // name or the value holds a line break, or when the name is empty, holds '=' or
    // starts with ';' or '['.
    int set(const QString& key, const QString& valueName, const QString& value) const;

    // 1 when removed; -1 when there was no such value or the file cannot be written.
    int deleteValue(const QString& key, const QString& valueName) const;

private:
    QString m_filePath;
};

// Key of the system's data source, read for "PATH" and "DatabaseFile" by the backups.
inline const QString kDataSourceKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\ODBC\\ODBC.INI\\rozovu_jd");

} // namespace rt

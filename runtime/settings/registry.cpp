/*
 * Stores registry-style values in an ini file through IniFile. Each operation loads the file,
 * turns the key path into a section name with sectionOf and, for a change, saves the whole file
 * again. An object holds nothing but the path, which is why the changing methods can be const.
 */
#include "registry.h"

#include "ini_file.h"

#include <QDir>

namespace rt {

namespace {

const QString kFileName = QStringLiteral("registry.ini");

// Each key is one section of the file, its values the section's keys.
QString sectionOf(const QString& key)
{
    QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (QString& part : parts)
        part = part.trimmed();
    parts.removeAll(QString());
    return parts.join(QLatin1Char('\\'));
}

IniFile registryFile(const QString& path)
{
    // Named here because IniFile would otherwise start a new file in GBK.
    return IniFile(path, files::TextFileEncoding::Utf8);
}

} // namespace

Registry::Registry(QString filePath) : m_filePath(std::move(filePath)) {}

Registry Registry::inFolder(const QString& workingFolder)
{
    return Registry(QDir(workingFolder).filePath(kFileName));
}

QString Registry::databaseFileDefault(const QString& workingFolder)
{
    return QDir(workingFolder).filePath(QStringLiteral("rozovu.db"));
}

int Registry::get(const QString& key, const QString& valueName, QString& value) const
{
    IniFile file = registryFile(m_filePath);
    if (!file.load())
        return -1;
    const auto stored = file.value(sectionOf(key), valueName);
    if (!stored)
        return -1;
    value = *stored;
    return 1;
}

int Registry::set(const QString& key, const QString& valueName, const QString& value) const
{
    IniFile file = registryFile(m_filePath);
    // Quoted, so that blanks or quotes at either end of the value survive the reading.
    const QString quoted = QLatin1Char('"') + value + QLatin1Char('"');
    if (!file.load() || !file.setValue(sectionOf(key), valueName, quoted) || !file.save())
        return -1;
    return 1;
}

int Registry::deleteValue(const QString& key, const QString& valueName) const
{
    IniFile file = registryFile(m_filePath);
    // A value that is not there stops the chain before save, so the file is not rewritten for
    // nothing.
    if (!file.load() || !file.removeKey(sectionOf(key), valueName) || !file.save())
        return -1;
    return 1;
}

} // namespace rt

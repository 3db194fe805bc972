/*
 * Compacts argv in place while pulling out matching options, then turns the database option into a
 * path, generating a file there only if none exists.
 */
#include "database_option.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace bench {

std::optional<QString> takeOption(int& argc, char** argv, const char* prefix)
{
    std::optional<QString> value;
    const std::size_t length = std::strlen(prefix);
    // Starts past the program name and never overtakes i, so no unread argument is overwritten:
    // "prog --database=a.db -v" ends with argc 2 and "-v" at argv[1].
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix, length) == 0)
            value = QString::fromLocal8Bit(argv[i] + length);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return value;
}

QString takeDatabaseOption(int& argc, char** argv)
{
    return takeOption(argc, argv, "--database=").value_or(QString());
}

QString generatedDatabase(const QString& option, const QTemporaryDir& folder, const DocumentVolume& volume)
{
    const QString path = option.isEmpty() ? folder.filePath(QStringLiteral("documents.db")) : option;
    // An existing file is reused whatever `volume` asks for; a changed volume takes effect only at
    // a path with no file.
    if (QFile::exists(path))
        return path;
    QElapsedTimer timer;
    timer.start();
    const GeneratedDocuments made = generateDocuments(path, volume);
    std::printf("Generated %s in %.1f s: %d documents (%d sales), %d lines (%d with a serial), %d cash rows\n",
                qPrintable(path), double(timer.elapsed()) / 1000.0, made.documents, made.sales, made.lines,
                made.serialLines, made.cashRows);
    return path;
}

} // namespace bench

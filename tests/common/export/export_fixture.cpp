/*
 * Loads the sample list before each test, builds a wider list on request, and reads exported files
 * back as lines a test can compare. SetUp adds the data folder to the library first, because the
 * list is then created from it by name. The wide list takes the same route, through a definition
 * written into the temporary folder. Both readers drop the empty piece left after the final line
 * break.
 */
#include "export_fixture.h"

#include "text/gbk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

void ExportFixture::SetUp()
{
    library.addFolder(QStringLiteral(SOURCE_ROOT "/tests/common/export/data"));
    QString error;
    list = rt::list::ListInstance::create(library, QStringLiteral("d_export_sample"), &error);
    ASSERT_TRUE(list) << error.toStdString();
    ASSERT_TRUE(folder.isValid());
}

std::optional<QStringList> workbookLines(const QString& path)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xlsx2csv")).isEmpty())
        return std::nullopt;
    QProcess tool;
    tool.start(QStringLiteral("xlsx2csv"), {path});
    // A tool that does not start, runs past 30 seconds or exits with an error gives nullopt, just
    // as a missing one does.
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return std::nullopt;
    QString text = QString::fromUtf8(tool.readAllStandardOutput());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList gbkLines(const QString& path)
{
    QFile file(path);
    // An unreadable file gives one line naming the path, so a failed text comparison shows the
    // cause.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<cannot read %1>").arg(path)};
    QStringList lines = rt::text::fromGbk(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::unique_ptr<rt::list::ListInstance> ExportFixture::wideList(int columns)
{
    QStringList text{QStringLiteral("[list]"), QStringLiteral("style = grid"), QString(), QStringLiteral("[columns]")};
    for (int c = 1; c <= columns; ++c)
        text << QStringLiteral("c%1  char(10)  heading=\"H%1\"").arg(c);
    text << QString() << QStringLiteral("[bands]") << QStringLiteral("header  height=80")
         << QStringLiteral("detail  height=76") << QString() << QStringLiteral("[layout]");
    // Objects start 100 apart and are 90 wide, so they never overlap: c3 spans 300 to 390 in both
    // bands.
    for (int c = 1; c <= columns; ++c)
        text << QStringLiteral("c%1_t  band=header x=%2 y=4 width=90 height=64").arg(c).arg(c * 100)
             << QStringLiteral("c%1  x=%2 y=4 width=90 height=64").arg(c).arg(c * 100);
    QStringList row;
    for (int c = 1; c <= columns; ++c)
        row << QStringLiteral("c%1=v%1").arg(c);
    text << QString() << QStringLiteral("[rows]") << row.join(QLatin1Char(' '));

    const QString definitions = folder.filePath(QStringLiteral("wide"));
    QDir().mkpath(definitions);
    QFile file(definitions + QStringLiteral("/d_export_wide.list"));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.join(QLatin1Char('\n')).toUtf8() + "\n") < 0)
        return nullptr;
    // Closing flushes the buffered text to disk before the list is created from it.
    file.close();
    library.addFolder(definitions);
    QString error;
    auto wide = rt::list::ListInstance::create(library, QStringLiteral("d_export_wide"), &error);
    EXPECT_TRUE(wide) << error.toStdString();
    return wide;
}

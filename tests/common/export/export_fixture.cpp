#include "export_fixture.h"

#include "text/gbk.h"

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
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<cannot read %1>").arg(path)};
    QStringList lines = rt::text::fromGbk(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

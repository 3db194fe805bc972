// The build's two backdrop steps, run as the build runs them: the probe of what the backdrops
// are drawn under, which must notice a font added after a build, and the maker's script, which
// must stop the build rather than leave a set that does not stand for this build.
#include "widgets/drawing_conditions.h"
#include "widgets/picture_library.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Finished {
    int exitCode = -1;
    QString errors;
};

Finished run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

QProcessEnvironment headless()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A font file the drawings read: one of the Chinese face's.
QString aFontDrawnWith()
{
    for (const QString& file : rt::pictures::filesDrawnFrom(rt::pictures::programIconTheme(), {}))
        if (file.endsWith(QLatin1String(".ttc")) || file.endsWith(QLatin1String(".otf"))
            || file.endsWith(QLatin1String(".ttf")))
            return file;
    return {};
}

// fontconfig's own configuration and one folder more, holding `font` under a name of its own:
// a machine where a font was installed since the build.
QProcessEnvironment withAFontAdded(const QTemporaryDir& folder, const QString& font)
{
    const QString fonts = folder.filePath(QStringLiteral("fonts"));
    const QString config = folder.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    if (!QDir().mkpath(fonts) || !QFile::link(font, fonts + QStringLiteral("/added.") + QFileInfo(font).suffix())
        || !file.open(QIODevice::WriteOnly))
        return {};
    file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
               "  <include ignore_missing=\"no\">/etc/fonts/fonts.conf</include>\n"
               "  <dir>" + fonts.toUtf8() + "</dir>\n"
               "  <cachedir>" + folder.filePath(QStringLiteral("cache")).toUtf8() + "</cachedir>\n"
               "</fontconfig>\n");
    QProcessEnvironment environment = headless();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    return environment;
}

TEST(DrawingConditionsProbe, RewritesItsFileOnlyWhenWhatTheBackdropsAreDrawnUnderChanged)
{
    if (!QFile::exists(QStringLiteral("/etc/fonts/fonts.conf")))
        GTEST_SKIP() << "fontconfig's configuration is not in /etc/fonts";
    const QString font = aFontDrawnWith();
    if (font.isEmpty())
        GTEST_SKIP() << "the Chinese face is not installed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString conditions = folder.filePath(QStringLiteral("drawing_conditions.txt"));
    const QString probe = QStringLiteral(DRAWING_CONDITIONS_PROBE);

    const Finished first = run(probe, {conditions}, headless());
    ASSERT_EQ(first.exitCode, 0) << first.errors.toStdString();
    const QByteArray written = contentsOf(conditions);
    EXPECT_TRUE(written.contains("fonts ")) << written.constData();

    // Nothing changed: the file keeps its time, so nothing drawn from it is drawn again.
    const QDateTime earlier = QDateTime::currentDateTime().addDays(-1);
    QFile file(conditions);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(earlier, QFileDevice::FileModificationTime));
    file.close();
    const Finished again = run(probe, {conditions}, headless());
    ASSERT_EQ(again.exitCode, 0) << again.errors.toStdString();
    EXPECT_EQ(QFileInfo(conditions).lastModified(), earlier);

    // A font added since: the file says so, and stays so while the fonts stay.
    QTemporaryDir fontFolder;
    const QProcessEnvironment added = withAFontAdded(fontFolder, font);
    ASSERT_FALSE(added.isEmpty());
    const Finished changed = run(probe, {conditions}, added);
    ASSERT_EQ(changed.exitCode, 0) << changed.errors.toStdString();
    const QByteArray rewritten = contentsOf(conditions);
    EXPECT_NE(rewritten, written);
    EXPECT_NE(QFileInfo(conditions).lastModified(), earlier);
    EXPECT_EQ(run(probe, {conditions}, added).exitCode, 0);
    EXPECT_EQ(contentsOf(conditions), rewritten);

    // A first build: the folder is made. Where the file cannot be written, the build stops.
    const QString fresh = folder.filePath(QStringLiteral("made/drawing_conditions.txt"));
    EXPECT_EQ(run(probe, {fresh}, headless()).exitCode, 0);
    EXPECT_EQ(contentsOf(fresh), written);
    const Finished refused = run(probe, {folder.path()}, headless());
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.errors.contains(QLatin1String("cannot write"))) << refused.errors.toStdString();
}

TEST(MakeBackdropsScript, AFailingMakerStopsTheBuildWithItsReasonAndLeavesNoSet)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString output = folder.filePath(QStringLiteral("backdrops.bin"));
    QFile earlier(output);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier build's set");
    earlier.close();
    // The maker writes beside the set first; where it cannot, it fails.
    ASSERT_TRUE(QDir().mkpath(output + QStringLiteral(".new")));

    const Finished made = run(QStringLiteral(CMAKE_PROGRAM),
                         {QStringLiteral("-DMAKER=" BACKDROP_MAKER), QStringLiteral("-DOUTPUT=") + output,
                          QStringLiteral("-P"), QStringLiteral(MAKE_BACKDROPS_SCRIPT)},
                         headless());
    EXPECT_NE(made.exitCode, 0);
    EXPECT_TRUE(made.errors.contains(QLatin1String("backdrop_maker failed"))) << made.errors.toStdString();
    EXPECT_TRUE(made.errors.contains(QLatin1String("cannot write"))) << made.errors.toStdString();
    EXPECT_FALSE(QFile::exists(output));
}

} // namespace

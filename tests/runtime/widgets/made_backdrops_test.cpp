// The backdrops drawn when the program is built stand for the drawing only where they are
// the very pixels this run draws.
#include "widgets/backdrop_painter.h"
#include "widgets/drawing_conditions.h"
#include "widgets/font_faces.h"
#include "widgets/made_backdrops.h"
#include "widgets/picture_library.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace rt::pictures;

// Compares the raw bytes of both images, after making sure that format and size agree. A failed
// ASSERT ends only this helper, so a loop that calls it goes on to the next picture.
void expectSamePixels(const QPixmap& made, const QPixmap& drawn)
{
    const QImage a = made.toImage();
    const QImage b = drawn.toImage();
    // Bytes mean the same only in the same format, so this comes before the comparison of the
    // data.
    ASSERT_EQ(a.format(), b.format());
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio());
    ASSERT_EQ(a.sizeInBytes(), b.sizeInBytes());
    // The whole buffer is compared, including any padding at the ends of the lines.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(a.constBits()), a.sizeInBytes()),
              QByteArray(reinterpret_cast<const char*>(b.constBits()), b.sizeInBytes()));
}

class MadeBackdrops : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first family is the one looked for among the installed fonts; first() needs a list
        // that is not empty.
        const QStringList families = rt::widgets::installedFamilies(u"黑体");
        if (!QFontDatabase::families().contains(families.first()))
            GTEST_SKIP() << "the Chinese face is not installed: the build makes no backdrops";
        // A skip in SetUp keeps the test body from running, so the tests below can count on both
        // the font and the theme.
        if (!programIconTheme().isInstalled())
            GTEST_SKIP() << "the icon theme is not installed";
    }
};

// Fails where the build's pictures are missing, stale or drawn otherwise than this run draws.
TEST_F(MadeBackdrops, EachIsByteForByteWhatThisRunDraws)
{
    const auto requests = backdropsMadeAtBuild();
    // The fixed count keeps an empty list from passing the loop with nothing compared, and
    // requests.back() below needs at least one entry.
    ASSERT_EQ(requests.size(), 6u);
    for (const BackdropRequest& request : requests) {
        SCOPED_TRACE(QStringLiteral("look %1, %2 x %3, %4%5")
                         .arg(int(request.look)).arg(request.size.width()).arg(request.size.height())
                         .arg(request.caption, request.highlighted ? QStringLiteral(", highlighted") : QString())
                         .toStdString());
        const auto made = madeBackdrop(request, programIconTheme());
        ASSERT_TRUE(made.has_value())
            << "the build's pictures are not this run's (fonts, icons or libraries changed since the "
               "build? build again, which draws them anew); this run draws under:\n"
            << drawingFacts(programIconTheme()).toStdString();
        expectSamePixels(*made, drawBackdrop(request, programIconTheme()));
    }
    // The library hands out the same pixels.
    const PictureLibrary library(QDir::currentPath(), QStringLiteral(":/no-pictures"));
    // The last request is the splash picture, which is what this name stands for in the library.
    // The resource root without pictures offers no original to be loaded in its place.
    expectSamePixels(library.load(u"res\\启动画面.jpg"), drawBackdrop(requests.back(), programIconTheme()));
}

TEST_F(MadeBackdrops, AnythingElseIsDrawn)
{
    // Each variant below is a copy of a request the build did make, with a single field changed,
    // so size, highlight, caption and icon are each shown to count in the match.
    const BackdropRequest splash = backdropsMadeAtBuild().back();
    ASSERT_EQ(splash.look, PlaceholderLook::Splash);
    BackdropRequest larger = splash;
    larger.size = QSize(640, 400);
    BackdropRequest highlighted = splash;
    highlighted.highlighted = true;
    BackdropRequest captioned = splash;
    captioned.caption = QStringLiteral("登 录");
    BackdropRequest otherIcon = backdropsMadeAtBuild().front();
    otherIcon.icon = QStringLiteral("document-save");
    for (const BackdropRequest& request : {larger, highlighted, captioned, otherIcon})
        EXPECT_FALSE(madeBackdrop(request, programIconTheme()).has_value());

    QTemporaryDir empty;
    // The request is unchanged here; only the theme differs, being looked for in an empty folder,
    // and that alone rules the made picture out.
    EXPECT_FALSE(madeBackdrop(splash, IconTheme(QStringLiteral("oxygen"), {empty.path()})).has_value());
    EXPECT_FALSE(madeBackdrop(splash, programIconTheme(), u":/no-such-set").has_value());
}

TEST(DrawingConditions, StampsHoldUntilAFileChanges)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("font.ttc"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("one");
    file.close();
    // The second file does not exist. Its absence is no obstacle: the stamps hold as long as it
    // stays absent and the first file is unchanged.
    const QStringList paths{path, folder.filePath(QStringLiteral("absent.png"))};
    const QByteArray stamps = fileStamps(paths);
    EXPECT_TRUE(stampsHold(stamps));

    // Appending takes the file from three bytes to six, so it differs in length and not only in
    // its time of change.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("two");
    file.close();
    EXPECT_FALSE(stampsHold(stamps));
    // A file that has gone must not count as unchanged either.
    QFile::remove(path);
    EXPECT_FALSE(stampsHold(stamps));
}

} // namespace

/*
 * Checks how a theme's index leads to an icon file and how that file is painted to a shown size.
 * Every test starts from a small theme written to a temporary folder, whose drawings are flat
 * squares of colour, so one pixel of a painted icon tells which size was picked. The tests ask
 * IconTheme for file paths first, then paint through paintThemedIcon, and end with themes that
 * cannot be found.
 */
#include "widgets/icon_theme.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using rt::pictures::IconTheme;

// A theme "sample" in a folder of its own: "document-save" drawn at 16 and 48 pixels,
// "help-about" only at 16; a 32 folder that exists but is not listed in the index, and
// a listed one without a size.
class IconThemeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The theme's name is the name of its folder, and theme() passes the parent folder as the
        // place to search.
        const QString root = m_folder.filePath(QStringLiteral("sample"));
        QDir().mkpath(root);
        QFile index(root + QStringLiteral("/index.theme"));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Text));
        // The spaces in "Size = 48" matter: the 48 drawing is expected below, so that section has
        // to be read in spite of them.
        index.write("[Icon Theme]\nName=Sample\nName[zh_CN]=样例\n"
                    "Directories=16x16/actions,48x48/actions,nosize/actions\n\n"
                    "[16x16/actions]\nSize=16\nType=Threshold\n\n"
                    "[48x48/actions]\nSize = 48\n\n"
                    "[32x32/actions]\nSize=32\n\n"
                    "[nosize/actions]\nContext=Actions\n");
        // Closing writes out what is still buffered, so that a theme reading the index through its
        // own file handle finds it whole.
        index.close();
        putIcon(root + QStringLiteral("/16x16/actions/document-save.png"), 16, Qt::red);
        putIcon(root + QStringLiteral("/48x48/actions/document-save.png"), 48, Qt::blue);
        putIcon(root + QStringLiteral("/16x16/actions/help-about.png"), 16, Qt::green);
        // Black marks the two drawings that must not be picked. This one would fit a 32 pixel
        // place exactly, yet the painting test expects blue there.
        putIcon(root + QStringLiteral("/32x32/actions/document-save.png"), 32, Qt::black);
        putIcon(root + QStringLiteral("/nosize/actions/document-save.png"), 24, Qt::black);
    }

    static void putIcon(const QString& path, int side, Qt::GlobalColor color)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(color);
        // A failed ASSERT leaves only this helper: SetUp goes on with the next icon, though the
        // test already counts as failed.
        ASSERT_TRUE(image.save(path, "PNG"));
    }

    IconTheme theme(const QString& name = QStringLiteral("sample")) const
    {
        return IconTheme(name, {m_folder.path()});
    }

    QTemporaryDir m_folder;
};

TEST_F(IconThemeTest, TheDrawingNearestInSizeIsChosenTheLargerPreferred)
{
    // The rule in numbers: the smallest drawing not below the asked size, or else the largest. At
    // 24 the 16 is only 8 away and the 48 is 24 away, yet the 48 is expected.
    const struct {
        const char* icon;
        int pixels;
        const char* file;   // below the theme's root, or empty for none
    } cases[] = {
        {"document-save", 8, "16x16/actions/document-save.png"},
        {"document-save", 16, "16x16/actions/document-save.png"},
        {"document-save", 24, "48x48/actions/document-save.png"},   // not the unlisted 32
        {"document-save", 200, "48x48/actions/document-save.png"},
        {"help-about", 40, "16x16/actions/help-about.png"},         // the largest there is
        {"no-such-icon", 16, ""},
    };
    const IconTheme sample = theme();
    ASSERT_TRUE(sample.isInstalled());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.icon) + " at " + std::to_string(c.pixels));
        const auto file = sample.iconFile(QString::fromLatin1(c.icon), c.pixels);
        if (*c.file == '\0') {
            EXPECT_FALSE(file.has_value());
            continue;
        }
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(*file, m_folder.filePath(QStringLiteral("sample/") + QString::fromLatin1(c.file)));
    }
}

TEST_F(IconThemeTest, AnIconIsDrawnToFillTheShownSizeAndItsHighlightDiffers)
{
    const IconTheme sample = theme();
    const auto square = rt::pictures::paintThemedIcon(sample, u"document-save", QSize(32, 32), false);
    ASSERT_TRUE(square.has_value());
    EXPECT_EQ(square->size(), QSize(32, 32));
    EXPECT_EQ(square->toImage().pixelColor(16, 16), QColor(Qt::blue));

    // A wide place keeps the icon square, centred; the sides stay clear.
    const auto wide = rt::pictures::paintThemedIcon(sample, u"document-save", QSize(40, 20), false);
    ASSERT_TRUE(wide.has_value());
    EXPECT_EQ(wide->size(), QSize(40, 20));
    EXPECT_EQ(wide->toImage().pixelColor(20, 10), QColor(Qt::blue));
    // The icon is 20 pixels square and centred in 40, so it covers x from 10 to 29 and x = 2 lies
    // in the clear margin.
    EXPECT_EQ(wide->toImage().pixelColor(2, 10).alpha(), 0);

    const auto highlighted = rt::pictures::paintThemedIcon(sample, u"document-save", QSize(32, 32), true);
    ASSERT_TRUE(highlighted.has_value());
    EXPECT_EQ(highlighted->size(), QSize(32, 32));
    EXPECT_NE(highlighted->toImage(), square->toImage());
}

TEST_F(IconThemeTest, AThemeThatIsNotInstalledFindsNothing)
{
    const IconTheme missing = theme(QStringLiteral("not-installed"));
    EXPECT_FALSE(missing.isInstalled());
    EXPECT_FALSE(missing.iconFile(u"document-save", 16).has_value());
    EXPECT_FALSE(rt::pictures::paintThemedIcon(missing, u"document-save", QSize(16, 16), false));
    // The name is that of the theme on disk, but with no folder to search it is not found.
    EXPECT_FALSE(IconTheme(QStringLiteral("sample"), {}).isInstalled());
}

} // namespace

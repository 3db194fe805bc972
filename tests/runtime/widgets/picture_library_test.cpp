#include "widgets/picture_catalogue.h"
#include "widgets/picture_library.h"
#include "widgets/picture_name.h"
#include "widgets/stock_icon_painter.h"

#include <QDir>
#include <QMap>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using rt::pictures::PictureLibrary;
using rt::pictures::PictureSource;

constexpr char16_t kTestResources[] = u":/test-pictures";   // holds res/logo1.jpg, 12 × 8

class PictureLibraryTest : public ::testing::Test {
protected:
    // Makes a new library on each call, so a picture put into the folder just before is seen, and
    // nothing is carried over from an earlier call.
    PictureLibrary library() const
    {
        return PictureLibrary(m_folder.path(), QString::fromUtf16(kTestResources));
    }

    void putPicture(const QString& relative, QSize size) const
    {
        const QString path = m_folder.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // The data is PNG whatever the name's extension, so names such as "pic.bmp" load only if
        // the format is told from the content.
        ASSERT_TRUE(image.save(path, "PNG"));
    }

    QTemporaryDir m_folder;
};

TEST_F(PictureLibraryTest, ResourcePictureIsFoundWithoutRegardToCaseOrBackslashes)
{
    // The variants cover upper case, a forward slash, a doubled backslash and blanks around the
    // name; all four must lead to the one resource.
    for (const char* name : {"res\\logo1.jpg", "res\\LOGO1.jpg", "RES/Logo1.JPG", " res\\\\logo1.jpg "}) {
        SCOPED_TRACE(name);
        const auto path = library().originalPath(QString::fromUtf8(name));
        ASSERT_TRUE(path.has_value());
        EXPECT_TRUE(path->startsWith(QString::fromUtf16(kTestResources)));
        EXPECT_EQ(library().load(QString::fromUtf8(name)).size(), QSize(12, 8));
    }
}

TEST_F(PictureLibraryTest, WorkingFolderPictureBeatsTheResource)
{
    // Folder and file are written in another case than the name asked for below, so the match must
    // ignore case even where the file system does not. The size tells the sources apart: 30 × 20
    // is this file, 12 × 8 the resource.
    putPicture(QStringLiteral("Res/LOGO1.jpg"), QSize(30, 20));

    EXPECT_EQ(library().load(u"res\\logo1.jpg").size(), QSize(30, 20));
    EXPECT_TRUE(library().originalPath(u"res\\logo1.jpg")->startsWith(m_folder.path()));
}

TEST_F(PictureLibraryTest, ChineseAndDotSlashNamesAreFoundInTheWorkingFolder)
{
    putPicture(QStringLiteral("res/登录1.jpg"), QSize(50, 14));
    putPicture(QStringLiteral("pic.bmp"), QSize(9, 11));

    EXPECT_EQ(library().load(u"res\\登录1.jpg").size(), QSize(50, 14));
    EXPECT_EQ(library().load(u".\\pic.bmp").size(), QSize(9, 11));
}

TEST_F(PictureLibraryTest, MissingPicturesAreDrawnAtASensibleSize)
{
    // None of these names has a file, yet each must give a picture. Names ending in an exclamation
    // mark are stock names, and even an unknown one gets 16 × 16 rather than nothing.
    const struct {
        const char* name;
        QSize size;
    } cases[] = {
        {"res\\dlnew.jpg", {546, 253}},     // the log-in background, at the window's size
        {"res\\登录2.jpg", {83, 28}},
        {"pic\\kj01.ico", {32, 32}},
        {"pic\\t4_1.gif", {24, 24}},
        {"ORDERUP.BMP", {11, 11}},
        {"zevaru.gif", {32, 32}},            // named, carried by nothing
        {"C:\\My Documents\\bz.BMP", {32, 32}},
        {"unknown.jpg", {96, 72}},
        {"AppIcon!", {32, 32}},
        {"Custom039!", {16, 16}},
        {"NoSuchStock!", {16, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPixmap picture = library().load(QString::fromUtf8(c.name));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), c.size);
        // A drawn picture has no path: load() succeeding does not mean that an original exists.
        EXPECT_FALSE(library().originalPath(QString::fromUtf8(c.name)).has_value());
    }
}

// Every name of the catalogue from `library` at its size: an icon from `iconSource`, a
// drawing always drawn. Gives each picture by its name.
QMap<QString, QImage> expectWholeCatalogue(const PictureLibrary& library, PictureSource iconSource)
{
    QMap<QString, QImage> pictures;
    for (const auto& entry : rt::pictures::catalogue()) {
        const QString name = QString::fromUtf16(entry.name);
        SCOPED_TRACE(name.toStdString());
        const rt::pictures::Picture picture = library.find(name);
        EXPECT_EQ(picture.source,
                  rt::pictures::isStandInLook(entry.look) ? iconSource : PictureSource::Drawing);
        EXPECT_EQ(picture.pixmap.size(), QSize(entry.width, entry.height));
        pictures.insert(name, picture.pixmap.toImage());
    }
    return pictures;
}

// With the icon theme installed, every name of the catalogue is a themed icon or one of the
// program's drawings, and a highlighted variant differs from its normal one.
TEST_F(PictureLibraryTest, EveryNameTheSystemUsesIsAThemedIconOrADrawing)
{
    if (!rt::pictures::programIconTheme().isInstalled())
        GTEST_SKIP() << "the icon theme is not installed";
    const PictureLibrary withoutOriginals(m_folder.path(), QStringLiteral(":/no-pictures"));
    const QMap<QString, QImage> pictures = expectWholeCatalogue(withoutOriginals, PictureSource::ThemedIcon);
    QMap<QString, QString> normalNames;   // by the name less its highlight mark
    // captionOf() drops the closing mark, so "res\登录1.jpg" and "res\登录2.jpg" both give "登录" and
    // the highlighted entry finds its normal one. If two normal names share a caption, the later
    // one replaces the earlier.
    for (const auto& entry : rt::pictures::catalogue())
        if (!entry.highlighted)
            normalNames.insert(rt::pictures::captionOf(entry.name), QString::fromUtf16(entry.name));
    for (const auto& entry : rt::pictures::catalogue()) {
        const QString name = QString::fromUtf16(entry.name);
        const auto normal = normalNames.constFind(rt::pictures::captionOf(name));
        // A highlighted entry without a normal partner has nothing to be compared with and is
        // passed over.
        if (entry.highlighted && normal != normalNames.constEnd()) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_NE(pictures.value(name), pictures.value(*normal));
        }
    }
    // Stock pictures are drawn even though the theme is installed; they do not come from it.
    for (const QString& stock : rt::pictures::knownStockNames()) {
        SCOPED_TRACE(stock.toStdString());
        EXPECT_EQ(withoutOriginals.find(stock).source, PictureSource::Drawing);
    }
}

// Without the theme the icons fall back to their captioned stand-ins; the drawings stay.
TEST_F(PictureLibraryTest, WithoutTheThemeIconsBecomeStandInsAndNothingFails)
{
    const PictureLibrary withoutTheme(m_folder.path(), QStringLiteral(":/no-pictures"),
                                      rt::pictures::IconTheme(QStringLiteral("no-such-theme")));
    expectWholeCatalogue(withoutTheme, PictureSource::StandIn);
    EXPECT_EQ(withoutTheme.find(u"zevaru.gif").source, PictureSource::StandIn);
}

TEST_F(PictureLibraryTest, DrawnPicturesComeAtTheShownSizeFilesAtTheirOwn)
{
    // This file stands for an original: asked for at 64 × 64 below, it must still come at its own
    // 30 × 20, as only pictures made by the program follow the shown size.
    putPicture(QStringLiteral("res/商品档案信息.jpg"), QSize(30, 20));
    const struct {
        const char* name;
        QSize shown;
        QSize expected;
    } cases[] = {
        {"pic\\kj01.ico", {48, 48}, {48, 48}},
        {"pic\\hg.jpg", {185, 35}, {185, 35}},
        {"res\\商品档案信息.jpg", {64, 64}, {30, 20}},
        {"pic\\kj01.ico", {}, {32, 32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(library().load(QString::fromUtf8(c.name), c.shown).size(), c.expected);
    }
}

TEST_F(PictureLibraryTest, HighlightedStandInDiffersFromTheNormalOne)
{
    // The comparison is made on images because QPixmap offers none by content.
    EXPECT_NE(library().load(u"res\\登录1.jpg").toImage(), library().load(u"res\\登录2.jpg").toImage());
}

TEST_F(PictureLibraryTest, EmptyNameIsNoPicture)
{
    EXPECT_TRUE(library().load(u"").isNull());
    EXPECT_TRUE(library().load(u"   ").isNull());
}

} // namespace

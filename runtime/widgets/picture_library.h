#pragma once

#include "icon_theme.h"

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringView>

#include <optional>

namespace rt::pictures {

// Where the program carries its pictures: the resource root, under which a
// declared name lies at its normalised path (":/pictures/res/登录1.jpg").
inline constexpr char16_t kResourceRoot[] = u":/pictures";

// Where a picture was found.
enum class PictureSource {
    None,        // an empty name
    File,        // a file in the working folder or among the resources
    ThemedIcon,  // the icon of that meaning from the icon theme
    Drawing,     // drawn by the program: a backdrop, an arrow, a stock icon
    StandIn,     // a captioned stand-in: the icon theme lacks the icon
};

struct Picture {
    QPixmap pixmap;
    PictureSource source = PictureSource::None;
};

// The icon theme of the program, read once.
const IconTheme& programIconTheme();

// Finds pictures by the names the declarations give them. A name is looked for
// without regard to letter case, first in the working folder (so a user's own file
// replaces the picture the program carries), then among the program's resources.
// Where neither has it, the picture is the icon of that meaning from the icon theme
// or the program's own drawing (see picture_catalogue), and a stand-in only where the
// theme does not have the icon; stock names ("Help!") are always drawn. A missing
// picture is never an error.
class PictureLibrary {
public:
    explicit PictureLibrary(QString workingFolder,
                            QString resourceRoot = QString::fromUtf16(kResourceRoot),
                            IconTheme theme = programIconTheme());

    // The file that holds the original picture, or none when it is drawn.
    std::optional<QString> originalPath(QStringView name) const;
    // The picture: null only for an empty name. An icon or drawing is made at `shown`
    // where the control shows it at that size, else at the size the catalogue gives;
    // a file comes at its own size.
    QPixmap load(QStringView name, QSize shown = QSize()) const;
    Picture find(QStringView name, QSize shown = QSize()) const;

private:
    QPixmap loadOriginal(const QString& path) const;
    Picture drawn(const QString& normalised, QSize shown) const;

    QString m_workingFolder;
    QString m_resourceRoot;
    IconTheme m_theme;
};

// A picture by name, the working folder being the current folder.
QPixmap load(QStringView name, QSize shown = QSize());

} // namespace rt::pictures

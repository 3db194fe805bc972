#pragma once

#include <QPixmap>
#include <QString>
#include <QStringView>

#include <optional>

namespace rt::pictures {

// Where the program carries its pictures: the resource root, under which a
// declared name lies at its normalised path (":/pictures/res/登录1.jpg").
inline constexpr char16_t kResourceRoot[] = u":/pictures";

// Finds pictures by the names the declarations give them. A name is looked for
// without regard to letter case, first in the working folder (so a user's own file
// replaces the picture the program carries), then among the program's resources.
// Where neither has it, a stand-in is drawn under that name; stock names ("Help!")
// are always drawn. A missing picture is never an error.
class PictureLibrary {
public:
    explicit PictureLibrary(QString workingFolder,
                            QString resourceRoot = QString::fromUtf16(kResourceRoot));

    // The file that holds the original picture, or none when only a stand-in exists.
    std::optional<QString> originalPath(QStringView name) const;
    // The picture: null only for an empty name.
    QPixmap load(QStringView name) const;

private:
    QPixmap loadOriginal(const QString& path) const;

    QString m_workingFolder;
    QString m_resourceRoot;
};

// A picture by name, the working folder being the current folder.
QPixmap load(QStringView name);

} // namespace rt::pictures

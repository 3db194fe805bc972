/*
 * Turns the icon name of a menu into a small picture, giving a null pixmap when the name is empty,
 * the file is not found or its content cannot be decoded.
 */
#include "menu_icon_file.h"

#include "widgets/case_blind_path.h"
#include "widgets/picture_name.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace chrome {

QPixmap loadMenuIcon(const QString& fileName)
{
    const QString normalised = rt::pictures::normalisedName(fileName);
    if (normalised.isEmpty())
        return {};
    QString path = normalised;
    // Only relative names are searched without regard to case; an absolute path is used as
    // spelled.
    if (QFileInfo(normalised).isRelative()) {
        const auto found = rt::pictures::findCaseBlind(QDir::currentPath(), normalised);
        if (!found)
            return {};
        path = *found;
    }
    QImageReader reader(path);
    reader.setScaledSize(QSize(16, 16));
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

} // namespace chrome

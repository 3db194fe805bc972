/*
 * Asks for a picture file, clears the control and reads the file in fixed chunks under a wait
 * cursor. The number of reads is worked out from the file size beforehand.
 */
#include "gf_open_pic.h"

#include "ui/file_dialogs.h"
#include "widgets/picture_control.h"

#include <QApplication>
#include <QFile>

namespace common {

namespace {

constexpr qint64 kChunk = 32765;

// The whole file, read in the chunks the picture functions have always used; none when it
// cannot be opened or read.
std::optional<QByteArray> readInChunks(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const int reads = pictureReadCount(file.size());
    QByteArray result;
    for (int i = 0; i < reads; ++i) {
        const QByteArray chunk = file.read(kChunk);
        // An empty chunk without an error is accepted: an empty file still gets one read.
        if (chunk.isEmpty() && file.error() != QFileDevice::NoError)
            return std::nullopt;
        result.append(chunk);
    }
    return result;
}

} // namespace

int pictureReadCount(qint64 length)
{
    if (length <= kChunk)
        return 1;
    // Rounds up: 65530 bytes take 2 reads, 65531 take 3.
    return int((length + kChunk - 1) / kChunk);
}

std::optional<QByteArray> gf_open_pic(rt::widgets::PictureControl& p_1)
{
    const rt::FileChoice choice = rt::chooseFileToOpen(QStringLiteral("选择图片文件"), QStringLiteral("BMP"),
                                                       QStringLiteral("图片文件(*.BMP),*.BMP"));
    if (choice.result != 1)
        return std::nullopt;
    // Cleared only after a choice, but before the read, so a file that cannot be read leaves the
    // control empty.
    p_1.setPictureName(QString());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QByteArray> bytes = readInChunks(choice.path);
    QApplication::restoreOverrideCursor();
    return bytes;
}

} // namespace common

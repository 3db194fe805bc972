/*
 * Hands out a file in pieces and tells data, end of file and failure apart by the return value
 * alone: 70000 bytes come as 32765, 32765 and 4470, then kEndOfFile.
 */
#include "file_reader.h"

#include "file_functions.h"

#include <QFileInfo>

namespace rt {

bool FileReader::open(const QString& path)
{
    close();
    const QString local = files::localPath(path);
    if (!QFileInfo(local).isFile())
        return false;
    m_file.setFileName(local);
    return m_file.open(QIODevice::ReadOnly);
}

int FileReader::read(QByteArray& piece)
{
    if (!m_file.isOpen())
        return -1;
    const QByteArray bytes = m_file.read(kPieceSize);
    // Tested before emptiness, since a failed read also gives no bytes and would pass for the end
    // of the file.
    if (m_file.error() != QFileDevice::NoError)
        return -1;
    if (bytes.isEmpty())
        return kEndOfFile;
    piece = bytes;
    return int(bytes.size());
}

} // namespace rt

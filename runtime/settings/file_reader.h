#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace rt {

// A file opened for reading as a byte stream, read piece by piece as the scripts do:
// each read gives at most kPieceSize bytes.
class FileReader {
public:
    static constexpr int kPieceSize = 32765;
    static constexpr int kEndOfFile = -100;

    bool open(const QString& path);
    bool isOpen() const { return m_file.isOpen(); }

    // The number of bytes put into `piece` (1 to kPieceSize), kEndOfFile when
    // nothing is left, -1 when the file is not open or cannot be read.
    int read(QByteArray& piece);

    void close() { m_file.close(); }

private:
    QFile m_file;
};

} // namespace rt

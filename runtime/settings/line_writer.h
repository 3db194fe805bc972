#pragma once

#include <QFile>
#include <QString>

namespace rt {

// A text file written line by line as the scripts' exports do: GBK, each line ended
// by CRLF. Characters GBK cannot hold are written as '?'.
class LineWriter {
public:
    enum class Mode { Replace, Append };

    bool open(const QString& path, Mode mode = Mode::Replace);
    bool isOpen() const { return m_file.isOpen(); }

    // Bytes written including the line ending, -1 when not open or on a write error.
    int writeLine(const QString& line);

    // False when buffered lines could not be written out.
    bool close();

private:
    QFile m_file;
};

} // namespace rt

/*
 * Encodes each line and hands it to a buffered QFile together with its CRLF. Since lines may wait
 * in the buffer, a write error can surface as late as close, so its result matters as much as
 * writeLine's.
 */
#include "line_writer.h"

#include "file_functions.h"
#include "text/gbk.h"

namespace rt {

bool LineWriter::open(const QString& path, Mode mode)
{
    // A file still open is finished first; whether its last lines got out is not reported here.
    close();
    m_file.setFileName(files::localPath(path));
    const QIODevice::OpenMode openMode =
        mode == Mode::Append ? QIODevice::WriteOnly | QIODevice::Append
                             : QIODevice::WriteOnly | QIODevice::Truncate;
    return m_file.open(openMode);
}

int LineWriter::writeLine(const QString& line)
{
    if (!m_file.isOpen())
        return -1;
    const QByteArray bytes = rt::text::toGbk(line) + "\r\n";
    if (m_file.write(bytes) != bytes.size())
        return -1;
    return int(bytes.size());
}

bool LineWriter::close()
{
    if (!m_file.isOpen())
        return true;
    const bool flushed = m_file.flush();
    m_file.close();
    return flushed && m_file.error() == QFileDevice::NoError;
}

} // namespace rt

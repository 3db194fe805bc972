/*
 * Keeps the file as a list of raw byte lines, each apart from its line ending, and decodes a line
 * only to compare or read it, so untouched lines are saved exactly as they came. load splits the
 * bytes and settles the encoding and the ending for added lines; lookups go through findSection,
 * then findKey within the range it gives. setValue and removeKey change only the list in memory,
 * and save joins it and replaces the file whole. Call save only after a load that returned true,
 * or an existing file is replaced by whatever little the object holds.
 */
#include "ini_file.h"

#include "file_functions.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace rt {

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

bool sameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool holdsLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

bool isCommentOrBlank(const QString& trimmedLine)
{
    return trimmedLine.isEmpty() || trimmedLine.startsWith(QLatin1Char(';'));
}

// Takes off one pair of quotes at most: ""a"" gives "a" with its inner quotes kept. The size check
// leaves a value that is a single quote character as it is.
QString unquoted(const QString& value)
{
    if (value.size() >= 2 && value.front() == value.back()
        && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')))
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

IniFile::IniFile(const QString& path, files::TextFileEncoding newFileEncoding)
    : m_path(files::localPath(path))
    , m_newFileEncoding(newFileEncoding)
    , m_encoding(newFileEncoding)
    , m_lineEnding(kCrLf)
{
}

bool IniFile::load()
{
    m_lines.clear();
    m_encoding = m_newFileEncoding;
    m_lineEnding = kCrLf;
    if (!QFileInfo::exists(m_path))
        return true;

    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;

    const auto encoding = files::detectTextFileEncoding(bytes, m_newFileEncoding);
    if (encoding == files::TextFileEncoding::Utf16LeBom
        || encoding == files::TextFileEncoding::Utf16BeBom)
        return false;
    m_encoding = encoding;
    // The mark is cut off here and put back by save from m_encoding. Left in, it would stand
    // before the '[' of a header on the first line and hide that section.
    bytes.remove(0, files::byteOrderMark(encoding).size());

    bool lineEndingSeen = false;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        if (newline < 0) {
            m_lines.append({bytes.mid(start), {}});
            break;
        }
        // For "a=1\r\n" the newline is at 4 and textEnd is 3, so the line keeps "a=1" as its bytes
        // and "\r\n" as its ending.
        const bool crlf = newline > start && bytes.at(newline - 1) == '\r';
        const qsizetype textEnd = crlf ? newline - 1 : newline;
        Line line{bytes.mid(start, textEnd - start), bytes.mid(textEnd, newline + 1 - textEnd)};
        // The first ending found becomes the one for added lines; in a file of mixed endings the
        // later ones do not count.
        if (!lineEndingSeen) {
            m_lineEnding = line.ending;
            lineEndingSeen = true;
        }
        m_lines.append(line);
        start = newline + 1;
    }
    return true;
}

bool IniFile::save(Access access) const
{
    // A new settings file is its owner's alone (server.ini holds the deletion password's
    // hash); one that exists keeps its mode, as QSaveFile does, unless the secret is written.
    const bool ownerOnly = access == Access::OwnerOnly || !QFileInfo::exists(m_path);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set on the new copy before anything is written: the file put in place has never been
    // readable by others.
    if (ownerOnly)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray bytes = files::byteOrderMark(m_encoding);
    for (const Line& line : m_lines)
        bytes += line.bytes + line.ending;
    // Returning without commit discards the temporary copy, and the file on disk stays as it was.
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const auto range = findSection(section.trimmed());
    if (!range)
        return std::nullopt;
    const int index = findKey(*range, key.trimmed());
    if (index < 0)
        return std::nullopt;
    const QString text = lineText(index);
    // findKey has made sure there is a '='. The first one splits the line, so a value may hold
    // more of them: path = "a=b" gives a=b.
    return unquoted(text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed());
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    const QString sectionText = section.trimmed();
    const QString keyText = key.trimmed();
    if (sectionText.isEmpty() || keyText.isEmpty() || holdsLineBreak(sectionText)
        || holdsLineBreak(keyText) || holdsLineBreak(value)
        || keyText.contains(QLatin1Char('=')) || keyText.startsWith(QLatin1Char(';'))
        || keyText.startsWith(QLatin1Char('[')))
        return false;

    // Every text is encoded before the line list is changed, here and for the key and section
    // below, so a refusal leaves the contents whole.
    const auto valueBytes = files::encodeText(value, m_encoding);
    if (!valueBytes)
        return false;

    const auto range = findSection(sectionText);
    const int index = range ? findKey(*range, keyText) : -1;
    if (index >= 0) {
        // Keep the line's own spelling of the key and its spacing around '='. '=' and
        // blanks are single bytes that no GBK or UTF-8 character contains.
        const QByteArray& old = m_lines[index].bytes;
        // With "Key = old" the '=' is at 4, valueStart moves from 5 over the blank to 6, and "Key
        // = " is kept before the new value. Everything after that goes, including quotes around
        // the old value.
        qsizetype valueStart = old.indexOf('=') + 1;
        while (valueStart < old.size() && (old[valueStart] == ' ' || old[valueStart] == '\t'))
            ++valueStart;
        m_lines[index].bytes = old.left(valueStart) + *valueBytes;
        return true;
    }

    const auto keyBytes = files::encodeText(keyText, m_encoding);
    if (!keyBytes)
        return false;
    const QByteArray keyLine = *keyBytes + '=' + *valueBytes;
    if (range) {
        insertLine(lastNonBlankLine(*range) + 1, keyLine);
        return true;
    }

    const auto sectionBytes = files::encodeText(sectionText, m_encoding);
    if (!sectionBytes)
        return false;
    // When the last line has no ending, the header is first stored without one and gets it as the
    // key line follows.
    appendLine('[' + *sectionBytes + ']');
    appendLine(keyLine);
    return true;
}

bool IniFile::removeKey(const QString& section, const QString& key)
{
    const auto range = findSection(section.trimmed());
    const int index = range ? findKey(*range, key.trimmed()) : -1;
    if (index < 0)
        return false;
    m_lines.removeAt(index);
    return true;
}

QString IniFile::lineText(int index) const
{
    return files::decodeText(m_lines[index].bytes, m_encoding);
}

std::optional<QString> IniFile::sectionName(int index) const
{
    const QString text = lineText(index).trimmed();
    // The last ']' closes the name, so "[a] ; note" is section "a" and "[a]b]" is "a]b". "[]"
    // gives an empty name rather than no name, and so still ends the section before it.
    const qsizetype close = text.lastIndexOf(QLatin1Char(']'));
    if (!text.startsWith(QLatin1Char('[')) || close < 1)
        return std::nullopt;
    return text.mid(1, close - 1).trimmed();
}

// The range ends at the next header of whatever name, or at the end of the file. Its indexes hold
// only until a line is inserted or removed.
std::optional<IniFile::SectionRange> IniFile::findSection(const QString& section) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const auto name = sectionName(i);
        if (!name || !sameName(*name, section))
            continue;
        SectionRange range{i, int(m_lines.size())};
        for (int j = i + 1; j < m_lines.size(); ++j) {
            if (sectionName(j)) {
                range.end = j;
                break;
            }
        }
        return range;
    }
    return std::nullopt;
}

int IniFile::findKey(const SectionRange& range, const QString& key) const
{
    for (int i = range.header + 1; i < range.end; ++i) {
        const QString text = lineText(i).trimmed();
        if (isCommentOrBlank(text))
            continue;
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        // A line that starts with '=' has no key and is passed over.
        if (equals > 0 && sameName(text.left(equals).trimmed(), key))
            return i;
    }
    return -1;
}

int IniFile::lastNonBlankLine(const SectionRange& range) const
{
    // Blank lines before the next section stay below an added key: with the header at 0, a key at
    // 1, a blank at 2 and the next header at 3, this gives 1 and the key goes in at 2. A section
    // without keys gives its header.
    int last = range.end - 1;
    while (last > range.header && lineText(last).trimmed().isEmpty())
        --last;
    return last;
}

void IniFile::insertLine(int index, const QByteArray& bytes)
{
    Line line{bytes, m_lineEnding};
    // Only a last line can lack its ending; the file keeps ending without a line break.
    if (index > 0 && m_lines[index - 1].ending.isEmpty()) {
        m_lines[index - 1].ending = m_lineEnding;
        line.ending.clear();
    }
    m_lines.insert(index, line);
}

void IniFile::appendLine(const QByteArray& bytes)
{
    insertLine(int(m_lines.size()), bytes);
}

} // namespace rt

#pragma once

#include "text_file_encoding.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace rt {

// A settings file of sections and keys ("server.ini"), read and edited so that
// everything not written stays byte for byte as it was: comments (';'), blank lines,
// order, other sections, each line's ending and the file's encoding. Section and key
// names are compared without regard to case, surrounding blanks are not part of a
// name or value, and a value in matching quotes is read without them; the first of
// two sections or keys of one name is the one read and written.
//
// Nothing touches the disk except load() and save(); a missing file loads as empty
// and is created only by save().
class IniFile {
public:
    // `newFileEncoding` is used for a file that does not exist yet or holds only ASCII;
    // new files end their lines with CRLF.
    explicit IniFile(const QString& path,
                     files::TextFileEncoding newFileEncoding = files::TextFileEncoding::Gbk);

    // False when the file exists but cannot be read, or is UTF-16 (whose lines this
    // class cannot edit without rewriting them); the contents are then empty.
    bool load();

    // Who may read the file once saved. A new file is its owner's alone either way; one that
    // exists keeps its mode, unless it is to hold a secret (a password's hash), which others
    // on the machine could read and guess at.
    enum class Access { Kept, OwnerOnly };
    bool save(Access access = Access::Kept) const;

    const QString& path() const { return m_path; }
    files::TextFileEncoding encoding() const { return m_encoding; }

    std::optional<QString> value(const QString& section, const QString& key) const;

    // A missing key is added after the last non-blank line of its section, a missing
    // section at the end of the file. False, with nothing changed, when a name is
    // empty, when a name or the value would break the file's form (a line break, a
    // key with '=' or starting with ';' or '['), or when the file's encoding cannot
    // hold the text.
    bool setValue(const QString& section, const QString& key, const QString& value);

    // False when the key is not there.
    bool removeKey(const QString& section, const QString& key);

private:
    struct Line {
        QByteArray bytes;   // without its line ending
        QByteArray ending;  // "\r\n", "\n", or empty on a last line that has none
    };

    struct SectionRange {
        int header = -1;    // line of "[name]"
        int end = -1;       // one past its last line
    };

    QString lineText(int index) const;
    std::optional<QString> sectionName(int index) const;
    std::optional<SectionRange> findSection(const QString& section) const;
    int findKey(const SectionRange& range, const QString& key) const;
    int lastNonBlankLine(const SectionRange& range) const;
    void insertLine(int index, const QByteArray& bytes);
    void appendLine(const QByteArray& bytes);

    QString m_path;
    files::TextFileEncoding m_newFileEncoding;
    files::TextFileEncoding m_encoding;
    QByteArray m_lineEnding;
    QList<Line> m_lines;
};

} // namespace rt

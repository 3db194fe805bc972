/*
 * Reads text files of several encodings into lists of lines with readGbkLines and writes GBK lines
 * with LineWriter, whose output is also read back through readGbkLines.
 */
#include "settings/line_writer.h"
#include "settings/text_lines.h"

#include "file_bytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The length counts UTF-16 units without the terminating zero, so 串号, CR LF and A2 make 6 units,
// or 12 bytes after the mark. The units are copied in the machine's byte order, which matches FF
// FE on a little-endian one.
QByteArray utf16le(const char16_t* text, size_t length)
{
    return QByteArray("\xFF\xFE")
           + QByteArray(reinterpret_cast<const char*>(text), qsizetype(length * 2));
}

TEST(ReadGbkLines, OneEntryPerLineInEachEncoding)
{
    static const char16_t utf16Text[] = u"串号\r\nA2";
    // A break ends a line and does not open another: "\r\n" alone gives one empty entry, and an
    // empty file gives none.
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"crlf", "861234\r\n865678\r\n", {"861234", "865678"}},
        {"lf, no final break", "a\nb", {"a", "b"}},
        {"lone cr", "a\rb\r", {"a", "b"}},
        {"blank line kept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"only a break", "\r\n", {""}},
        {"empty", "", {}},
        {"gbk", "\xB4\xAE\xBA\xC5\r\nA1\r\n", {"串号", "A1"}},
        {"utf-8 with bom", "\xEF\xBB\xBF\xE4\xB8\xB2\xE5\x8F\xB7\r\n", {"串号"}},
        {"utf-8 without bom", "\xE4\xB8\xB2\xE5\x8F\xB7\n", {"串号"}},
        {"utf-16 with bom", utf16le(utf16Text, 6), {"串号", "A2"}},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        ASSERT_TRUE(writeBytes(dir.filePath("import.txt"), c.bytes));
        const auto lines = rt::files::readGbkLines(dir.filePath("import.txt"));
        ASSERT_TRUE(lines.has_value()) << c.name;
        EXPECT_EQ(*lines, c.lines) << c.name;
    }
}

TEST(ReadGbkLines, UnreadableFileGivesNothing)
{
    QTemporaryDir dir;
    EXPECT_FALSE(rt::files::readGbkLines(dir.filePath("none.txt")).has_value());
    EXPECT_FALSE(rt::files::readGbkLines(dir.path()).has_value());
}

TEST(LineWriter, WritesGbkLinesWithCrLf)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("export.txt");

    rt::LineWriter writer;
    EXPECT_EQ(writer.writeLine("x"), -1);
    ASSERT_TRUE(writer.open(file));
    // The result counts encoded bytes with the break: 4 for 串号, 1 for the tab, 2 for A1 and 2 for
    // CR LF make 9. An empty line therefore gives 2.
    EXPECT_EQ(writer.writeLine("串号\tA1"), 9);
    EXPECT_TRUE(writer.close());

    ASSERT_TRUE(writer.open(file, rt::LineWriter::Mode::Append));
    EXPECT_EQ(writer.writeLine(""), 2);
    EXPECT_TRUE(writer.close());

    EXPECT_EQ(readBytes(file), QByteArray("\xB4\xAE\xBA\xC5\tA1\r\n\r\n"));
    EXPECT_EQ(rt::files::readGbkLines(file), QStringList({"串号\tA1", ""}));

    ASSERT_TRUE(writer.open(file));  // Replace empties it
    EXPECT_TRUE(writer.close());
    EXPECT_EQ(readBytes(file), QByteArray());

    // open() does not create the missing folder.
    EXPECT_FALSE(writer.open(dir.filePath("nowhere/export.txt")));
}

} // namespace

/*
 * Reads files of chosen lengths from a temporary folder through rt::FileReader until read() stops
 * giving a positive count, and checks what open() and read() return when there is nothing to read.
 */
#include "settings/file_reader.h"

#include "file_bytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FileReader, ReadsInPiecesOf32765Bytes)
{
    QTemporaryDir dir;
    // 65530 is exactly 2 × 32765, so it must take two reads and no third short one; 65531 leaves
    // one byte over for a third.
    const struct {
        int length;
        int reads;
    } cases[] = {{1, 1}, {32765, 1}, {32766, 2}, {65530, 2}, {65531, 3}};
    for (const auto& c : cases) {
        QByteArray contents(c.length, '\0');
        // 32765 is no multiple of 251, so the second piece starts at 135 instead of 0, and a
        // repeated or swapped piece would show.
        for (int i = 0; i < c.length; ++i)
            contents[i] = char(i % 251);
        const QString file = dir.filePath("pic.bmp");
        ASSERT_TRUE(writeBytes(file, contents));

        rt::FileReader reader;
        ASSERT_TRUE(reader.open(file));
        QByteArray whole;
        QByteArray piece;
        int reads = 0;
        int n = 0;
        while ((n = reader.read(piece)) > 0) {
            EXPECT_LE(n, rt::FileReader::kPieceSize);
            whole += piece;
            ++reads;
        }
        EXPECT_EQ(n, rt::FileReader::kEndOfFile) << c.length;
        EXPECT_EQ(reads, c.reads) << c.length;
        EXPECT_EQ(whole, contents) << c.length;
    }
}

TEST(FileReader, EmptyMissingAndClosedFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeBytes(dir.filePath("empty"), ""));
    QByteArray piece = "kept";

    rt::FileReader reader;
    EXPECT_EQ(reader.read(piece), -1);
    ASSERT_TRUE(reader.open(dir.filePath("empty")));
    EXPECT_EQ(reader.read(piece), rt::FileReader::kEndOfFile);
    EXPECT_EQ(piece, "kept");

    EXPECT_FALSE(reader.open(dir.filePath("none")));
    EXPECT_FALSE(reader.open(dir.path()));
    EXPECT_EQ(reader.read(piece), -1);
}

} // namespace

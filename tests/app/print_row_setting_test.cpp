// Rows per printed page from server.ini, always within 1 to 70.
#include "app/print_row_setting.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One server.ini content and the row count expected from it; the name also becomes part of the
// test's name, so it must be unique and free of spaces.
struct PrintRowCase {
    const char* name;
    const char* fileText;  // nullptr: no file at all
    int rows;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const PrintRowCase& c, std::ostream* out)
{
    *out << c.name;
}

class PrintRow : public ::testing::TestWithParam<PrintRowCase> {};

TEST_P(PrintRow, IsReadWithinItsBounds)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("server.ini"));
    if (GetParam().fileText) {
        // The block ends the life of `out`, which flushes and closes the file; otherwise the text
        // could still be buffered when the setting is read.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(GetParam().fileText);
    }
    EXPECT_EQ(app::printRowSetting(file), GetParam().rows);
    EXPECT_EQ(QFile::exists(file), GetParam().fileText != nullptr) << "reading never creates the file";
}

// A whole number out of range goes to the nearer bound (71 gives 70, -3 gives 1). A missing, empty
// or non-integer value gives 4, so 3.5 is not cut to 3.
INSTANTIATE_TEST_SUITE_P(
    Values, PrintRow,
    ::testing::Values(PrintRowCase{"NoFile", nullptr, 4},
                      PrintRowCase{"NoKey", "[server]\r\njq=1\r\n", 4},
                      PrintRowCase{"OtherSection", "[print]\r\nprintrow=12\r\n", 4},
                      PrintRowCase{"Plain", "[server]\r\nprintrow=12\r\n", 12},
                      PrintRowCase{"Blanks", "[server]\r\nprintrow= 7 \r\n", 7},
                      PrintRowCase{"Zero", "[server]\r\nprintrow=0\r\n", 1},
                      PrintRowCase{"Negative", "[server]\r\nprintrow=-3\r\n", 1},
                      PrintRowCase{"Highest", "[server]\r\nprintrow=70\r\n", 70},
                      PrintRowCase{"TooHigh", "[server]\r\nprintrow=71\r\n", 70},
                      PrintRowCase{"NotANumber", "[server]\r\nprintrow=abc\r\n", 4},
                      PrintRowCase{"Fraction", "[server]\r\nprintrow=3.5\r\n", 4},
                      PrintRowCase{"Empty", "[server]\r\nprintrow=\r\n", 4}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

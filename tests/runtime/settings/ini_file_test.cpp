/*
 * Writes raw bytes to a file in a temporary folder, calls the rt::profile functions on its path
 * and compares the returned values and the bytes left behind. The free functions take the path on
 * each call and keep no object between calls; one test instead drives load(), removeKey() and
 * save() on an rt::IniFile itself. Two parameterised suites hold the tables of edits and lookups.
 * The other tests cover encodings, new files, permissions, whole numbers and writes that must be
 * refused.
 */
#include "settings/ini_file.h"
#include "settings/profile.h"

#include "file_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// GoogleTest builds a new fixture for each test, so each starts with an empty folder. path() only
// composes a name and creates nothing; the tests for missing and new files depend on that.
class IniFileTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("server.ini")) const
    {
        return m_dir.filePath(name);
    }

    QTemporaryDir m_dir;
};

// SOURCE_ROOT has to be a string literal defined by the build, because it is joined to the path at
// compile time. The first test asserts that the bytes are not empty, so a wrong path is noticed
// there.
QByteArray gbkFixture()
{
    return readBytes(QStringLiteral(SOURCE_ROOT "/tests/runtime/settings/data/server_gbk.ini"));
}

TEST_F(IniFileTest, GbkFileKeepsEveryOtherByteWhenOneKeyIsWritten)
{
    const QByteArray original = gbkFixture();
    ASSERT_FALSE(original.isEmpty());
    ASSERT_TRUE(writeBytes(path(), original));

    ASSERT_EQ(rt::setProfileString(path(), "server", "printrow", "10"), 1);

    QByteArray expected = original;
    // replace() changes every match, so the fixture must hold this line once, in its [server]
    // section. Line breaks are part of the pattern, which keeps a value such as 40 from matching.
    expected.replace("printrow=4\r\n", "printrow=10\r\n");
    EXPECT_EQ(readBytes(path()), expected);
}

TEST_F(IniFileTest, GbkFileReadsAndWritesChineseNamesAndValuesAsGbk)
{
    ASSERT_TRUE(writeBytes(path(), gbkFixture()));
    EXPECT_EQ(rt::profileString(path(), QString("其他"), QString("名称"), ""), QString("销售单"));

    ASSERT_EQ(rt::setProfileString(path(), QString("其他"), QString("备份"), QString("串号")), 1);

    // 备份=串号 in GBK, after the last line of its section.
    QByteArray expected = gbkFixture() + "\xB1\xB8\xB7\xDD=\xB4\xAE\xBA\xC5\r\n";
    // The new line is expected at the very end of the file, so 其他 must stay the last section of
    // the fixture and the fixture must end in a line break.
    EXPECT_EQ(readBytes(path()), expected);
    EXPECT_EQ(rt::profileString(path(), QString("其他"), QString("备份"), ""), QString("串号"));
}

TEST_F(IniFileTest, Utf8FileStaysUtf8)
{
    // The Chinese comment is the only sign of the encoding here, as there is no byte order mark.
    // Without it the file would be plain ASCII, which fits GBK as well.
    const QByteArray original = QStringLiteral("; 设置\n[server]\nprintrow=4\n").toUtf8();
    ASSERT_TRUE(writeBytes(path(), original));

    ASSERT_EQ(rt::setProfileString(path(), "server", "name", QString("销售单")), 1);

    EXPECT_EQ(readBytes(path()), original + QStringLiteral("name=销售单\n").toUtf8());
}

TEST_F(IniFileTest, Utf8ByteOrderMarkIsKept)
{
    const QByteArray original = "\xEF\xBB\xBF[server]\r\nprintrow=4\r\n";
    ASSERT_TRUE(writeBytes(path(), original));
    // The header directly follows the mark. If the mark were taken as part of the first line,
    // [server] would not be found and this would give 0.
    EXPECT_EQ(rt::profileInt(path(), "server", "printrow", 0), 4);

    ASSERT_EQ(rt::setProfileString(path(), "server", "printrow", "6"), 1);

    EXPECT_EQ(readBytes(path()), QByteArray("\xEF\xBB\xBF[server]\r\nprintrow=6\r\n"));
}

// One write: the bytes before, the three arguments and the bytes it must leave. The name becomes
// part of the test's name, so it has to be unique in the suite and made of letters and digits.
struct EditCase {
    const char* name;
    QByteArray before;
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

// GoogleTest finds this overload through the argument's type and prints the name in place of a
// dump of the struct's bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class IniFileEditTest : public IniFileTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(IniFileEditTest, WritesOnlyWhatItMust)
{
    const EditCase& c = GetParam();
    ASSERT_TRUE(writeBytes(path(), c.before));
    ASSERT_EQ(rt::setProfileString(path(), c.section, c.key, c.value), 1);
    EXPECT_EQ(readBytes(path()), c.after);
}

// A new key goes after the last line of its section that is not blank: z=3 lands before the blank
// line that precedes [b]. Line breaks follow the file, and a file without a final one stays so:
// "x=1" becomes "x=1\r\ny=2", with the break in front of the new line. An empty value keeps the
// line as "x=" and does not remove the key.
INSTANTIATE_TEST_SUITE_P(
    Edits, IniFileEditTest,
    ::testing::Values(
        EditCase{"ExistingKeyKeepsItsSpacing", "[s]\r\nk = 1\r\n", "s", "k", "2",
                 "[s]\r\nk = 2\r\n"},
        EditCase{"NamesAreCaseBlind", "[Server]\r\nPrintRow=4\r\n", "SERVER", "printrow", "5",
                 "[Server]\r\nPrintRow=5\r\n"},
        EditCase{"SectionHeaderWithBlanks", "[ s ]\r\n  k=1\r\n", "s", "k", "2",
                 "[ s ]\r\n  k=2\r\n"},
        EditCase{"MissingKeyEndsItsSectionBeforeTheBlankLine",
                 "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n", "a", "z", "3",
                 "[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n"},
        EditCase{"MissingSectionAtTheEnd", "[a]\r\nx=1\r\n", "b", "y", "2",
                 "[a]\r\nx=1\r\n[b]\r\ny=2\r\n"},
        EditCase{"LfFileStaysLf", "[a]\nx=1\n", "a", "y", "2", "[a]\nx=1\ny=2\n"},
        EditCase{"NoFinalLineBreakStaysSo", "[a]\r\nx=1", "a", "y", "2", "[a]\r\nx=1\r\ny=2"},
        EditCase{"CommentedKeyIsNotTheKey", "[a]\r\n;x=1\r\n", "a", "x", "2",
                 "[a]\r\n;x=1\r\nx=2\r\n"},
        EditCase{"SameKeyInAnotherSectionUntouched", "[a]\r\nx=1\r\n[b]\r\nx=1\r\n", "b", "x",
                 "2", "[a]\r\nx=1\r\n[b]\r\nx=2\r\n"},
        EditCase{"FirstOfTwoKeysIsWritten", "[a]\r\nx=1\r\nx=9\r\n", "a", "x", "2",
                 "[a]\r\nx=2\r\nx=9\r\n"},
        EditCase{"EmptyValue", "[a]\r\nx=1\r\n", "a", "x", "", "[a]\r\nx=\r\n"},
        EditCase{"EmptyFileGetsCrLf", "", "server", "printrow", "4",
                 "[server]\r\nprintrow=4\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// One lookup in the file that the test below writes. A null expected text stands apart from "",
// which would mean a key that is present with an empty value.
struct ReadCase {
    const char* name;
    const char* section;
    const char* key;
    const char* expected;  // nullptr: the default
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class IniFileReadTest : public IniFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(IniFileReadTest, ReadsAsTheProfileFunctionsDo)
{
    // The repeated key and the repeated [server] header make the first-match rule visible: twice
    // gives "first", and later, which stands only under the second header, is not found.
    ASSERT_TRUE(writeBytes(path(), "top=0\r\n"
                                   "[server]\r\n"
                                   "printrow = 7 \r\n"
                                   "quoted=\" a b \"\r\n"
                                   "inner=a;b\r\n"
                                   "twice=first\r\n"
                                   "twice=second\r\n"
                                   "nokey\r\n"
                                   "; hidden=1\r\n"
                                   "[server]\r\n"
                                   "later=1\r\n"));
    const ReadCase& c = GetParam();
    const QString expected = c.expected ? QString::fromUtf8(c.expected) : QStringLiteral("dflt");
    EXPECT_EQ(rt::profileString(path(), c.section, c.key, "dflt"), expected);
}

// Blanks around a value are trimmed, but those inside quotes stay when the quotes go: the quoted
// entry gives " a b ". An empty section name does not reach the lines above the first header, so
// top gives the default.
INSTANTIATE_TEST_SUITE_P(
    Reads, IniFileReadTest,
    ::testing::Values(ReadCase{"BlanksTrimmed", "server", "printrow", "7"},
                      ReadCase{"CaseBlind", "SeRvEr", "PRINTROW", "7"},
                      ReadCase{"QuotesRemoved", "server", "quoted", " a b "},
                      ReadCase{"SemicolonInsideValue", "server", "inner", "a;b"},
                      ReadCase{"FirstOfTwoKeys", "server", "twice", "first"},
                      ReadCase{"LineWithoutEquals", "server", "nokey", nullptr},
                      ReadCase{"CommentedKey", "server", "hidden", nullptr},
                      ReadCase{"KeyBeforeAnySection", "", "top", nullptr},
                      ReadCase{"SecondSectionOfSameName", "server", "later", nullptr},
                      ReadCase{"MissingKey", "server", "jq", nullptr},
                      ReadCase{"MissingSection", "client", "printrow", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, MissingFileGivesDefaultsAndIsNotCreated)
{
    EXPECT_EQ(rt::profileInt(path(), "server", "printrow", 4), 4);
    EXPECT_EQ(rt::profileInt(path(), "server", "jq", 0), 0);
    // Qt treats a null and an empty QString as equal, so either one passes.
    EXPECT_EQ(rt::profileString(path(), "server", "dbms", ""), QString());
    EXPECT_FALSE(QFileInfo::exists(path()));
}

TEST_F(IniFileTest, NewFileIsGbkWithCrLf)
{
    ASSERT_EQ(rt::setProfileString(path(), "server", QString("名称"), QString("销售单")), 1);
    // With no file to take an encoding from, the Chinese text goes out as two GBK bytes a
    // character: C3 FB B3 C6 for 名称, then the value after the equals sign.
    EXPECT_EQ(readBytes(path()), QByteArray("[server]\r\n\xC3\xFB\xB3\xC6=\xCF\xFA\xCA\xDB\xB5\xA5\r\n"));
}

TEST_F(IniFileTest, NewFileIsTheOwnersAloneAndAnOldOneKeepsItsMode)
{
    // Under umask 022 an ordinary new file would be readable by group and others. Fixing it here
    // means that an owner-only result must come from the code under test and not from the shell
    // that runs the tests.
    const mode_t before = ::umask(022);
    constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    constexpr QFileDevice::Permissions kOthersRead = kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // 0x0F00 clears Qt's User bits, which describe the access of the current user and are reported
    // beside the Owner bits. Left in, they would make the comparison with kOwnerOnly fail.
    const auto mode = [](const QString& file) { return QFile::permissions(file) & ~QFileDevice::Permissions(0x0F00); };
    ASSERT_EQ(rt::setProfileString(path(), "server", "cshmm", "x"), 1);
    EXPECT_EQ(mode(path()), kOwnerOnly);
    ASSERT_TRUE(QFile::setPermissions(path(), kOthersRead));
    // Owner-only access applies when the file is created; a mode widened afterwards has to survive
    // the next write.
    ASSERT_EQ(rt::setProfileString(path(), "server", "cshmm", "y"), 1);
    EXPECT_EQ(mode(path()), kOthersRead);
    ::umask(before);
}

TEST_F(IniFileTest, ProfileIntTakesOnlyWholeNumbers)
{
    // The whole text must be a number that fits an int, apart from blanks around it. "12abc" gives
    // the default 99 and not 12, and 99999999999 gives 99 and not a clamped value, while
    // 2147483647, the largest int, still passes.
    const struct {
        const char* stored;
        int expected;
    } cases[] = {{"12", 12},  {" 7 ", 7},  {"-3", -3},  {"+5", 5},           {"abc", 99},
                 {"12abc", 99}, {"1.5", 99}, {"", 99},    {"99999999999", 99}, {"2147483647", 2147483647}};
    for (const auto& c : cases) {
        ASSERT_EQ(rt::setProfileString(path(), "server", "n", c.stored), 1);
        EXPECT_EQ(rt::profileInt(path(), "server", "n", 99), c.expected) << c.stored;
    }
}

TEST_F(IniFileTest, RefusesWhatWouldBreakTheFileAndLeavesItAsItWas)
{
    const QByteArray original = "[server]\r\nprintrow=4\r\n";
    ASSERT_TRUE(writeBytes(path(), original));
    // Each entry would change the meaning of the file if written as it stands: a line break in a
    // value starts a new line or even a new section, "a=b" would read back as key a, ";a" as a
    // comment and "[a]" as a header. The emoji case also shows that a plain ASCII file is written
    // as GBK.
    const struct {
        const char* section;
        const char* key;
        QString value;
    } cases[] = {
        {"server", "printrow", QStringLiteral("1\r\n[evil]\r\nx=1")},
        {"server", "printrow", QStringLiteral("1\nx=1")},
        {"server", "a=b", QStringLiteral("1")},
        {"server", ";a", QStringLiteral("1")},
        {"server", "[a]", QStringLiteral("1")},
        {"server", "", QStringLiteral("1")},
        {"", "printrow", QStringLiteral("1")},
        {"ser\nver", "printrow", QStringLiteral("1")},
        {"server", "printrow", QString::fromUcs4(U"\U0001F600")},  // GBK cannot hold it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::setProfileString(path(), c.section, c.key, c.value), -1)
            << c.section << " " << c.key << " " << c.value.toStdString();
        // Checked after each case, because a refused write must leave the file ready for the next
        // one; it is set up only once.
        EXPECT_EQ(readBytes(path()), original);
    }
}

TEST_F(IniFileTest, Utf16FileIsNeitherMisreadNorRewritten)
{
    static const char16_t text[] = u"[server]\r\nprintrow=9\r\n";
    // Subtracting one char16_t leaves out the terminating zero. The text is copied in the
    // machine's own byte order, so it agrees with the FF FE mark on a little-endian machine.
    const QByteArray original =
        QByteArray("\xFF\xFE")
        + QByteArray(reinterpret_cast<const char*>(text), sizeof(text) - sizeof(char16_t));
    ASSERT_TRUE(writeBytes(path(), original));
    // The file says 9 and the default is 4, so getting 4 proves that the content was not used.
    EXPECT_EQ(rt::profileInt(path(), "server", "printrow", 4), 4);
    EXPECT_EQ(rt::setProfileString(path(), "server", "printrow", "5"), -1);
    EXPECT_EQ(readBytes(path()), original);
}

TEST_F(IniFileTest, RemoveKeyDropsOnlyItsLine)
{
    ASSERT_TRUE(writeBytes(path(), "[a]\r\nx=1\r\ny=2\r\n"));
    rt::IniFile ini(path());
    ASSERT_TRUE(ini.load());
    // Names match without regard to case here too. The second call returns false because the line
    // is already gone from the loaded lines; the file itself is compared only after save().
    EXPECT_TRUE(ini.removeKey("A", "X"));
    EXPECT_FALSE(ini.removeKey("a", "x"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readBytes(path()), QByteArray("[a]\r\ny=2\r\n"));
}

TEST_F(IniFileTest, FileThatCannotBeReadGivesDefaultsAndRefusesWrites)
{
    // A folder where the file should be.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("server.ini"));
    // Reading treats this like a missing file and gives the default. Writing does not: a missing
    // file would be created, but here the write must fail with -1.
    EXPECT_EQ(rt::profileInt(path(), "server", "printrow", 4), 4);
    EXPECT_EQ(rt::setProfileString(path(), "server", "printrow", "5"), -1);
}

} // namespace

/*
 * Checks the open, save and folder dialogs without showing one to a user: a DialogAnswerer is
 * given its answers first, and afterwards lists the requests it received. A dialog test therefore
 * constructs the answerer, queues the answers, calls the chooser and then compares the returned
 * choice, the recorded request or both. The filter conversion depends on its text alone, so it is
 * tested from a table without an answerer.
 */
#include "ui/file_dialogs.h"
#include "ui/file_filter.h"
#include "ui/testing/dialog_answerer.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct FilterCase {
    const char* filter;
    QStringList expected;
};

class FileFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileFilter, BecomesQtNameFilters)
{
    EXPECT_EQ(rt::qtNameFilters(QString::fromUtf8(GetParam().filter)), GetParam().expected);
}

// Labels and pattern lists alternate at the commas: "图片,*.bmp;*.jpg,全部,*.*" gives two filters, and
// the semicolon splits the first into two patterns. A pattern with letters is followed by its twin
// in the other case, while *.* stays single. A space before a pattern is dropped, a trailing comma
// adds no filter, a lone pattern is its own label, and empty text gives an empty list. The cases
// are numbered because a filter's text holds characters a gtest name may not.
INSTANTIATE_TEST_SUITE_P(
    ScriptFilters, FileFilter,
    ::testing::Values(
        FilterCase{"文本文件(数据导入.txt),*.txt,", {QStringLiteral("文本文件(数据导入.txt) (*.txt *.TXT)")}},
        FilterCase{"图片文件(*.BMP),*.BMP", {QStringLiteral("图片文件(*.BMP) (*.BMP *.bmp)")}},
        FilterCase{"Excel Files (*.XLS), *.XLS", {QStringLiteral("Excel Files (*.XLS) (*.XLS *.xls)")}},
        FilterCase{"图片,*.bmp;*.jpg,全部,*.*",
                   {QStringLiteral("图片 (*.bmp *.BMP *.jpg *.JPG)"), QStringLiteral("全部 (*.*)")}},
        FilterCase{"*.ini", {QStringLiteral("*.ini (*.ini *.INI)")}},
        FilterCase{"", {}}),
    [](const auto& info) { return "filter" + std::to_string(info.index); });

TEST(FileOpenDialog, HandsBackThePathAndTheFileNameOfTheChoice)
{
    rt::testing::DialogAnswerer answerer;
    answerer.answerPath(QStringLiteral("/data/import/串号.txt"));

    const rt::FileChoice choice = rt::chooseFileToOpen(QStringLiteral("请选择导入文件"), QStringLiteral("TXT"),
                                                       QStringLiteral("文本文件(数据导入.txt),*.txt,"));

    EXPECT_EQ(choice.result, 1);
    EXPECT_EQ(choice.path, QStringLiteral("/data/import/串号.txt"));
    EXPECT_EQ(choice.fileName, QStringLiteral("串号.txt"));
    // Stops the test when nothing was recorded, since front() on an empty list is undefined.
    ASSERT_EQ(answerer.requests().size(), 1u);
    const rt::DialogRequest& asked = answerer.requests().front();
    EXPECT_EQ(asked.kind, rt::DialogKind::FileOpen);
    EXPECT_EQ(asked.title, QStringLiteral("请选择导入文件"));
    EXPECT_EQ(asked.extension, QStringLiteral("TXT"));
    EXPECT_EQ(asked.filter, QStringLiteral("文本文件(数据导入.txt),*.txt,"));
}

struct OutcomeCase {
    const char* name;
    // A function rather than a value, because the answerer it has to prepare is created later,
    // inside the test body.
    std::function<void(rt::testing::DialogAnswerer&)> answer;
    int result;
};

class FileDialogOutcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(FileDialogOutcome, GivesNoPathUnlessAFileWasChosen)
{
    rt::testing::DialogAnswerer answerer;
    GetParam().answer(answerer);
    const rt::FileChoice choice = rt::chooseFileToOpen(QStringLiteral("选择图片文件"), QStringLiteral("BMP"),
                                                       QStringLiteral("图片文件(*.BMP),*.BMP"));
    // The result tells the outcomes apart where the empty path cannot: 0 for a cancel or an empty
    // choice, -1 for a failure, against 1 for a chosen file.
    EXPECT_EQ(choice.result, GetParam().result);
    EXPECT_TRUE(choice.path.isEmpty());
    EXPECT_TRUE(choice.fileName.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    CancelAndFailure, FileDialogOutcome,
    ::testing::Values(OutcomeCase{"cancelled", [](auto& a) { a.answerCancel(); }, 0},
                      OutcomeCase{"failed", [](auto& a) { a.answerFailure(); }, -1},
                      OutcomeCase{"chosen_but_empty", [](auto& a) { a.answerPath(QString()); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileSaveDialog, AddsTheDefaultExtensionAndMakesThePathAbsolute)
{
    rt::testing::DialogAnswerer answerer;
    // Answers are used up in the order they are queued: the first goes to the bare name, the
    // second to the name with a suffix.
    answerer.answerPath(QStringLiteral("报表")).answerPath(QStringLiteral("/tmp/报表.xls"));

    const rt::FileChoice bare = rt::chooseFileToSave(QStringLiteral("请选择输出到文件名:"), QStringLiteral("XLS"),
                                                     QStringLiteral("Excel Files (*.XLS), *.XLS"));
    const rt::FileChoice withSuffix = rt::chooseFileToSave(QStringLiteral("请选择输出到文件名:"), QStringLiteral("XLS"),
                                                           QStringLiteral("Excel Files (*.XLS), *.XLS"));

    // 报表 has no suffix, so it gets .XLS in the case the caller passed and is placed in the working
    // folder. /tmp/报表.xls already has one and keeps it in lower case.
    EXPECT_EQ(bare.path, QDir::current().absoluteFilePath(QStringLiteral("报表.XLS")));
    EXPECT_EQ(bare.fileName, QStringLiteral("报表.XLS"));
    EXPECT_EQ(withSuffix.path, QStringLiteral("/tmp/报表.xls"));
    EXPECT_EQ(answerer.requests().at(0).kind, rt::DialogKind::FileSave);
}

struct SaveFolderCase {
    const char* name;
    QString proposed;
    QString opensOn;
};

class FileSaveFolder : public ::testing::TestWithParam<SaveFolderCase> {};

// A save dialog opens on the folder its caller proposes; one that proposes none opens where
// every such dialog opens, never on the working folder among the database's files.
TEST_P(FileSaveFolder, OpensOnTheProposedFolderOrTheUnproposedOne)
{
    rt::testing::DialogAnswerer answerer;
    // A cancel is enough here, because the request with its folder is recorded whatever the answer
    // is.
    answerer.answerCancel();
    (void)rt::chooseFileToSave(QStringLiteral("请选择导出文件"), QStringLiteral("TXT"),
                               QStringLiteral("文本文件 (*.TXT),*.txt,"), GetParam().proposed);
    ASSERT_EQ(answerer.requests().size(), 1u);
    EXPECT_EQ(answerer.requests().front().initialFolder, GetParam().opensOn);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FileSaveFolder,
    ::testing::Values(SaveFolderCase{"none_proposed", QString(), rt::unproposedFolder()},
                      SaveFolderCase{"proposed", QStringLiteral("/tmp/报表"), QStringLiteral("/tmp/报表")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnproposedFolder, IsNotTheWorkingFolder)
{
    // Compared as QDir, not as text, so a relative spelling of the working folder is caught too.
    // So is an empty path, which QDir takes as the working folder.
    EXPECT_NE(QDir(rt::unproposedFolder()), QDir::current());
}

TEST(FolderBrowse, GivesTheFolderOrEmptyOnCancel)
{
    rt::testing::DialogAnswerer answerer;
    answerer.answerPath(QStringLiteral("/backup/")).answerCancel();

    // The trailing slash of the answer is expected to be gone.
    EXPECT_EQ(rt::chooseFolder(QStringLiteral("选择备份目录")), QStringLiteral("/backup"));
    EXPECT_EQ(rt::chooseFolder(QStringLiteral("选择备份目录")), QString());
    EXPECT_EQ(answerer.requests().at(0).kind, rt::DialogKind::FolderBrowse);
}

} // namespace

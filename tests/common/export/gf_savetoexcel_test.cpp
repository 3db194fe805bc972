/*
 * Exports lists with gf_savetoexcel and checks its return value, the messages it shows and the
 * cells read back from the workbook. Each test queues its dialog answers before the export,
 * because the messages are answered while it runs. The return value is asserted before the
 * workbook is read, so that check still counts where xlsx2csv is absent and the rest is skipped.
 */
#include "export_fixture.h"

#include "common/export/gf_savetoexcel.h"

#include "list/store/list_store.h"

namespace {

using SaveToExcel = ExportFixture;

TEST_F(SaveToExcel, WritesTheShownDetailObjectsLeftToRightAsText)
{
    // This heading holds a line break, quotes and a space; the heading row below expects all of
    // them gone, leaving 商品代码.
    list->setObjectProperty(QStringLiteral("spdm_t"), QStringLiteral("text"), rt::Value(QString::fromUtf8("商品\r\n\"代 码\"")));
    ui.dialogs.answer(1);   // 输出成功!
    ASSERT_TRUE(common::gf_savetoexcel(*list, pathOf(QStringLiteral("sales.xlsx"))));
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("输出成功!")});

    const std::optional<QStringList> lines = workbookLines(pathOf(QStringLiteral("sales.xlsx")));
    if (!lines)
        GTEST_SKIP() << "xlsx2csv is not available";
    // By x: ckdm 10, spdm 500, sl 820, je 1100, rq2 1400, rq 1700; bz is hidden and the total
    // stands in the summary. The code table shows its text, the computed date its dotted form,
    // and rq, which has no heading object, the engine's answer for a missing one. A column
    // shows the engine's text of its value, a computed number its plain value.
    ASSERT_EQ(lines->size(), 4);
    EXPECT_EQ(lines->at(0), QString::fromUtf8("仓库,商品代码,数量,金额,日期,!"));
    EXPECT_EQ(lines->at(1), QString::fromUtf8("总仓,A001,2.50,5,2021.03.15,2021-03-15"));
    EXPECT_EQ(lines->at(2).section(QLatin1Char(','), 0, 1), QString::fromUtf8("门店,B002"));
    EXPECT_EQ(lines->at(3).section(QLatin1Char(','), 4, 4), QString());   // a null date: an empty cell
}

TEST_F(SaveToExcel, AnEmptyListGivesTheHeadingRowAlone)
{
    // With no rows left the export still succeeds and writes its heading row.
    list->store()->reset();
    ui.dialogs.answer(1);
    ASSERT_TRUE(common::gf_savetoexcel(*list, pathOf(QStringLiteral("empty.xlsx"))));
    const std::optional<QStringList> lines = workbookLines(pathOf(QStringLiteral("empty.xlsx")));
    if (!lines)
        GTEST_SKIP() << "xlsx2csv is not available";
    ASSERT_EQ(lines->size(), 1);
    EXPECT_TRUE(lines->at(0).startsWith(QString::fromUtf8("仓库,")));
}

TEST_F(SaveToExcel, ACellOverSixtyBytesIsCutAfterAMessage)
{
    const QString sixtyTwo = QString(31, QChar(0x624B));                 // 31 × 手 = 62 bytes
    const QString sixty = QString(30, QChar(0x673A));                    // 30 × 机 = 60 bytes
    EXPECT_EQ(list->store()->setItem(1, u"spdm", rt::Value(sixtyTwo)), 1);
    EXPECT_EQ(list->store()->setItem(2, u"spdm", rt::Value(sixty)), 1);
    // One answer is for the length message and one for the success message; the 60-byte value sits
    // exactly on the limit and raises none.
    ui.dialogs.answer(1).answer(1);
    ASSERT_TRUE(common::gf_savetoexcel(*list, pathOf(QStringLiteral("long.xlsx"))));
    EXPECT_EQ(ui.dialogs.messageTexts(),
              QStringList({QString::fromUtf8("“") + sixtyTwo + QString::fromUtf8("”超过了 60 个字符，系统将截短该项!"),
                           QStringLiteral("输出成功!")}));
    const std::optional<QStringList> lines = workbookLines(pathOf(QStringLiteral("long.xlsx")));
    if (!lines)
        GTEST_SKIP() << "xlsx2csv is not available";
    // At two bytes a character, the cut at 60 bytes leaves 30 of the 31 characters.
    EXPECT_EQ(lines->at(1).section(QLatin1Char(','), 1, 1), QString(30, QChar(0x624B)));
    EXPECT_EQ(lines->at(2).section(QLatin1Char(','), 1, 1), sixty);
}

TEST_F(SaveToExcel, OfFiftySixObjectsTheFirstFiftyFiveAreWritten)
{
    // One object more than are written: c56, the rightmost, is left out, so the last heading is
    // H55 and the last value v55.
    auto wide = wideList(56);
    ASSERT_TRUE(wide);
    ui.dialogs.answer(1);
    ASSERT_TRUE(common::gf_savetoexcel(*wide, pathOf(QStringLiteral("wide.xlsx"))));
    const std::optional<QStringList> lines = workbookLines(pathOf(QStringLiteral("wide.xlsx")));
    if (!lines)
        GTEST_SKIP() << "xlsx2csv is not available";
    ASSERT_EQ(lines->size(), 2);
    const QStringList headings = lines->at(0).split(QLatin1Char(','));
    const QStringList values = lines->at(1).split(QLatin1Char(','));
    ASSERT_EQ(headings.size(), 55);
    EXPECT_EQ(headings.last(), QStringLiteral("H55"));
    EXPECT_EQ(values.last(), QStringLiteral("v55"));
}

TEST_F(SaveToExcel, AFileThatCannotBeWrittenIsReportedAndFalse)
{
    // The failure message needs an answer as well, and it must be the only message: no success may
    // follow it.
    ui.dialogs.answer(1);
    EXPECT_FALSE(common::gf_savetoexcel(*list, pathOf(QStringLiteral("no such folder/x.xlsx"))));
    ASSERT_EQ(ui.dialogs.messageTexts().size(), 1);
    // Only the start is compared, so the text after it may vary.
    EXPECT_TRUE(ui.dialogs.messageTexts().at(0).startsWith(QStringLiteral("输出失败!")));
}

} // namespace

// The branch records: a changed cell makes the exit ask to save; a save that fails keeps the
// window and its edits; a row appended and left untouched is not written.
#include "report_fixture.h"

namespace {

class BranchRecords : public test::ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        exec(QStringLiteral("INSERT INTO fgsxx (gsdm, gsmc) VALUES ('a', '总部');"));
    }
    static QString stored() { return column(QStringLiteral("SELECT gsdm || ':' || ifnull(gsmc, '') AS v FROM fgsxx ORDER BY gsdm")); }
};

TEST_F(BranchRecords, ExitAsksToSaveAChangedCell)
{
    rt::Window& w = open(QStringLiteral("w_fgsxx"));
    EXPECT_EQ(w.title(), QStringLiteral("分公司信息"));
    ASSERT_EQ(list(w).setText(1, u"gsmc", QStringLiteral("总公司")), 1);
    ui.dialogs.answer(1).answer(1);
    click(w, "cb_4");
    ASSERT_EQ(ui.dialogs.messages().size(), 2u);
    EXPECT_EQ(ui.dialogs.messages()[0].title + ui.dialogs.messages()[0].text, QStringLiteral("提示信息当前记录已修改，是否保存?"));
    EXPECT_EQ(ui.dialogs.messages()[1].text, QStringLiteral("保存成功!"));
    EXPECT_EQ(stored(), QStringLiteral("a:总公司"));
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_fgsxx")), nullptr);
}

TEST_F(BranchRecords, AFailedSaveAtExitKeepsTheWindowAndItsEdits)
{
    rt::Window& w = open(QStringLiteral("w_fgsxx"));
    click(w, "cb_1");
    ASSERT_EQ(list(w).setText(2, u"gsdm", QStringLiteral("a")), 1);   // the key of the first row again
    ASSERT_EQ(list(w).setText(2, u"gsmc", QStringLiteral("重复")), 1);
    ui.dialogs.acknowledgeOkMessages();
    ui.dialogs.answer(1);
    click(w, "cb_4");
    EXPECT_EQ(ui.dialogs.messages().back().text, QStringLiteral("保存失败!"));
    EXPECT_NE(rt::findWindow(QStringLiteral("w_fgsxx")), nullptr);
    EXPECT_EQ(rows(w).item(2, u"gsmc").toString(), QStringLiteral("重复"));
    EXPECT_EQ(stored(), QStringLiteral("a:总部"));
}

TEST_F(BranchRecords, AnUntouchedAppendedRowIsNotWritten)
{
    rt::Window& w = open(QStringLiteral("w_fgsxx"));
    click(w, "cb_1");
    click(w, "cb_4");
    EXPECT_TRUE(ui.dialogs.requests().empty());
    EXPECT_EQ(stored(), QStringLiteral("a:总部"));
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_fgsxx")), nullptr);
}

} // namespace

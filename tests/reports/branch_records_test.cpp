// The branch records: a changed cell makes the exit ask to save; a save that fails keeps the
// window and its edits; a row appended and left untouched is not written.
#include "report_fixture.h"
#include "operator_input.h"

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
    EXPECT_EQ(ui.dialogs.messages().back().icon, rt::MessageIcon::Information);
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

// The operator's ways through the grid, typed and pressed: a name typed and 退出 pressed with
// the cursor still in the cell asks, and its answer decides; a key typed twice is refused by
// the database, told in the list's words before "保存失败!", and 退出 asks again; 删除
// asks, then saves at once, on an empty grid too. Each case: what was said, in order; the
// window open or closed; the rows stored.
TEST_F(BranchRecords, TypedAndPressedTheGridTellsInOrder)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char16_t*, const char*>> steps;   // a button, or a cell and its keys
        std::vector<int> answers;
        QStringList said;
        bool stays;
        const char* stored;
    };
    const QString asked = QStringLiteral("提示信息|当前记录已修改，是否保存?");
    const QString taken = QStringLiteral("该分公司代码已存在!");
    const Case cases[] = {
        {"exit yes", {{u"gsmc", "总公司"}, {u"cb_4", nullptr}}, {1, 1}, {asked, QStringLiteral("提示|保存成功!")}, false, "a:总公司"},
        {"exit no", {{u"gsmc", "总公司"}, {u"cb_4", nullptr}}, {2}, {asked}, false, "a:总部"},
        {"key taken",
         {{u"cb_1", nullptr}, {u"gsdm", "a"}, {u"cb_3", nullptr}, {u"cb_4", nullptr}},
         {1, 1, 1, 1, 1},
         {QStringLiteral("数据库错误|") + taken, QStringLiteral("提示|保存失败!"), asked, QStringLiteral("数据库错误|") + taken,
          QStringLiteral("提示|保存失败!")},
         true,
         "a:总部"},
        {"delete", {{u"cb_2", nullptr}, {u"cb_2", nullptr}}, {1, 1, 1, 1},
         {QStringLiteral("提示|请确认是否删除当前记录?"), QStringLiteral("提示|保存成功!"), QStringLiteral("提示|请确认是否删除当前记录?"),
          QStringLiteral("提示|保存成功!")},
         true,
         ""},
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM fgsxx; INSERT INTO fgsxx (gsdm, gsmc) VALUES ('a', '总部');"));
        rt::Window& w = open(QStringLiteral("w_fgsxx"));
        const size_t before = ui.dialogs.messages().size();
        for (const int answer : c.answers)
            ui.dialogs.answer(answer);
        for (const auto& [what, keys] : c.steps) {
            if (keys)
                ::test::typeIntoCell(list(w), rows(w).getRow(), what, QString::fromUtf8(keys));
            else
                ::test::pressButton(w.control(QString::fromUtf16(what)));
        }
        QStringList said;
        const auto messages = ui.dialogs.messages();
        for (size_t i = before; i < messages.size(); ++i)
            said << messages[i].title + u'|' + messages[i].text;
        EXPECT_EQ(said, c.said) << c.name << ": " << said.join(u'\n').toStdString();
        EXPECT_EQ(rt::findWindow(QStringLiteral("w_fgsxx")) != nullptr, c.stays) << c.name;
        EXPECT_EQ(stored(), QString::fromUtf8(c.stored)) << c.name;
        rt::testing::closeAllWindows();
    }
}

} // namespace

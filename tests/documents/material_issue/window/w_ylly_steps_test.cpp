// What replaces the issue on screen: the steps through the stored issues, the reopening
// through the pick list and 查单据, 增加, and the product picker's button.
#include "material_issue_fixture.h"

#include "list/store/list_store.h"
#include "ui/window_functions.h"

#include <QAbstractButton>

namespace {

using test::MaterialIssueFixture;
using test::number;
using test::putLine;
using test::toDepartment;

class MaterialIssueSteps : public MaterialIssueFixture {};

TEST_F(MaterialIssueSteps, WithoutStoredIssuesEveryStepOnlyTellsItsEnd)
{
    auto& w = openIssue();
    for (const char* button : {"cb_10", "cb_11", "cb_12", "cb_13"})
        click(w, button);
    EXPECT_EQ(said(), "已到文件尾|已到文件尾|已到文件头|已到文件头");
    EXPECT_TRUE(w.if_add);
}

TEST_F(MaterialIssueSteps, StepsWalkFromTheNewestToTheOldest)
{
    storeIssue("LY_140409001", "2014-04-09");
    storeIssue("LY_140410001", "2014-04-10");
    storeIssue("LY_140410002", "2014-04-10");
    exec(QStringLiteral("INSERT INTO xjdj (djhm, rq, lx, skje, xjdjhm) VALUES ('LY_140409001', '2014-04-09', 2, 5,"
                        " 'SK20140409001')"));
    auto& w = openIssue();
    expectSteps(w, {
        {"cb_12", "LY_140411001", "已到文件头"},
        {"cb_13", "LY_140411001", "已到文件头"},
        {"cb_11", "LY_140410002", ""},   // < from the new issue: the newest
        {"cb_12", "LY_140410002", "已到文件头"},
        {"cb_13", "LY_140410002", ""},   // >| on the newest loads it again
        {"cb_10", "LY_140409001", ""},   // |< the oldest
        {"cb_11", "LY_140409001", "已到文件尾"},
        {"cb_12", "LY_140410001", ""},
        {"cb_13", "LY_140410002", ""},
    });
    EXPECT_FALSE(w.if_add);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    // An issue without cash row shows one blank one; one with its row shows that row alone,
    // as every document of the family does.
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    click(w, "cb_10");
    EXPECT_EQ(shown(w, "xjdjhm", "dw_3"), "SK20140409001");

    rt::close(&w);
    auto& fresh = openIssue();
    click(fresh, "cb_10");
    EXPECT_EQ(number(fresh), "LY_140409001");
}

// "No" at an end of the list keeps the edits and their flags; "No" before a move that loads
// an issue discards them.
TEST_F(MaterialIssueSteps, NoAtAnEndOfTheListKeepsTheEdits)
{
    storeIssue("LY_140410001", "2014-04-10");
    auto& w = openIssue();
    click(w, "cb_11");
    putLine(w, "P2", 1, 7);
    ui.dialogs.answer(2);
    click(w, "cb_11");
    EXPECT_EQ(said(), "数据已被修改，是否保存?|已到文件尾");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 2);
    EXPECT_TRUE(w.if_changed);

    ui.dialogs.answer(2);
    click(w, "cb_13");
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_changed || w.if_add);

    // Cancel leaves everything as it was; a refused save stops the move.
    putLine(w, "P2", 1, 7);
    ui.dialogs.answer(3);
    click(w, "cb_13");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 2);
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"wb1", QString()), 1);
    ui.dialogs.answer(1);
    click(w, "cb_13");
    EXPECT_EQ(said(), "数据已被修改，是否保存?|数据已被修改，是否保存?|领用部门不能为空");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 2);
}

TEST_F(MaterialIssueSteps, ReopeningWithThePickListCancelledKeepsTheEdits)
{
    storeIssue("LY_140410001", "2014-04-10");
    auto& w = openIssue();
    putLine(w, "P1", 1, 7);
    ui.modal.whenOpened(QStringLiteral("w_sel_lyd"), [](rt::Window& list) { click(list, "cb_2"); });
    ui.dialogs.answer(2);
    click(w, "cb_9");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?");
    EXPECT_TRUE(w.if_add && w.if_changed);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);

    // 查单据 reopens the same way.
    ui.modal.whenOpened(QStringLiteral("w_sel_lyd"), [](rt::Window& list) { click(list, "cb_1"); });
    ui.dialogs.answer(2);
    auto* lookUp = w.dw_1->findChild<QAbstractButton*>(QStringLiteral("b_dh"));
    ASSERT_NE(lookUp, nullptr);
    EXPECT_EQ(lookUp->text(), "查单据");
    lookUp->click();
    EXPECT_EQ(number(w), "LY_140410001");
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_add || w.if_changed || w.if_xjchanged);
}

// 增加 asks Yes/No after an edit; No starts a new issue without the edits, Yes saves first and
// goes on only when the save completed.
TEST_F(MaterialIssueSteps, AddStartsANewIssue)
{
    auto& w = openIssue();
    putLine(w, "P1", 1, 7);
    ui.dialogs.answer(2);
    click(w, "cb_1");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_TRUE(w.if_add);
    EXPECT_FALSE(w.if_changed || w.if_xjchanged);

    putLine(w, "P1", 1, 7);
    ui.dialogs.answer(1);
    click(w, "cb_1");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?|领用部门不能为空");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);

    toDepartment(w);
    ui.dialogs.answer(1);
    click(w, "cb_1");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?|数据已保存成功!");
    EXPECT_EQ(number(w), "LY_140411002");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
}

TEST_F(MaterialIssueSteps, TheProductButtonFirstAddsALine)
{
    auto& w = openIssue();
    click(w, "cb_14");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_changed);
    click(w, "cb_14");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
}

} // namespace

namespace {

// Each line of an issue stepped to became current as it was read: the last one is current.
TEST_F(MaterialIssueSteps, AnIssueSteppedToStandsOnItsLastLine)
{
    storeIssue("LY_140410001", "2014-04-10");
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, ysje, lx, ckdm) VALUES"
                        " ('LY_140410001', 'P1', 1, 5, 5, 44, '01'), ('LY_140410001', 'P1', 2, 5, 10, 44, '01')"));
    auto& w = openIssue();
    click(w, "cb_11");
    ASSERT_EQ(number(w), "LY_140410001");
    EXPECT_EQ(w.dw_2->getRow(), 3);
}

} // namespace

// The bank account list: where it differs from the warehouse list (order, no protected row,
// the account looked up as received) and accounts that cash rows use.
#include "masterdata/accounts/register_account_windows.h"

#include "common/records/st_appstyle.h"
#include "common/records/st_return.h"

#include "tests/masterdata/support/master_data_fixture.h"

#include "list/expr/literal_quoting.h"
#include "ui/message.h"

#include <any>

namespace {

class Accounts : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        masterdata::registerAccountWindows(rt::windowClasses());
        exec(QStringLiteral("INSERT INTO yhzh (zh, zhmc) VALUES ('现金', '现金'), ('ZH''01', '工行'), ('A9', '农行')"));
    }

    void deleteAccount(rt::Window& w, const QString& zh)
    {
        const int row = rows(w).find(QStringLiteral("zh = ") + rt::expr::quoteLiteral(zh), 1, rows(w).rowCount());
        ASSERT_GT(row, 0);
        EXPECT_EQ(list(w).setRow(row), 1);
        ui.dialogs.answer(1);
        click(w, "cb_2");
    }
};

TEST_F(Accounts, AccountsAreListedInOrderAndAnyUnusedOneIsDeleted)
{
    rt::Window& w = open(QStringLiteral("w_yhzh"));
    EXPECT_EQ(w.title(), QStringLiteral("银行帐户录入"));
    const QString ordered = shown(w, "zh");
    EXPECT_EQ(ordered, column(QStringLiteral("SELECT zh AS v FROM yhzh ORDER BY zh")));

    exec(QStringLiteral("INSERT INTO xjdj (zh, fkje) VALUES ('ZH''01', 5)"));
    ui.dialogs.answer(1);   // the refusal
    deleteAccount(w, QStringLiteral("ZH'01"));
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("该代码已经在其它地方使用，不能更改或删除"));
    EXPECT_EQ(shown(w, "zh"), ordered);

    deleteAccount(w, QStringLiteral("现金"));
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM yhzh WHERE zh = '现金'")), QStringLiteral("0"));
    const size_t asked = ui.dialogs.messages().size();
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(ui.dialogs.messages().size(), asked);
}

// A quote in the account is a value, not SQL text: the dialog finds the row and the re-read
// list stands on it again.
TEST_F(Accounts, AfterAModifyTheListStandsOnTheAccount)
{
    rt::Window& w = open(QStringLiteral("w_yhzh"));
    const int row = rows(w).find(QStringLiteral("zh = ") + rt::expr::quoteLiteral(QStringLiteral("ZH'01")), 1, rows(w).rowCount());
    ASSERT_GT(row, 0);
    EXPECT_EQ(list(w).setRow(row), 1);
    ui.modal.whenOpened(QStringLiteral("w_yhzhlr"), [&](rt::Window& dialog) {
        EXPECT_EQ(dialog.title(), QStringLiteral("修改记录"));
        EXPECT_EQ(shown(dialog, "zhmc"), QStringLiteral("工行"));
        click(dialog, "cb_2");
    });
    click(w, "cb_5");
    EXPECT_EQ(rows(w).item(list(w).getRow(), u"zh").toString(), QStringLiteral("ZH'01"));

    // Changed and saved under a longer account, it is still the current row.
    ui.modal.whenOpened(QStringLiteral("w_yhzhlr"), [&](rt::Window& dialog) {
        ASSERT_EQ(list(dialog).setText(1, u"zh", QStringLiteral("ZH'01-6222-0001")), 1);
        ui.dialogs.answer(1);
        click(dialog, "cb_1");
    });
    click(w, "cb_5");
    EXPECT_EQ(rows(w).item(list(w).getRow(), u"zh").toString(), QStringLiteral("ZH'01-6222-0001"));
    EXPECT_EQ(column(QStringLiteral("SELECT JOB AS v FROM LOG")), QStringLiteral("帐户信息维护成功"));
}

// Unlike the warehouse dialog, the account dialog keeps the blanks of the account it is given.
TEST_F(Accounts, TheDialogLooksTheAccountUpAsReceived)
{
    st_appstyle request;
    request.lx = 2;
    request.bh = QStringLiteral(" A9");
    ui.modal.whenOpened(QStringLiteral("w_yhzhlr"), [&](rt::Window& dialog) {
        EXPECT_EQ(rows(dialog).rowCount(), 0);
        click(dialog, "cb_2");
    });
    rt::openWithParm(QStringLiteral("w_yhzhlr"), std::any(request));
    const st_return* back = rt::message().powerObject<st_return>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->lx, 4);

    request.lx = 1;
    ui.modal.whenOpened(QStringLiteral("w_yhzhlr"), [&](rt::Window& dialog) {
        EXPECT_EQ(list(dialog).setColumn(u"zh"), 1);
        EXPECT_EQ(list(dialog).setText(QStringLiteral("A9")), 1);
        ui.dialogs.acknowledgeOkMessages();
        click(dialog, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts().first(), QStringLiteral("该帐户代码已存在"));
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("代码不能为空!"));
        click(dialog, "cb_2");
    });
    rt::openWithParm(QStringLiteral("w_yhzhlr"), std::any(request));
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM yhzh")), QStringLiteral("3"));
}

} // namespace

// The warehouse list and its entry dialog: the main warehouse and warehouses in use are kept,
// the modify right guards stored rows, and the list shows what the dialog saved.
#include "masterdata/warehouses/register_warehouse_windows.h"
#include "list_presses.h"

#include "common/records/st_appstyle.h"
#include "common/records/st_return.h"

#include "tests/masterdata/support/master_data_fixture.h"

#include "list/views/grid_view.h"
#include "ui/message.h"

#include <QTest>

#include <any>

namespace {

const QString kInUse = QStringLiteral("该代码已经在其它地方使用，不能更改或删除");

class Warehouses : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        masterdata::registerWarehouseWindows(rt::windowClasses());
        exec(QStringLiteral("INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '二号库'), ('03', '维修库')"));
    }

    rt::Window& openList() { return open(QStringLiteral("w_ck")); }

    // Selects the row of the code and answers Yes to the delete question.
    void deleteCode(rt::Window& w, const char* code)
    {
        const int row = rows(w).find(QStringLiteral("ckdm = '%1'").arg(QString::fromLatin1(code)), 1, rows(w).rowCount());
        ASSERT_GT(row, 0) << code;
        EXPECT_EQ(list(w).setRow(row), 1);
        ui.dialogs.answer(1);
        click(w, "cb_2");
    }

    // Opens the entry dialog as the list would and hands back what it returned.
    st_return runDialog(short lx, const QString& bh, std::function<void(rt::Window&)> action)
    {
        st_appstyle request;
        request.lx = lx;
        request.bh = bh;
        ui.modal.whenOpened(QStringLiteral("w_ckxxlr"), std::move(action));
        rt::openWithParm(QStringLiteral("w_ckxxlr"), std::any(request));
        const st_return* back = rt::message().powerObject<st_return>();
        return back ? *back : st_return{};
    }
};

TEST_F(Warehouses, TheMainWarehouseIsNeverDeleted)
{
    rt::Window& w = openList();
    EXPECT_EQ(w.title(), QStringLiteral("仓库信息录入"));
    ui.dialogs.answer(1);   // the message
    deleteCode(w, "01");
    const auto messages = ui.dialogs.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, QStringLiteral("请确认是否删除当前记录?"));
    EXPECT_EQ(messages[1].title, QStringLiteral("系统提示"));
    EXPECT_EQ(messages[1].text, QStringLiteral("必须保留01号主仓库"));
    EXPECT_EQ(column(QStringLiteral("SELECT ckdm AS v FROM ckxx ORDER BY ckdm")), QStringLiteral("01,02,03"));

    // Another code goes at once; a No keeps it.
    ui.dialogs.answer(2);
    EXPECT_EQ(list(w).setRow(2), 1);
    click(w, "cb_2");
    deleteCode(w, "03");
    EXPECT_EQ(column(QStringLiteral("SELECT ckdm AS v FROM ckxx ORDER BY ckdm")), QStringLiteral("01,02"));
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(ui.dialogs.messages().size(), 4u);   // closing asks nothing
}

// A warehouse that a document, a line or a stock balance other than 0 names stays, shows again
// and leaves nothing pending; one whose balances all stand at 0 goes.
TEST_F(Warehouses, AWarehouseInUseIsRefusedAndListedAgain)
{
    struct Case {
        const char* use;
    } cases[] = {
        {"INSERT INTO ywdj (djhm, ckdm) VALUES ('D1', '02')"},
        {"INSERT INTO ywdjmx (djhm, spdm, ckdm, lx, sl) VALUES ('D1', 'P1', '02', 1, 1)"},
        {"INSERT INTO spkc (ckdm, spdm, sl) VALUES ('02', 'P2', 3)"},
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM ywdj; DELETE FROM ywdjmx; DELETE FROM spkc"));
        exec(QString::fromLatin1(c.use));
        rt::Window& w = openList();
        ui.dialogs.answer(1);   // the refusal
        deleteCode(w, "02");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), kInUse) << c.use;
        EXPECT_EQ(shown(w, "ckdm"), QStringLiteral("01,02,03")) << c.use;
        EXPECT_EQ(rows(w).deletedCount(), 0) << c.use;
        const size_t asked = ui.dialogs.messages().size();
        EXPECT_EQ(rt::close(&w), 1);
        EXPECT_EQ(ui.dialogs.messages().size(), asked) << "closing asks nothing after " << c.use;
    }
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM ckxx WHERE ckdm = '02'")), QStringLiteral("1"));

    exec(QStringLiteral("DELETE FROM ywdj; DELETE FROM ywdjmx; DELETE FROM spkc;"
                        "INSERT INTO spkc (ckdm, spdm, sl) VALUES ('02', 'P2', 0)"));
    rt::Window& w = openList();
    deleteCode(w, "02");
    EXPECT_EQ(shown(w, "ckdm"), QStringLiteral("01,03"));
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM ckxx WHERE ckdm = '02'")), QStringLiteral("0"));
}

TEST_F(Warehouses, ChangingOrDeletingStoredWarehousesNeedsTheModifyRight)
{
    for (const QString& right : {QStringLiteral("0"), QString()}) {
        common::globals().uxgqx = right;
        rt::Window& w = openList();
        ui.dialogs.answer(1);
        click(w, "cb_5");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("你不具备修改数据权限"));
        ui.dialogs.answer(1);
        w.triggerEvent(QStringLiteral("dw_1"), QStringLiteral("doubleclicked"));
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("你不具备修改数据权限"));
        ui.dialogs.answer(1);
        EXPECT_EQ(list(w).setRow(2), 1);
        click(w, "cb_2");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("你不具备删除数据权限"));   // before any question
        EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM ckxx")), QStringLiteral("3"));

        // Adding stays open to every operator.
        ui.modal.whenOpened(QStringLiteral("w_ckxxlr"), [&](rt::Window& dialog) {
            ASSERT_EQ(list(dialog).setText(1, u"ckdm", QStringLiteral("05")), 1);
            ui.dialogs.answer(1);
            click(dialog, "cb_1");
        });
        click(w, "cb_1");
        EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM ckxx WHERE ckdm = '05'")), QStringLiteral("1"));
        exec(QStringLiteral("DELETE FROM ckxx WHERE ckdm = '05'"));
        rt::close(&w);
    }
    EXPECT_EQ(ui.modal.pendingActions(), 0);
}

TEST_F(Warehouses, TheListShowsWhatTheDialogSaved)
{
    rt::Window& w = openList();
    // Left without saving: the list is not read again, so a row stored meanwhile is not shown.
    ui.modal.whenOpened(QStringLiteral("w_ckxxlr"), [&](rt::Window& dialog) {
        EXPECT_EQ(dialog.title(), QStringLiteral("增加记录"));
        exec(QStringLiteral("INSERT INTO ckxx (ckdm, ckmc) VALUES ('04', '他处')"));
        click(dialog, "cb_2");
    });
    click(w, "cb_1");
    EXPECT_EQ(rows(w).rowCount(), 3);

    // Saved: read again, on the last row.
    ui.modal.whenOpened(QStringLiteral("w_ckxxlr"), [&](rt::Window& dialog) {
        ASSERT_EQ(list(dialog).setText(1, u"ckdm", QStringLiteral("05")), 1);
        ASSERT_EQ(list(dialog).setText(1, u"ckmc", QStringLiteral("五号库")), 1);
        ui.dialogs.answer(1);
        click(dialog, "cb_1");
    });
    click(w, "cb_1");
    EXPECT_EQ(rows(w).rowCount(), 5);
    EXPECT_EQ(list(w).getRow(), 5);
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("存盘成功!"));
    EXPECT_EQ(column(QStringLiteral("SELECT JOB AS v FROM LOG")), QStringLiteral("仓库信息维护成功"));

    // A double-click modifies the current row; the list then stands on the new code.
    EXPECT_EQ(list(w).setRow(2), 1);
    const QString chosen = rows(w).item(2, u"ckdm").toString();
    ui.modal.whenOpened(QStringLiteral("w_ckxxlr"), [&](rt::Window& dialog) {
        EXPECT_EQ(dialog.title(), QStringLiteral("修改记录"));
        EXPECT_EQ(shown(dialog, "ckdm"), chosen);
        ASSERT_EQ(list(dialog).setText(1, u"ckdm", QStringLiteral("09")), 1);
        ui.dialogs.answer(1);
        click(dialog, "cb_1");
    });
    // The operator's double-click below the rows: the current warehouse.
    ::test::doubleClickBelowRows(list(w));
    EXPECT_EQ(rows(w).item(list(w).getRow(), u"ckdm").toString(), QStringLiteral("09"));
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM ckxx WHERE ckdm = '%1'").arg(chosen)), QStringLiteral("0"));
}

// A click on a heading sorts and leaves the warehouse in hand current, wherever the sort puts
// it; a double-click there modifies that warehouse.
TEST_F(Warehouses, AHeadingClickKeepsTheCurrentWarehouseForModify)
{
    rt::Window& w = openList();
    ASSERT_EQ(list(w).setRow(3), 1);
    const QString inHand = rows(w).item(3, u"ckdm").toString();
    ::test::clickObject(list(w), 0, "ckmc_t");
    EXPECT_EQ(rows(w).item(list(w).getRow(), u"ckdm").toString(), inHand);
    QString modified;
    ui.modal.whenOpened(QStringLiteral("w_ckxxlr"), [&](rt::Window& dialog) {
        modified = shown(dialog, "ckdm");
        click(dialog, "cb_2");
    });
    ::test::doubleClickObject(list(w), 0, "ckdm_t");
    EXPECT_EQ(modified, inHand);
    EXPECT_EQ(rows(w).item(list(w).getRow(), u"ckdm").toString(), inHand);
}

// After heading clicks the arrow keys go on from the warehouse in hand, at the row the sorts
// gave it, not from the top of the list.
TEST_F(Warehouses, AfterAHeadingClickTheArrowKeysGoOnFromTheWarehouseInHand)
{
    rt::Window& w = openList();
    w.widget()->window()->show();
    ASSERT_EQ(list(w).setRow(1), 1);
    ASSERT_EQ(rows(w).item(1, u"ckdm").toString(), QStringLiteral("01"));
    ::test::clickObject(list(w), 0, "ckdm_t");
    ::test::clickObject(list(w), 0, "ckdm_t");   // 03, 02, 01
    ASSERT_EQ(list(w).getRow(), 3);
    QTest::keyClick(list(w).gridView(), Qt::Key_Up);
    EXPECT_EQ(rows(w).item(list(w).getRow(), u"ckdm").toString(), QStringLiteral("02"));
}

TEST_F(Warehouses, AnEmptyListHasNothingToModifyOrDeleteAndSavesNothing)
{
    exec(QStringLiteral("DELETE FROM ckxx"));
    rt::Window& w = openList();
    ui.dialogs.answer(1);
    click(w, "cb_5");
    ui.dialogs.answer(1);
    click(w, "cb_2");
    ui.dialogs.answer(1);
    click(w, "cb_3");
    EXPECT_EQ(ui.dialogs.messageTexts(),
              (QStringList{QStringLiteral("无记录可修改!"), QStringLiteral("请确认是否删除当前记录?"),
                           QStringLiteral("数据已保存成功!")}));
    EXPECT_EQ(column(QStringLiteral("SELECT LOGINID || ':' || JOB AS v FROM LOG")), QStringLiteral("管理员:仓库信息维护成功"));
}

// Add mode: a stored code typed and 确定 pressed at once is refused (told by the dialog, then by
// the list's validation message) and then found empty; blanks alone are no code, a blank and a
// digit are stored as typed.
TEST_F(Warehouses, TheDialogRefusesStoredAndEmptyCodes)
{
    const st_return refused = runDialog(1, QString(), [&](rt::Window& dialog) {
        EXPECT_EQ(list(dialog).setColumn(u"ckdm"), 1);
        EXPECT_EQ(list(dialog).setText(QStringLiteral("02")), 1);
        ui.dialogs.acknowledgeOkMessages();
        click(dialog, "cb_1");
        const QStringList said = ui.dialogs.messageTexts();
        EXPECT_EQ(said, (QStringList{QStringLiteral("该仓库代码已存在"), QStringLiteral("“02”不是“仓库代码”的有效值。"),
                                     QStringLiteral("代码不能为空!")}));
        for (const char* blanks : {" ", "  "}) {
            (void)list(dialog).setText(1, u"ckdm", QString::fromLatin1(blanks));   // what became of it is read below
            click(dialog, "cb_1");
            EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("代码不能为空!"));
        }
        click(dialog, "cb_2");
    });
    EXPECT_EQ(refused.lx, 4);
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM ckxx")), QStringLiteral("3"));

    const st_return saved = runDialog(1, QString(), [&](rt::Window& dialog) {
        ASSERT_EQ(list(dialog).setText(1, u"ckdm", QStringLiteral(" 7")), 1);
        click(dialog, "cb_1");
    });
    EXPECT_EQ(saved.lx, 1);
    EXPECT_EQ(saved.bh, QStringLiteral(" 7"));
    EXPECT_EQ(column(QStringLiteral("SELECT '[' || ckdm || ']' AS v FROM ckxx WHERE ckmc IS NULL")), QStringLiteral("[ 7]"));
}

TEST_F(Warehouses, TheDialogChangesTheRowItWasGiven)
{
    ui.dialogs.acknowledgeOkMessages();
    // The code is looked up without its blanks; another stored code is refused and the row
    // is saved under its own.
    const st_return kept = runDialog(2, QStringLiteral(" 02 "), [&](rt::Window& dialog) {
        ASSERT_EQ(rows(dialog).rowCount(), 1);
        EXPECT_EQ(list(dialog).setText(1, u"ckdm", QStringLiteral("03")), -1);
        EXPECT_EQ(ui.dialogs.messageTexts().first(), QStringLiteral("该仓库代码已存在"));
        EXPECT_EQ(list(dialog).setText(QStringLiteral("02")), 1);   // the refused text put back
        ASSERT_EQ(list(dialog).setText(1, u"ckmc", QStringLiteral("新名")), 1);
        click(dialog, "cb_1");
    });
    EXPECT_EQ(kept.lx, 1);
    EXPECT_EQ(kept.bh, QStringLiteral("02"));
    EXPECT_EQ(column(QStringLiteral("SELECT ckmc AS v FROM ckxx WHERE ckdm = '02'")), QStringLiteral("新名"));

    // No such warehouse: an empty form, and 返回 hands back no code.
    const st_return none = runDialog(2, QStringLiteral("77"), [&](rt::Window& dialog) {
        EXPECT_EQ(rows(dialog).rowCount(), 0);
        click(dialog, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("代码不能为空!"));
        click(dialog, "cb_2");
    });
    EXPECT_EQ(none.lx, 4);
    EXPECT_TRUE(none.bh.isEmpty());

    // Neither mode: the design title and no row.
    runDialog(0, QString(), [&](rt::Window& dialog) {
        EXPECT_EQ(dialog.title(), QStringLiteral("仓库信息"));
        EXPECT_EQ(rows(dialog).rowCount(), 0);
        click(dialog, "cb_2");
    });
}

// Recoding a warehouse that documents name is refused by the database: the operator is told
// why, the save fails and the dialog stays open with the entries.
TEST_F(Warehouses, RecodingAWarehouseInUseIsRefused)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, ckdm) VALUES ('D1', '02')"));
    ui.dialogs.acknowledgeOkMessages();
    const st_return back = runDialog(2, QStringLiteral("02"), [&](rt::Window& dialog) {
        ASSERT_EQ(list(dialog).setText(1, u"ckdm", QStringLiteral("08")), 1);
        click(dialog, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts(), (QStringList{kInUse, QStringLiteral("存盘失败!")}));
        EXPECT_EQ(shown(dialog, "ckdm"), QStringLiteral("08"));
        click(dialog, "cb_2");
    });
    EXPECT_EQ(back.lx, 4);
    // The failure line carries the database's reason, kept in errtext.
    EXPECT_EQ(column(QStringLiteral("SELECT JOB AS v FROM LOG")),
              QStringLiteral("仓库信息维护失败FOREIGN KEY constraint failed"));
    EXPECT_EQ(column(QStringLiteral("SELECT ckdm AS v FROM ckxx ORDER BY ckdm")), QStringLiteral("01,02,03"));
}

// A warehouse another program renamed or deleted while the dialog held it: the save writes
// nothing, tells the operator to read it again, then that the save failed.
TEST_F(Warehouses, AWarehouseChangedElsewhereMeanwhileIsNotOverwritten)
{
    for (const char* meanwhile : {"UPDATE ckxx SET ckmc = '别处改过' WHERE ckdm = '02'", "DELETE FROM ckxx WHERE ckdm = '02'"}) {
        SCOPED_TRACE(meanwhile);
        exec(QStringLiteral("DELETE FROM ckxx WHERE ckdm = '02'; INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '二号库')"));
        ui.dialogs.acknowledgeOkMessages();
        const QString stored = column(QStringLiteral("SELECT ckdm || ckmc AS v FROM ckxx ORDER BY ckdm"));
        runDialog(2, QStringLiteral("02"), [&](rt::Window& dialog) {
            exec(QString::fromUtf8(meanwhile));
            const QString changed = column(QStringLiteral("SELECT ckdm || ckmc AS v FROM ckxx ORDER BY ckdm"));
            ASSERT_NE(changed, stored);
            ASSERT_EQ(list(dialog).setText(1, u"ckmc", QStringLiteral("新名")), 1);
            const qsizetype before = ui.dialogs.messageTexts().size();
            click(dialog, "cb_1");
            EXPECT_EQ(ui.dialogs.messageTexts().mid(before),
                      (QStringList{QStringLiteral("数据已被其他操作员修改或删除,请重新读取!"), QStringLiteral("存盘失败!")}));
            EXPECT_EQ(column(QStringLiteral("SELECT ckdm || ckmc AS v FROM ckxx ORDER BY ckdm")), changed);
            click(dialog, "cb_2");
        });
    }
}

// A dialog's save the database refuses for a cause of its own tells it once, after the
// failure text, and keeps the dialog with the input for another try.
TEST_F(Warehouses, ADialogSaveRefusedByTheDatabaseTellsItsCauseOnce)
{
    runDialog(2, QStringLiteral("02"), [&](rt::Window& dialog) {
        ui.dialogs.acknowledgeOkMessages();
        ASSERT_EQ(list(dialog).setText(1, u"ckmc", QStringLiteral("新名")), 1);
        ASSERT_TRUE(rt::sqlca().execute(u"PRAGMA query_only = 1").ok());
        const qsizetype before = ui.dialogs.messageTexts().size();
        click(dialog, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts().mid(before), QStringList{QStringLiteral("存盘失败!\n数据库文件只读,不能保存!")});
        ASSERT_TRUE(rt::sqlca().execute(u"PRAGMA query_only = 0").ok());
        EXPECT_TRUE(dialog.isOpen());
        click(dialog, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("存盘成功!"));
    });
    EXPECT_EQ(text(QStringLiteral("SELECT ckmc FROM ckxx WHERE ckdm = '02'")), QStringLiteral("新名"));
}

} // namespace

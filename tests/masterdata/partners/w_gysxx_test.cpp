// The older supplier file: the entry dialog's code rules and starting values, the list's
// rights, and how the list shows what the dialog did.
#include "partner_database.h"

#include "common/globals/app_globals.h"
#include "common/records/entry_dialog_protocol.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"
#include "ui/window_functions.h"

namespace {

// Drives the supplier list and the entry dialog it opens against two stored suppliers, then
// compares the messages, the log and the table with what the operator did. A test calls open
// first, because it sets the window and grid the other helpers read. Steps for the dialog are
// handed to inDialog, which arranges them before it triggers the list's button. Events are
// triggered by name here, and values are set through the form control.
class SupplierFile : public PartnerDatabase {
protected:
    void SetUp() override
    {
        PartnerDatabase::SetUp();
        // Stored with d002 before d001, so tests that need d001 look its row up by code and don't
        // count on a row number.
        exec(QStringLiteral("INSERT INTO gysxx (gysdm, gysmc, sfsncj) VALUES ('d002', '华北水泥', 1), ('d001', '华南钢材', 0)"));
    }

    rt::Window& open()
    {
        EXPECT_EQ(rt::open(QStringLiteral("w_gysxx")), 1);
        window = rt::findWindow(QStringLiteral("w_gysxx"));
        grid = window->control<rt::list::ListControl>(QStringLiteral("dw_1"));
        return *window;
    }
    // Runs `steps` in the entry dialog the list opens with `button`.
    void inDialog(const char* button, std::function<void(rt::Window&, rt::list::ListControl&)> steps)
    {
        // Has to come before the trigger below: the dialog opens during that call, and the steps
        // run inside it.
        ui.modal.whenOpened(QStringLiteral("w_gysxxlr"), [&](rt::Window& dialog) {
            steps(dialog, *dialog.control<rt::list::ListControl>(QStringLiteral("dw_1")));
        });
        window->triggerEvent(QString::fromLatin1(button), QStringLiteral("clicked"));
    }
    QString current() const { return grid->store()->item(grid->getRow(), u"gysdm").toString(); }

    rt::list::ListControl* grid = nullptr;
};

TEST_F(SupplierFile, ANewSupplierStartsTickedAndNeedsAnUnusedCode)
{
    open();
    inDialog("cb_1", [&](rt::Window& dialog, rt::list::ListControl& form) {
        EXPECT_EQ(dialog.title(), QStringLiteral("增加记录"));
        ASSERT_EQ(form.store()->rowCount(), 1);
        EXPECT_EQ(form.store()->item(1, u"sfsncj").toInteger(), 1);
        EXPECT_TRUE(form.store()->item(1, u"gysdm").toString().isEmpty());
        click(dialog, "cb_1");   // no code
        // A blank before or after the code makes no difference: " d001" and "d002 " count as taken
        // just as "d001" does. Each round adds one message about the existing code, three in all.
        for (const char* taken : {"d001", " d001", "d002 "}) {
            EXPECT_EQ(form.setText(1, u"gysdm", QString::fromLatin1(taken)), -1) << taken;
            // Replaces the refused text in the field with nothing, so that the next round starts
            // without a leftover taken code.
            EXPECT_EQ(form.setText(QString()), 1);
            (void)form.acceptText();   // what became of it is read below
        }
        // The field itself takes blanks, as the 1 shows. It is the save that treats them as no
        // code, with the same message as for an empty one.
        ASSERT_EQ(form.setText(1, u"gysdm", QStringLiteral("   ")), 1);
        click(dialog, "cb_1");   // blanks only
        EXPECT_TRUE(dialog.isOpen());
        ASSERT_EQ(form.setText(1, u"gysdm", QStringLiteral("d003")), 1);
        ASSERT_EQ(form.setText(1, u"gysmc", QStringLiteral("新货商")), 1);
        click(dialog, "cb_1");
    });
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("供应商代码不能为空!"), QStringLiteral("该供应商代码已存在"),
                                       QStringLiteral("该供应商代码已存在"), QStringLiteral("该供应商代码已存在"),
                                       QStringLiteral("供应商代码不能为空!"), QStringLiteral("存盘成功!")}));
    // The trailing 1 is the starting tick, which no step touched, so the starting value is stored
    // along with the typed fields.
    EXPECT_EQ(text(QStringLiteral("SELECT gysmc || sfsncj FROM gysxx WHERE gysdm = 'd003'")), QStringLiteral("新货商1"));
    // One entry for the whole run: the two saves stopped for want of a code left nothing in the
    // log.
    EXPECT_EQ(logJobs(), QStringList{QStringLiteral("供应商信息维护成功")});
    // The list has no order: it moves to its last row.
    EXPECT_EQ(grid->getRow(), 3);
}

TEST_F(SupplierFile, ModifyFindsTheSupplierByItsSavedCodeAndExitLeavesTheListAlone)
{
    open();
    EXPECT_EQ(grid->setRow(grid->store()->find(QStringLiteral("gysdm = 'd001'"), 1, 2)), 1);
    inDialog("cb_3", [&](rt::Window& dialog, rt::list::ListControl& form) {
        EXPECT_EQ(dialog.title(), QStringLiteral("修改记录"));
        ASSERT_EQ(form.store()->rowCount(), 1);
        // Changes the key itself, from d001 to d009. After the save the list can find the supplier
        // only by the new code, since no row holds d001 any longer.
        ASSERT_EQ(form.setText(1, u"gysdm", QStringLiteral("d009")), 1);
        click(dialog, "cb_1");
    });
    EXPECT_EQ(current(), QStringLiteral("d009"));
    EXPECT_EQ(text(QStringLiteral("SELECT gysmc FROM gysxx WHERE gysdm = 'd009'")), QStringLiteral("华南钢材"));

    EXPECT_EQ(grid->setRow(1), 1);
    const QString before = current();
    EXPECT_EQ(grid->store()->setItem(1, u"gysmc", QStringLiteral("未写入")), 1);   // a re-read would drop it
    inDialog("cb_3", [&](rt::Window& dialog, rt::list::ListControl&) { click(dialog, "cb_2"); });
    EXPECT_EQ(current(), before);
    EXPECT_EQ(grid->store()->item(1, u"gysmc").toString(), QStringLiteral("未写入"));
}

// A code another supplier holds, still in the field at 确定, is told once; the supplier keeps
// its code and is saved with the other fields as edited.
TEST_F(SupplierFile, ConfirmingWithATakenCodeInTheFieldSavesWithTheOldCode)
{
    open();
    EXPECT_EQ(grid->setRow(grid->store()->find(QStringLiteral("gysdm = 'd001'"), 1, 2)), 1);
    inDialog("cb_3", [&](rt::Window& dialog, rt::list::ListControl& form) {
        ASSERT_EQ(form.setText(1, u"fzr", QStringLiteral("王五")), 1);
        // Moves the edit to the code column, since the one-argument setText below writes to
        // whichever field is being edited. The code is then still pending when the button is
        // clicked.
        ASSERT_EQ(form.setColumn(u"gysdm"), 1);
        EXPECT_EQ(form.setText(QStringLiteral("d002")), 1);   // typed, not yet taken
        click(dialog, "cb_1");
        // A single triggered click both reports the taken code and completes the save, so the
        // dialog is already closed here.
        EXPECT_FALSE(dialog.isOpen());
    });
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("该供应商代码已存在"), QStringLiteral("存盘成功!")}));
    // Looking the row up by d001 checks two things at once: the supplier kept its code, and the
    // other edited field was stored.
    EXPECT_EQ(text(QStringLiteral("SELECT fzr FROM gysxx WHERE gysdm = 'd001'")), QStringLiteral("王五"));
}

TEST_F(SupplierFile, ChangingOrDeletingNeedsTheModifyRight)
{
    common::globals().uxgqx = QStringLiteral("0");
    open();
    click(*window, "cb_3");
    // The double-click is a second way into modifying and meets the same check, hence the same
    // message twice below.
    window->triggerEvent(QStringLiteral("dw_1"), QStringLiteral("doubleclicked"));
    click(*window, "cb_2");
    // No question about deleting stands among these, so the right is checked before the operator
    // is asked anything.
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("你不具备修改数据权限"), QStringLiteral("你不具备修改数据权限"),
                                       QStringLiteral("你不具备删除数据权限")}));

    // Changed while the list stays open: the deletion below goes through without reopening it, so
    // the right is read at the click and not kept from the opening.
    common::globals().uxgqx = QStringLiteral("1");
    ui.dialogs.answer(1);   // Yes
    click(*window, "cb_2");
    EXPECT_EQ(grid->store()->rowCount(), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM gysxx")), QStringLiteral("1"));
    // Only the completed deletion is logged; the three refused attempts left no entry.
    EXPECT_EQ(logJobs(), QStringList{QStringLiteral("供应商信息维护成功")});
}

} // namespace

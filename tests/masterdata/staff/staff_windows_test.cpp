// The staff list and its entry dialog: the proposed code, the checks of a typed code, saves
// that report and log, a member still named by a partner, and the modify right.
#include "../support/masterdata_test.h"
#include "list_presses.h"

#include "picture_checks.h"

#include "masterdata/staff/register_staff_windows.h"

#include "common/lists/sle_filter.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include <functional>

namespace masterdata::test {
namespace {

class Staff : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        registerStaffWindows(rt::windowClasses());
    }

    rt::list::ListControl& list() { return *window->control<rt::list::ListControl>(QStringLiteral("dw_1")); }
    static rt::list::ListControl& form(rt::Window& dialog)
    {
        return *dialog.control<rt::list::ListControl>(QStringLiteral("dw_1"));
    }
    void click(const char* button) { window->triggerEvent(QString::fromLatin1(button), QStringLiteral("clicked")); }

    // Presses a list button that opens the entry dialog and runs `work` in it.
    void inDialog(const char* button, const std::function<void(rt::Window&)>& work)
    {
        ui.modal.whenOpened(QStringLiteral("w_ywyxxlr"), [&](rt::Window& dialog) { work(dialog); });
        click(button);
    }

    // Types `code` over the proposed code key by key and clicks 确定 at once, the text still in
    // the field; a refusal of it stops 确定, and 确定 clicked again goes on.
    static void typeCodeAndConfirm(rt::Window& dialog, const QString& code)
    {
        QWidget* shown = dialog.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        rt::list::ListControl& entry = form(dialog);
        entry.setFocus();
        ASSERT_EQ(entry.setColumn(u"ywymc"), 1);
        ASSERT_EQ(entry.setColumn(u"ywydm"), 1);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        if (auto* edit = editor->findChild<QLineEdit*>())
            edit->selectAll();
        QTest::keyClicks(editor, code);
        QTest::mouseClick(dialog.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
        ASSERT_TRUE(dialog.isOpen());
        QTest::mouseClick(dialog.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
    }
};

TEST_F(Staff, AddProposesTheNextCodeWithTheCursorOnIt)
{
    struct Case {
        const char* stored;
        const char* proposed;
        const char* told;
    } cases[] = {
        {"", "001", ""},
        {"('001'),('099')", "100", ""},
        {"('9'),('012')", "013", ""},
        {"('abc')", "001", ""},
        {"('999')", "", "员工代码已超过999,请自行输入员工代码!"},
    };
    ui.dialogs.acknowledgeOkMessages();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        exec(QStringLiteral("DELETE FROM ywyxx"));
        if (*c.stored)
            exec(QStringLiteral("INSERT INTO ywyxx (ywydm) VALUES %1").arg(QString::fromLatin1(c.stored)));
        openWindow(QStringLiteral("w_ywyxx"));
        const qsizetype before = ui.dialogs.messageTexts().size();
        QString proposed, title, column;
        inDialog("cb_1", [&](rt::Window& dialog) {
            title = dialog.title();
            proposed = form(dialog).store()->item(1, u"ywydm").toString();
            column = form(dialog).getColumnName();
            dialog.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
        });
        EXPECT_EQ(title, QStringLiteral("增加记录"));
        EXPECT_EQ(proposed, QString::fromLatin1(c.proposed));
        EXPECT_EQ(column, QStringLiteral("ywydm"));
        EXPECT_EQ(ui.dialogs.messageTexts().mid(before).join(u'|'), QString::fromUtf8(c.told));
        rt::close(window);
    }
}

// A typed code must be three characters and not taken; a refused one keeps the focus in the
// field and the row keeps the code it held.
TEST_F(Staff, ATypedCodeIsCheckedForLengthAndUse)
{
    exec(QStringLiteral("INSERT INTO ywyxx (ywydm, ywymc) VALUES ('001', '张三')"));
    openWindow(QStringLiteral("w_ywyxx"));
    ui.dialogs.acknowledgeOkMessages();
    inDialog("cb_1", [&](rt::Window& dialog) {
        rt::list::ListControl& entry = form(dialog);
        EXPECT_EQ(entry.setText(1, u"ywydm", QStringLiteral("12")), -1);
        EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("员工代码应为3位码,\"###\""));
        EXPECT_EQ(ui.dialogs.messages().back().icon, rt::MessageIcon::Information);
        EXPECT_EQ(entry.getColumnName(), QStringLiteral("ywydm"));
        EXPECT_EQ(entry.setText(1, u"ywydm", QStringLiteral("001")), -1);
        EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("该员工代码已存在"));
        EXPECT_EQ(ui.dialogs.messages().back().icon, rt::MessageIcon::Information);
        EXPECT_EQ(ui.dialogs.messageTexts().size(), 2);   // each refusal told once
        EXPECT_EQ(entry.store()->item(1, u"ywydm").toString(), QStringLiteral("002"));
        EXPECT_EQ(entry.setText(1, u"ywydm", QStringLiteral("005")), 1);
        EXPECT_EQ(entry.setText(1, u"ywymc", QStringLiteral("李四")), 1);
        dialog.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    });
    EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("存盘成功!"));
    EXPECT_EQ(text(QStringLiteral("SELECT ywymc FROM ywyxx WHERE ywydm = '005'")), QStringLiteral("李四"));
    EXPECT_EQ(logged(), QStringLiteral("员工信息维护成功"));
    // The list is read again and stands on its last row.
    EXPECT_EQ(list().store()->rowCount(), 2);
    EXPECT_EQ(list().getRow(), 2);
}

// A short code typed and OK clicked at once: the refusal is told and stops the save; OK again
// goes on with the proposed code.
TEST_F(Staff, OkRightAfterARefusedCodeSavesTheCodeTheRowHeld)
{
    openWindow(QStringLiteral("w_ywyxx"));
    ui.dialogs.acknowledgeOkMessages();
    inDialog("cb_1", [&](rt::Window& dialog) { typeCodeAndConfirm(dialog, QStringLiteral("12")); });
    EXPECT_EQ(ui.dialogs.messageTexts(),
              (QStringList{QStringLiteral("员工代码应为3位码,\"###\""), QStringLiteral("存盘成功!")}));
    EXPECT_EQ(codes(QStringLiteral("ywyxx"), QStringLiteral("ywydm")), QStringLiteral("001"));
}

// So too a stored code: told once, and the proposed code is saved.
TEST_F(Staff, OkRightAfterAStoredCodeSavesTheProposedCode)
{
    exec(QStringLiteral("INSERT INTO ywyxx (ywydm, ywymc) VALUES ('001', '张三')"));
    openWindow(QStringLiteral("w_ywyxx"));
    ui.dialogs.acknowledgeOkMessages();
    inDialog("cb_1", [&](rt::Window& dialog) { typeCodeAndConfirm(dialog, QStringLiteral("001")); });
    EXPECT_EQ(ui.dialogs.messageTexts(), (QStringList{QStringLiteral("该员工代码已存在"), QStringLiteral("存盘成功!")}));
    EXPECT_EQ(codes(QStringLiteral("ywyxx"), QStringLiteral("ywydm")), QStringLiteral("001,002"));
}

TEST_F(Staff, AnEmptyCodeIsNotSavedAndTheDialogStaysOpen)
{
    openWindow(QStringLiteral("w_ywyxx"));
    ui.dialogs.acknowledgeOkMessages();
    bool stillOpen = false;
    inDialog("cb_1", [&](rt::Window& dialog) {
        ASSERT_EQ(form(dialog).store()->setItem(1, u"ywydm", rt::Value(QStringLiteral("   "))), 1);
        dialog.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
        stillOpen = dialog.isOpen();
        dialog.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("代码不能为空!")});
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywyxx")), QStringLiteral("0"));
}

// Modify and OK without a change still reports and logs a save; the list is read again and
// stands on the member. The double-click does the same.
TEST_F(Staff, ModifyWithoutAChangeReportsASaveAndFindsTheMemberAgain)
{
    exec(QStringLiteral("INSERT INTO ywyxx (ywydm, ywymc) VALUES ('001', '张三'), ('002', '李四'), ('003', '王五')"));
    openWindow(QStringLiteral("w_ywyxx"));
    ui.dialogs.acknowledgeOkMessages();
    ASSERT_EQ(list().setRow(2), 1);
    QString title, shown;
    inDialog("cb_3", [&](rt::Window& dialog) {
        title = dialog.title();
        shown = form(dialog).store()->item(1, u"ywymc").toString();
        EXPECT_EQ(form(dialog).store()->rowCount(), 1);
        dialog.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    });
    EXPECT_EQ(title, QStringLiteral("修改记录"));
    EXPECT_EQ(shown, QStringLiteral("李四"));
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("存盘成功!")});
    EXPECT_EQ(logged(), QStringLiteral("员工信息维护成功"));
    EXPECT_EQ(list().getRow(), 2);

    ASSERT_EQ(list().setRow(3), 1);
    ui.modal.whenOpened(QStringLiteral("w_ywyxxlr"), [&](rt::Window& dialog) {
        shown = form(dialog).store()->item(1, u"ywymc").toString();
        dialog.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
    });
    // The operator's double-click below the rows opens the current one.
    ::test::doubleClickBelowRows(list());
    EXPECT_EQ(shown, QStringLiteral("王五"));
    EXPECT_EQ(list().getRow(), 3);
}

TEST_F(Staff, ModifyOnAnEmptyListSaysSoAndOpensNoDialog)
{
    openWindow(QStringLiteral("w_ywyxx"));
    ui.dialogs.acknowledgeOkMessages();
    click("cb_3");
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("无记录可修改!")});
}

// A member a partner names cannot be deleted: the database refuses it (547), the operator is
// told why, the save fails and the member is listed again.
TEST_F(Staff, DeletingAMemberAPartnerNamesIsRefusedAndTheMemberShowsAgain)
{
    exec(QStringLiteral("INSERT INTO ywyxx (ywydm, ywymc) VALUES ('001', '张三'), ('002', '李四')"));
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit, xm) VALUES ('0001', '甲', '001')"));
    openWindow(QStringLiteral("w_ywyxx"));
    ui.dialogs.acknowledgeOkMessages();
    ASSERT_EQ(list().setRow(1), 1);
    ui.dialogs.answer(1);
    click("cb_2");
    EXPECT_EQ(ui.dialogs.messageTexts(),
              (QStringList{QStringLiteral("请确认是否删除当前记录?"), QStringLiteral("该代码已经在其它地方使用，不能更改或删除"),
                           QStringLiteral("存盘失败!")}));
    EXPECT_EQ(ui.dialogs.messages()[0].title, QStringLiteral("客户信息"));
    EXPECT_EQ(list().store()->rowCount(), 2);
    EXPECT_EQ(list().store()->deletedCount(), 0);
    EXPECT_EQ(logged(), QStringLiteral("业务员信息维护失败"));

    ASSERT_EQ(list().setRow(2), 1);
    ui.dialogs.answer(1);
    click("cb_2");
    EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("存盘成功!"));
    EXPECT_EQ(codes(QStringLiteral("ywyxx"), QStringLiteral("ywydm")), QStringLiteral("001"));
}

// Without the modify right modify, its double-click and delete are refused before any dialog
// or question; adding stays open.
TEST_F(Staff, WithoutTheModifyRightOnlyAddingIsOpen)
{
    exec(QStringLiteral("INSERT INTO ywyxx (ywydm, ywymc) VALUES ('001', '张三')"));
    common::globals().uxgqx = QStringLiteral("0");
    openWindow(QStringLiteral("w_ywyxx"));
    ui.dialogs.acknowledgeOkMessages();
    click("cb_3");
    window->triggerEvent(QStringLiteral("dw_1"), QStringLiteral("doubleclicked"));
    click("cb_2");
    EXPECT_EQ(ui.dialogs.messageTexts(),
              (QStringList{QStringLiteral("你不具备修改数据权限"), QStringLiteral("你不具备修改数据权限"),
                           QStringLiteral("你不具备删除数据权限")}));
    EXPECT_EQ(list().store()->rowCount(), 1);

    inDialog("cb_1", [&](rt::Window& dialog) {
        ASSERT_EQ(form(dialog).setText(1, u"ywymc", QStringLiteral("李四")), 1);
        dialog.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    });
    EXPECT_EQ(codes(QStringLiteral("ywyxx"), QStringLiteral("ywydm")), QStringLiteral("001,002"));
}

TEST_F(Staff, TheListIsReadOnlyAndTheBoxFiltersItByName)
{
    exec(QStringLiteral("INSERT INTO ywyxx (ywydm, ywymc) VALUES ('001', '张三'), ('002', '李四'), ('003', '张小五')"));
    openWindow(QStringLiteral("w_ywyxx"));
    EXPECT_EQ(window->title(), QStringLiteral("员工信息"));
    EXPECT_EQ(list().setText(1, u"ywymc", QStringLiteral("改名")), -1);
    auto* box = window->control<common::sle_filter>(QStringLiteral("sle_1"));
    ASSERT_NE(box, nullptr);
    box->setText(QStringLiteral("张"));
    QTest::keyClick(box, Qt::Key_End);
    EXPECT_EQ(list().store()->rowCount(), 2);
    box->clear();
    QTest::keyClick(box, Qt::Key_End);
    EXPECT_EQ(list().store()->rowCount(), 3);
}

// Renders the list and the dialog; with MASTERDATA_SCREENSHOT_DIR set it keeps the pictures.
TEST_F(Staff, TheWindowsRender)
{
    exec(QStringLiteral("INSERT INTO ywyxx (ywydm, ywymc, zb, lxdh) VALUES ('001', '张三', '销售部', '13800000000')"));
    QWidget* shown = openWindow(QStringLiteral("w_ywyxx")).widget()->window();
    shown->show();
    QApplication::processEvents();
    const QString folder = qEnvironmentVariable("MASTERDATA_SCREENSHOT_DIR");
    const bool keep = !folder.isEmpty() && QDir().mkpath(folder);
    const QImage picture = shown->grab().toImage();
    EXPECT_EQ(list().store()->rowCount(), 1);
    EXPECT_EQ(list().store()->item(1, u"ywymc").toString(), QStringLiteral("张三"));
    ::test::expectDrawn(picture, *shown, {"dw_1"});
    if (keep)
        picture.save(folder + QStringLiteral("/w_ywyxx.png"));
    ui.dialogs.acknowledgeOkMessages();
    inDialog("cb_3", [&](rt::Window& dialog) {
        QWidget* entry = dialog.widget()->window();
        QApplication::processEvents();
        if (keep)
            entry->grab().toImage().save(folder + QStringLiteral("/w_ywyxxlr.png"));
        dialog.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
    });
}

} // namespace
} // namespace masterdata::test

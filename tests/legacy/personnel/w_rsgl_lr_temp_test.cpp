// The personnel list: its layout rule, the photo commands on the current row, the checked
// delete and the round trip through the record window.
#include "masterdata_database.h"

#include "common/records/st_appstyle.h"
#include "legacy/personnel/register_personnel_windows.h"
#include "legacy/personnel/w_rsgl_lr_temp.h"
#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "widgets/command_button.h"
#include "widgets/group_box.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/testing/window_test_support.h"
#include "ui/unit_geometry.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/picture_control.h"
#include "widgets/picture_library.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// The tests work the personnel list window over three people and two categories, opened through
// openList. Its controls are reached as members of the concrete window class, and list rows by
// number. Answers to a question or file choice are given before the click that needs them;
// afterwards the list, the recorded messages, the log and the ygxx table are compared. Tests of
// refused deletes add a trigger to ygxx, so the failure comes from the database itself. The two
// image helpers bring icons and library pictures to one size and pixel format, so that they can be
// compared directly.
class PersonnelList : public MasterdataDatabase {
protected:
    void SetUp() override
    {
        MasterdataDatabase::SetUp();
        legacy::registerPersonnelWindows(rt::windowClasses());
        exec(QStringLiteral("INSERT INTO ygxx (id, xm) VALUES (1, 'Wang'), (2, 'Li'), (3, 'Zhang')"));
        exec(QStringLiteral("INSERT INTO ylfl (fldm, flmc) VALUES ('01', '钢材'), ('02', '木料')"));
    }

    // The cast is to a reference, so a window of another class registered under this name throws
    // std::bad_cast instead of handing back a null pointer.
    legacy::w_rsgl_lr_temp& openList()
    {
        return dynamic_cast<legacy::w_rsgl_lr_temp&>(openWindow(QStringLiteral("w_rsgl_lr_temp")));
    }

    // Size and format must match those in picture(), or two images of the same drawing could
    // compare unequal.
    static QImage shown(const QIcon& icon, QIcon::Mode mode)
    {
        return icon.pixmap(QSize(16, 16), mode).toImage().convertToFormat(QImage::Format_ARGB32);
    }

    static QImage picture(const char* name)
    {
        return rt::pictures::load(QString::fromLatin1(name), QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    }
};

// The root shows the tree picture, selected or not; a category the table picture, and the
// open folder while it is selected.
TEST_F(PersonnelList, TheTreesItemsCarryTheirPictures)
{
    legacy::w_rsgl_lr_temp& w = openList();
    QTreeWidgetItem* root = w.tv_1->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    // Two null images compare equal, so a picture that failed to load could let the checks below
    // pass without proving anything.
    ASSERT_FALSE(picture("Structure5!").isNull());
    // If the closed and open pictures were alike, the Normal and Selected checks on the categories
    // could not tell them apart.
    EXPECT_NE(picture("DataWindow5!"), picture("Custom038!"));
    EXPECT_EQ(shown(root->icon(0), QIcon::Normal), picture("Structure5!"));
    EXPECT_EQ(shown(root->icon(0), QIcon::Selected), picture("Structure5!"));
    ASSERT_EQ(root->childCount(), 2);
    for (int at = 0; at < root->childCount(); ++at) {
        EXPECT_EQ(shown(root->child(at)->icon(0), QIcon::Normal), picture("DataWindow5!")) << at;
        EXPECT_EQ(shown(root->child(at)->icon(0), QIcon::Selected), picture("Custom038!")) << at;
    }
}

TEST_F(PersonnelList, OpensWithItsHeadingTreeAndTheResizeRule)
{
    legacy::w_rsgl_lr_temp& w = openList();
    EXPECT_EQ(w.title(), QStringLiteral("人事管理"));
    EXPECT_EQ(w.st_1->text(), QStringLiteral("员工信息管理"));
    ASSERT_EQ(w.tv_1->topLevelItemCount(), 1);
    EXPECT_EQ(w.tv_1->topLevelItem(0)->text(0), QStringLiteral("原料种类"));
    EXPECT_EQ(w.tv_1->topLevelItem(0)->childCount(), 2);
    // The first height is the base, where nothing may move; the second is 100 units taller.
    for (int height : {1876, 1976}) {
        w.setSize(3269, height);
        rt::testing::processEvents();
        // The growth is taken from the height the window reports, not from the one requested. With
        // 1976 reported it is 100, so gb_1 is expected at 1675 and the tree and the list at a
        // height of 1496.
        const int grown = w.height() - 1876;
        EXPECT_EQ(rt::layout::geometry(w.gb_1).y, 1575 + grown);
        EXPECT_EQ(rt::layout::geometry(w.cb_3).y, 1623 + grown);
        EXPECT_EQ(rt::layout::geometry(w.tv_1).height, 1396 + grown);
        EXPECT_EQ(rt::layout::geometry(w.dw_1).height, 1396 + grown);
    }
    // A category chosen filters nothing.
    w.tv_1->setCurrentItem(w.tv_1->topLevelItem(0)->child(1));
    // The second category's code reaches ls_data, yet all three people stay listed.
    EXPECT_EQ(w.ls_data, QStringLiteral("02"));
    EXPECT_EQ(rows(w, "dw_1").rowCount(), 3);
    // "an" occurs in Wang and Zhang but not in Li, which leaves two rows.
    QTest::keyClicks(w.sle_1, QStringLiteral("an"));
    EXPECT_EQ(rows(w, "dw_1").rowCount(), 2);
    // With PERSONNEL_SCREENSHOT_DIR set the window is kept there for a look by eye.
    const QString folderName = qEnvironmentVariable("PERSONNEL_SCREENSHOT_DIR");
    if (!folderName.isEmpty())
        w.widget()->window()->grab().save(folderName + QStringLiteral("/w_rsgl_lr_temp.png"));
}

TEST_F(PersonnelList, ThePhotoCommandsActOnTheCurrentRow)
{
    const QString path = folder.filePath(QStringLiteral("p.bmp"));
    // A real image file is written, since the path answered below is the one the window loads the
    // photo from.
    QImage(2, 2, QImage::Format_RGB32).save(path, "BMP");
    legacy::w_rsgl_lr_temp& w = openList();
    EXPECT_EQ(list(w, "dw_1").setRow(2), 1);
    // The path answers the file choice of cb_7, which only fills lb_image; cb_8 then writes it to
    // the record of the current row.
    ui.dialogs.answerPath(path);
    click(w, "cb_7");
    ASSERT_TRUE(w.lb_image.has_value());
    click(w, "cb_8");
    EXPECT_EQ(text(QStringLiteral("SELECT id FROM ygxx WHERE photo IS NOT NULL")), QStringLiteral("2"));
    // After a cancelled choice, pressing cb_8 must neither erase the stored photo nor add one to
    // another record: the count stays 1.
    ui.dialogs.answerCancel();
    click(w, "cb_7");
    click(w, "cb_8");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ygxx WHERE photo IS NOT NULL")), QStringLiteral("1"));
    click(w, "cb_9");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ygxx WHERE photo IS NOT NULL")), QStringLiteral("0"));
}

// "select" cancelled on a record without a photo changes nothing stored and still gives the
// photo area its size for a photo, 533 by 644.
TEST_F(PersonnelList, ACancelledSelectSizesThePhotoAreaAndStoresNothing)
{
    legacy::w_rsgl_lr_temp& w = openList();
    // The width before the command is pinned at 535, so the 533 below can only come from the
    // cancelled select.
    EXPECT_EQ(rt::layout::geometry(w.p_1).width, 535);
    ui.dialogs.answerCancel();
    click(w, "cb_7");
    EXPECT_EQ(rt::layout::geometry(w.p_1).width, 533);
    EXPECT_EQ(rt::layout::geometry(w.p_1).height, 644);
    EXPECT_FALSE(w.lb_image.has_value());
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ygxx WHERE photo IS NOT NULL")), QStringLiteral("0"));
}

TEST_F(PersonnelList, ADeleteIsLoggedAndAFailingOneRolledBack)
{
    legacy::w_rsgl_lr_temp& w = openList();
    ui.dialogs.acknowledgeOkMessages();
    // The trigger guards id 1 alone, so one test covers both outcomes: row 1 is refused and row 3
    // goes through.
    exec(QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON ygxx WHEN old.id = 1 BEGIN"
                        " SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_EQ(list(w, "dw_1").setRow(1), 1);
    ui.dialogs.answer(1);
    click(w, "cb_3");
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("存盘失败!"));
    // The refused row has to be back in the list as well as in the table.
    EXPECT_EQ(rows(w, "dw_1").rowCount(), 3);
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ygxx")), QStringLiteral("3"));
    EXPECT_EQ(list(w, "dw_1").setRow(3), 1);
    ui.dialogs.answer(1);
    click(w, "cb_3");
    EXPECT_EQ(codes(QStringLiteral("ygxx"), QStringLiteral("id")), QStringLiteral("1,2"));
    // One entry for two attempts: the failed delete leaves no trace in the log.
    EXPECT_EQ(logged(), QStringLiteral("人事信息维护成功"));
}

// 删除 pressed with the mouse on a record the database keeps: the question, then the refusal
// (in the window's words for a record in use, else the engine's), then the save's failure.
TEST_F(PersonnelList, ARefusedDeleteIsToldAfterTheQuestionThenBySave)
{
    const QString question = QStringLiteral("请确认是否删除当前记录?");
    const struct Case {
        const char* trigger;
        QStringList said;
    } cases[] = {
        {"INSERT INTO key_guard_breach (code) VALUES (old.xm)",
         {question, QStringLiteral("该代码已经在其它地方使用，不能更改或删除"), QStringLiteral("存盘失败!")}},
        {"SELECT RAISE(ABORT, '人员档案已锁定')", {question, QStringLiteral("人员档案已锁定"), QStringLiteral("存盘失败!")}},
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON ygxx BEGIN %1; END")
                 .arg(QString::fromUtf8(c.trigger)));
        legacy::w_rsgl_lr_temp& w = openList();
        w.widget()->window()->show();
        ui.dialogs.acknowledgeOkMessages();
        // Messages from the first case are still recorded during the second, so each case compares
        // only what follows this mark.
        const qsizetype before = ui.dialogs.messageTexts().size();
        ui.dialogs.answer(1);   // Yes
        QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_3")), Qt::LeftButton);
        EXPECT_EQ(ui.dialogs.messageTexts().mid(before).join(u'|').toStdString(), c.said.join(u'|').toStdString());
        EXPECT_EQ(rows(w, "dw_1").rowCount(), 3);
        // Every case opens its own window and creates a trigger of the same name, so both have to
        // go before the next round.
        rt::close(&w);
        exec(QStringLiteral("DROP TRIGGER refuse_delete"));
    }
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ygxx")), QStringLiteral("3"));
    EXPECT_EQ(logged(), QString());
}

TEST_F(PersonnelList, ModifyOpensTheRecordOfTheRowAndFindsItAgain)
{
    legacy::w_rsgl_lr_temp& w = openList();
    EXPECT_EQ(list(w, "dw_1").setRow(2), 1);
    // The callback is registered before cb_2 is clicked, because the record window opens and
    // closes within that click.
    ui.modal.whenOpened(QStringLiteral("w_rsgl_lr"), [&](rt::Window& record) {
        // The request travels in the message object, so it is read first, before later calls can
        // replace it.
        const st_appstyle* request = rt::message().powerObject<st_appstyle>();
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->lx, 2);
        EXPECT_EQ(request->id, 2);
        exec(QStringLiteral("INSERT INTO ygxx (id, xm) VALUES (9, 'Adam')"));   // reorders nothing
        click(record, "cb_tc");
    });
    click(w, "cb_2");
    // The fourth row was inserted while the record window was open, so seeing it here proves that
    // the list was read again.
    EXPECT_EQ(rows(w, "dw_1").rowCount(), 4);
    // The row is identified by its id and not by its number, which could point at someone else
    // after a fresh read.
    EXPECT_EQ(rows(w, "dw_1").item(list(w, "dw_1").getRow(), u"id").toString(), QStringLiteral("2"));
}

} // namespace

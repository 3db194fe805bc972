// The personnel name lists: four pages over fzxx, each saved and left on its own, with the
// modify right for stored entries and log rows from two of the pages.
#include "masterdata_database.h"

#include "common/globals/app_globals.h"
#include "legacy/personnel/register_personnel_windows.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "widgets/tab_control.h"

#include "tests/runtime/list/views/typing.h"
#include "ui/testing/window_test_support.h"
#include "tests/runtime/widgets/active_window.h"

#include <array>

#include <QTest>

#include <QApplication>
#include <QRect>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

// The tests run the name-list window against a small seeded fzxx table, whose flag decides the
// list a name belongs to: 4 is dw_1, 9 is dw_2, 10 is dw_6 and 12 is dw_3. Each test opens the
// window itself, so triggers, extra rows and rights that must apply from the start are set before
// openWindow. Answers to questions are supplied before the click that raises them. Results are
// then read from the recorded dialogs, the list's rows and, through names(), the stored table,
// which shows apart what is on screen and what was saved.
class PersonnelCodeLists : public MasterdataDatabase {
protected:
    void SetUp() override
    {
        MasterdataDatabase::SetUp();
        legacy::registerPersonnelWindows(rt::windowClasses());
        // Flag 50 belongs to none of the four lists, so the row counts also show that foreign
        // entries stay out.
        exec(QStringLiteral("INSERT INTO fzxx (name, flag) VALUES ('大专', 4), ('本科', 4), ('销售部', 9), ('经理', 10),"
                            " ('维修', 12), ('差旅费', 50)"));
    }

    // The inner SELECT puts the names in id order before they are joined. group_concat over no
    // rows gives NULL, which coalesce turns into an empty string.
    static QString names(int flag)
    {
        return text(QStringLiteral("SELECT coalesce(group_concat(name, ','), '') FROM (SELECT name FROM fzxx"
                                   " WHERE flag = %1 ORDER BY id)")
                        .arg(flag));
    }
};

TEST_F(PersonnelCodeLists, OpensOnTheEducationLevelsWithEveryListRead)
{
    rt::Window& w = openWindow(QStringLiteral("w_fzxxsz"));
    auto* tabs = w.control<rt::widgets::TabControl>(QStringLiteral("tab_1"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(w.title(), QStringLiteral("辅助信息设置"));
    // The tabs in their order, as stored with their blanks; the first alone with a picture.
    const QStringList captions{QStringLiteral("  文化程度"), QStringLiteral("   部门  "), QStringLiteral("   职位  "),
                               QStringLiteral("  从事专业  ")};
    // An ASSERT, because the loop below indexes captions by tab number and must not run past its
    // end.
    ASSERT_EQ(tabs->count(), captions.size());
    for (int tab = 0; tab < tabs->count(); ++tab) {
        EXPECT_EQ(tabs->tabText(tab), captions[tab]) << tab;
        // For tab 0 the right side is false, so an icon is required; for tabs 1 to 3 it is true,
        // so none may be set.
        EXPECT_EQ(tabs->tabIcon(tab).isNull(), tab != 0) << tab;
    }
    // The order is that of the tabs, where dw_6 comes before dw_3. Only the first element spells
    // out std::pair, which fixes the type for the others.
    for (const auto& [grid, count] : {std::pair{"dw_1", 2}, {"dw_2", 1}, {"dw_6", 1}, {"dw_3", 1}})
        EXPECT_EQ(rows(w, grid).rowCount(), count) << grid;
}

TEST_F(PersonnelCodeLists, SaveReportsAndOnlyThePositionAndSpecialityPagesLog)
{
    rt::Window& w = openWindow(QStringLiteral("w_fzxxsz"));
    ui.dialogs.acknowledgeOkMessages();
    // Nothing was edited, yet each of the four saves reports success. The log gets entries from
    // cb_23 and cb_33 alone.
    for (const char* save : {"cb_3", "cb_7", "cb_23", "cb_33"})
        click(w, save);
    // This QStringList constructor takes a count and a value: four copies of the same text.
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList(4, QStringLiteral("数据已保存成功!")));
    EXPECT_EQ(ui.dialogs.messages().front().title, QStringLiteral("请注意:"));
    EXPECT_EQ(logged(), QStringLiteral("职位信息维护成功|从事专业信息维护成功"));
}

TEST_F(PersonnelCodeLists, ADeletedRowAloneMakesLeaveAskAndOkSavesItBeforeClosing)
{
    rt::Window& w = openWindow(QStringLiteral("w_fzxxsz"));
    // Row 1 is 大专, so 本科 is the one name left under flag 4 at the end. setRow returns 1 when it
    // succeeds.
    EXPECT_EQ(list(w, "dw_1").setRow(1), 1);
    ui.dialogs.answer(1);   // Yes to the delete
    click(w, "cb_2");
    ui.dialogs.answer(1);   // OK to the save question
    click(w, "cb_4");
    EXPECT_FALSE(w.isOpen());
    // The delete question is the first message and the save question the second; a third would
    // mean that the save or the close said something more.
    ASSERT_EQ(ui.dialogs.messages().size(), 2u);
    EXPECT_EQ(ui.dialogs.messages().back().title, QStringLiteral("提示:"));
    EXPECT_EQ(ui.dialogs.messages().back().text, QStringLiteral("数据已修改,现在是否保存?"));
    EXPECT_EQ(names(4), QStringLiteral("本科"));
}

TEST_F(PersonnelCodeLists, ALeaveWhoseSaveFailsKeepsTheWindowAndItsRows)
{
    // Only inserts are refused, so the window still opens and reads its lists, and the failure
    // comes when the new row is written.
    exec(QStringLiteral("CREATE TRIGGER refuse_names BEFORE INSERT ON fzxx BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    rt::Window& w = openWindow(QStringLiteral("w_fzxxsz"));
    click(w, "cb_5");
    // dw_2 starts with one stored row, so the row added by cb_5 is row 2.
    ASSERT_EQ(list(w, "dw_2").setText(2, u"name", QStringLiteral("财务部")), 1);
    ui.dialogs.answer(1);
    ui.dialogs.acknowledgeOkMessages();
    click(w, "cb_8");
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据保存失败!"));
    // The typed name survives in the list while the table still holds only the old one, so the
    // operator can try again.
    EXPECT_EQ(rows(w, "dw_2").item(2, u"name").toString(), QStringLiteral("财务部"));
    EXPECT_EQ(names(9), QStringLiteral("销售部"));
}

// A name typed into a new row and 保存 pressed, the database refusing it: the list tells the
// refusal, then the save its failure; 退出 then asks, tells both again and keeps the row.
TEST_F(PersonnelCodeLists, ARefusedNameIsToldByTheListThenByTheSave)
{
    exec(QStringLiteral("CREATE TRIGGER refuse_names BEFORE INSERT ON fzxx BEGIN SELECT RAISE(ABORT, '名称已停用'); END"));
    rt::Window& w = openWindow(QStringLiteral("w_fzxxsz"));
    // Keyboard focus exists only in an active window, and the typing below goes to whatever widget
    // holds it.
    ASSERT_TRUE(showActive(*w.widget()->window()));
    const auto press = [&](const char* button) {
        QTest::mouseClick(w.control<QWidget>(QString::fromLatin1(button)), Qt::LeftButton);
    };
    ui.dialogs.acknowledgeOkMessages();
    press("cb_1");
    // cb_1 has to leave the cursor in the new row, since the test picks no cell itself. The check
    // also keeps a null widget from reaching typeText.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    rt::list::test::typeText(QApplication::focusWidget(), QStringLiteral("硕士"));
    // The name is still in the editor at this point, so the save has to take it in before it can
    // write it.
    press("cb_3");
    const QStringList refused{QStringLiteral("名称已停用"), QStringLiteral("数据保存失败!")};
    EXPECT_EQ(ui.dialogs.messageTexts().join(u'|').toStdString(), refused.join(u'|').toStdString());
    // The recorded messages pile up over the test. With two told so far, mid(2) below yields just
    // those raised by leaving.
    const qsizetype before = ui.dialogs.messageTexts().size();
    ui.dialogs.answer(1);   // OK to the save question
    press("cb_4");
    EXPECT_EQ(ui.dialogs.messageTexts().mid(before).join(u'|').toStdString(),
              (QStringList{QStringLiteral("数据已修改,现在是否保存?")} + refused).join(u'|').toStdString());
    EXPECT_TRUE(w.isOpen());
    // Two stored names come first, so the refused one stands in row 3.
    EXPECT_EQ(rows(w, "dw_1").item(3, u"name").toString(), QStringLiteral("硕士"));
    EXPECT_EQ(names(4), QStringLiteral("大专,本科"));
}

// Pressed with the mouse: 删除 on an empty list asks and says nothing more; a deleted row then
// makes 退出 ask to save, and OK saves it and closes.
TEST_F(PersonnelCodeLists, DeleteAndLeaveAskInTurnWhenPressed)
{
    // Both statements must run before the window opens and reads its lists: dw_1 is then empty and
    // dw_2 has two rows, 销售部 and 大专.
    exec(QStringLiteral("DELETE FROM fzxx WHERE flag = 4"));
    exec(QStringLiteral("INSERT INTO fzxx (name, flag) VALUES ('大专', 9)"));
    rt::Window& w = openWindow(QStringLiteral("w_fzxxsz"));
    w.widget()->window()->show();
    const auto press = [&](const char* button) {
        QTest::mouseClick(w.control<QWidget>(QString::fromLatin1(button)), Qt::LeftButton);
    };
    const QString question = QStringLiteral("请确认删除当前记录?");
    ui.dialogs.answer(1);   // Yes
    press("cb_2");
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{question});
    // The mouse can only press a button on the page that is showing, and cb_6 and cb_8 are on the
    // second.
    w.control<rt::widgets::TabControl>(QStringLiteral("tab_1"))->setCurrentIndex(1);
    ASSERT_EQ(rows(w, "dw_2").rowCount(), 2);
    ui.dialogs.answer(1);   // Yes to the delete
    press("cb_6");
    ui.dialogs.answer(1);   // OK to the save question
    press("cb_8");
    // The question appears once for the empty list and once for the real delete. No notice follows
    // the first, and no success message follows the save on leaving.
    EXPECT_EQ(ui.dialogs.messageTexts().join(u'|').toStdString(),
              QStringList({question, question, QStringLiteral("数据已修改,现在是否保存?")}).join(u'|').toStdString());
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(names(9), QStringLiteral("大专"));
}

TEST_F(PersonnelCodeLists, StoredEntriesNeedTheModifyRightNewOnesDoNot)
{
    // This value withholds the modify right. It is set before the window opens and stays in force
    // for the whole test, including the new entries at the end.
    common::globals().uxgqx = QStringLiteral("0");
    rt::Window& w = openWindow(QStringLiteral("w_fzxxsz"));
    ui.dialogs.acknowledgeOkMessages();
    EXPECT_EQ(list(w, "dw_6").setRow(1), 1);
    click(w, "cb_22");
    // The list itself accepts the edit, hence the result 1; the refusal comes from the save on
    // cb_33. The delete on cb_22 is refused at once, without its confirming question.
    ASSERT_EQ(list(w, "dw_3").setText(1, u"name", QStringLiteral("销售")), 1);
    click(w, "cb_33");
    EXPECT_EQ(ui.dialogs.messageTexts(),
              (QStringList{QStringLiteral("你不具备删除数据权限"), QStringLiteral("你不具备修改数据权限")}));
    EXPECT_EQ(names(10), QStringLiteral("经理"));
    EXPECT_EQ(names(12), QStringLiteral("维修"));

    // Two new entries of one name are both kept.
    for (int i = 0; i < 2; ++i) {
        click(w, "cb_1");
        // The new row is the last one, so its number is read after the click: 3 in the first
        // round, 4 in the second.
        const int row = rows(w, "dw_1").rowCount();
        ASSERT_EQ(list(w, "dw_1").setText(row, u"name", QStringLiteral("硕士")), 1);
    }
    click(w, "cb_3");
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据已保存成功!"));
    EXPECT_EQ(names(4), QStringLiteral("大专,本科,硕士,硕士"));
}

// On every page the picture stands on the left, the list on the right with its four buttons
// in one row under it, as the page shows them.
TEST_F(PersonnelCodeLists, EachPageShowsItsPictureLeftOfTheListAndTheButtonsUnderIt)
{
    rt::Window& w = openWindow(QStringLiteral("w_fzxxsz"));
    w.widget()->window()->show();
    auto* tabs = w.control<rt::widgets::TabControl>(QStringLiteral("tab_1"));
    struct Page {
        const char* list;
        const char* picture;
        std::array<const char*, 4> buttons;
    };
    // The entries follow the tab order, because the loop uses the array index as the tab index.
    const Page pages[] = {{"dw_1", "p_6", {"cb_1", "cb_2", "cb_3", "cb_4"}},
                          {"dw_2", "p_4", {"cb_5", "cb_6", "cb_7", "cb_8"}},
                          {"dw_6", "p_5", {"cb_21", "cb_22", "cb_23", "cb_24"}},
                          {"dw_3", "p_61", {"cb_31", "cb_32", "cb_33", "cb_34"}}};
    for (int index = 0; index < 4; ++index) {
        const Page& page = pages[index];
        SCOPED_TRACE(page.list);
        tabs->setCurrentIndex(index);
        // The page just selected must be laid out before its widgets' positions are measured.
        QApplication::processEvents();
        QWidget* list = w.control<QWidget>(QString::fromLatin1(page.list));
        QWidget* picture = w.control<QWidget>(QString::fromLatin1(page.picture));
        ASSERT_TRUE(list && picture);
        EXPECT_TRUE(list->isVisible() && picture->isVisible());
        // The widgets may have different parents, so their corners are mapped into the window's
        // widget to make them comparable.
        const QRect listRect(list->mapTo(w.widget(), QPoint()), list->size());
        const QRect pictureRect(picture->mapTo(w.widget(), QPoint()), picture->size());
        // QRect::right() is the last column inside the rectangle, so a strict comparison means the
        // two share no column.
        EXPECT_LT(pictureRect.right(), listRect.left());
        EXPECT_LT(pictureRect.top(), listRect.bottom());
        // Starting one column left of the list lets the first button line up with its edge: with
        // the list at 100 this is 99, and a button at 100 passes. Each later button must start
        // beyond the end of the one before it.
        int previousRight = listRect.left() - 1;
        for (const char* name : page.buttons) {
            QWidget* button = w.control<QWidget>(QString::fromLatin1(name));
            const QRect placed(button->mapTo(w.widget(), QPoint()), button->size());
            EXPECT_GT(placed.top(), listRect.bottom()) << name;
            EXPECT_GT(placed.left(), previousRight) << name;
            EXPECT_LE(placed.right(), listRect.right()) << name;
            previousRight = placed.right();
        }
    }
}

// With PERSONNEL_SCREENSHOT_DIR set the window's first and third pages are kept there for a
// look by eye.
TEST_F(PersonnelCodeLists, TheWindowRenders)
{
    rt::Window& w = openWindow(QStringLiteral("w_fzxxsz"));
    auto* tabs = w.control<rt::widgets::TabControl>(QStringLiteral("tab_1"));
    QApplication::processEvents();
    const QImage first = w.widget()->window()->grab().toImage();
    tabs->setCurrentIndex(2);
    QApplication::processEvents();
    const QImage positions = w.widget()->window()->grab().toImage();
    // This check runs with or without the variable; only the writing of the files depends on it.
    EXPECT_FALSE(first.isNull());
    const QString folder = qEnvironmentVariable("PERSONNEL_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    first.save(folder + QStringLiteral("/w_fzxxsz.png"));
    positions.save(folder + QStringLiteral("/w_fzxxsz_positions.png"));
}

} // namespace

// The expense subjects windows: categories and subjects numbered by the numeric maximum, the
// category guard on delete, the positioning of the subjects, the modify right, the close
// question, and the hand-over of a double-clicked subject to the window that waits for it.
#include "masterdata/subjects/register_subject_windows.h"
#include "list_presses.h"

#include "common/lists/uo_dwsort.h"
#include "common/records/st_appstyle.h"
#include "common/records/st_return.h"

#include "tests/masterdata/support/master_data_fixture.h"
#include "typed_cells.h"

#include "list/def/definition_library.h"
#include "list/instance/list_instance.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "widgets/single_line_edit.h"

#include <QApplication>
#include <QGroupBox>
#include <QScrollBar>
#include <QImage>
#include <QTest>

#include <any>

namespace {

rt::list::DefinitionLibrary& standInDefinitions()
{
    static rt::list::DefinitionLibrary* library = [] {
        auto* created = new rt::list::DefinitionLibrary;
        created->addFolder(QStringLiteral(SOURCE_ROOT "/tests/masterdata/subjects/data"));
        return created;
    }();
    return *library;
}

// Stand-ins of the cash entries that wait for a subject: a list dw_1 of one cash row.
class CashEntryStandIn : public rt::Window {
public:
    CashEntryStandIn()
        : rt::Window(rt::WindowKind::Popup)
    {
        auto* list = new rt::list::ListControl(QStringLiteral("dw_1"), {0, 0, 1000, 400}, clientArea());
        list->setDataObject(standInDefinitions(), QStringLiteral("d_test_cash_row"));
        list->store()->insertRow(0);
    }
};
class w_addfkd_qtfy : public CashEntryStandIn {};
class w_addskd_qtfy : public CashEntryStandIn {};

// Stand-in of the money-flow query: its subject box sle_2.
class w_cx_xjwl : public rt::Window {
public:
    w_cx_xjwl()
        : rt::Window(rt::WindowKind::Popup)
    {
        new rt::widgets::SingleLineEdit(QStringLiteral("sle_2"), {0, 0, 600, 80}, clientArea());
    }
};

class ExpenseSubjects : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        masterdata::registerSubjectWindows(rt::windowClasses());
        RT_WINDOW(rt::windowClasses(), w_addfkd_qtfy);
        RT_WINDOW(rt::windowClasses(), w_addskd_qtfy);
        RT_WINDOW(rt::windowClasses(), w_cx_xjwl);
    }

    rt::Window& openSubjects(const char* className = "w_fykm") { return open(QString::fromLatin1(className)); }
    static rt::list::ListControl& categories(rt::Window& w) { return list(w, "dw_2"); }

    static void category(const char* dm, const char* name)
    {
        exec(QStringLiteral("INSERT INTO fzxx (dm, name, flag) VALUES ('%1', '%2', 50)")
                 .arg(QString::fromLatin1(dm), QString::fromUtf8(name)));
    }
    static void subject(const char* kmdm, const char* dm, const char* kmmc)
    {
        exec(QStringLiteral("INSERT INTO fykm (kmdm, dm, kmmc) VALUES ('%1', '%2', '%3')")
                 .arg(QString::fromLatin1(kmdm), QString::fromLatin1(dm), QString::fromUtf8(kmmc)));
    }
    static void selectCategory(rt::Window& w, const char* dm)
    {
        rt::list::ListStore& store = rows(w, "dw_2");
        const int row = store.find(QStringLiteral("dm = '%1'").arg(QString::fromLatin1(dm)), 1, store.rowCount());
        ASSERT_GT(row, 0) << dm;
        ASSERT_EQ(categories(w).setRow(row), 1);
    }
    static QString current(rt::Window& w, const char* column, const char* name = "dw_1")
    {
        return rows(w, name).item(list(w, name).getRow(), QString::fromLatin1(column)).toString();
    }
    // A double-click in the middle of the subject's name, as the operator makes it.
    static void doubleClickSubject(rt::Window& w, int row)
    {
        QWidget* shown = w.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
        rt::list::ListControl& subjects = list(w);
        const QPoint at = subjects.objectRect(row, u"kmmc").center();
        QWidget* target = subjects.childAt(at);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&subjects, at));
        target = subjects.childAt(at);
        ASSERT_NE(target, nullptr);
        QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(&subjects, at));
        QApplication::processEvents();   // the double-click is told once it is delivered
    }
};

TEST_F(ExpenseSubjects, CategoriesAreNumberedAfterTheGreatestStoredCode)
{
    struct Case {
        const char* stored;
        const char* proposed;
    } cases[] = {{"", "001"}, {"012", "013"}, {"099", "100"}, {"abc", "001"}, {"999", ""}};
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM fzxx"));
        if (*c.stored)
            category(c.stored, "旧类");
        rt::Window& w = openSubjects();
        if (!*c.proposed)
            ui.dialogs.answer(1);   // told that the codes are used up
        click(w, "cb_6");
        EXPECT_EQ(current(w, "dm", "dw_2"), QString::fromLatin1(c.proposed)) << c.stored;
        EXPECT_EQ(current(w, "flag", "dw_2"), QStringLiteral("50")) << c.stored;
        rt::close(&w);
    }
    EXPECT_EQ(ui.dialogs.messages().size(), 1u);

    // A second add writes the first row before it numbers the next.
    exec(QStringLiteral("DELETE FROM fzxx"));
    rt::Window& w = openSubjects();
    click(w, "cb_6");
    ASSERT_EQ(categories(w).setText(1, u"name", QStringLiteral("办公")), 1);
    click(w, "cb_6");
    EXPECT_EQ(shown(w, "dm", "dw_2"), QStringLiteral("001,002"));
    EXPECT_EQ(column(QStringLiteral("SELECT dm || name AS v FROM fzxx WHERE flag = 50")), QStringLiteral("001办公"));
}

TEST_F(ExpenseSubjects, SubjectsAreNumberedUnderTheCurrentCategory)
{
    category("001", "办公");
    struct Case {
        const char* stored;
        const char* proposed;
    } cases[] = {{"", "001001"}, {"001009", "001010"}, {"002005", "001001"}, {"001999", "0011000"}};
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM fykm"));
        if (*c.stored)
            subject(c.stored, QByteArray(c.stored, 3).constData(), "旧科目");
        rt::Window& w = openSubjects();
        selectCategory(w, "001");
        click(w, "cb_1");
        EXPECT_EQ(current(w, "dm"), QStringLiteral("001")) << c.stored;
        EXPECT_EQ(current(w, "kmdm"), QString::fromLatin1(c.proposed)) << c.stored;
        EXPECT_EQ(list(w).getColumnName(), QStringLiteral("kmmc"));
        rows(w).rowsDiscard(1, rows(w).rowCount(), rt::list::Buffer::Primary);   // nothing to ask on closing
        rt::close(&w);
    }
    EXPECT_TRUE(ui.dialogs.messages().empty());

    // Moving a subject to another category numbers it there.
    category("002", "差旅");
    exec(QStringLiteral("DELETE FROM fykm"));
    subject("001001", "001", "纸张");
    subject("002001", "002", "机票");
    rt::Window& w = openSubjects();
    const int paper = rows(w).find(QStringLiteral("kmmc = '纸张'"), 1, rows(w).rowCount());
    ASSERT_EQ(list(w).setText(paper, u"dm", QStringLiteral("002")), 1);
    EXPECT_EQ(rows(w).item(paper, u"kmdm").toString(), QStringLiteral("002002"));
}

TEST_F(ExpenseSubjects, ACategoryWithSavedSubjectsIsNotDeleted)
{
    category("001", "办公");
    category("002", "差旅");
    subject("001001", "001", "纸张");
    rt::Window& w = openSubjects();
    selectCategory(w, "001");
    ui.dialogs.answer(1);
    click(w, "cb_7");
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(ui.dialogs.messages()[0].text, QStringLiteral("该信息已使用,不能删除"));
    EXPECT_EQ(rows(w, "dw_2").rowCount(), 2);

    // An unused one goes from the list after the question and from the table with 保存.
    selectCategory(w, "002");
    ui.dialogs.answer(1);   // Yes
    click(w, "cb_7");
    EXPECT_EQ(ui.dialogs.messages().back().text, QStringLiteral("请确认删除当前记录?"));
    EXPECT_EQ(shown(w, "dm", "dw_2"), QStringLiteral("001"));
    ui.dialogs.answer(1);
    click(w, "cb_8");
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据已保存成功!"));
    EXPECT_EQ(column(QStringLiteral("SELECT dm AS v FROM fzxx WHERE flag = 50")), QStringLiteral("001"));
}

TEST_F(ExpenseSubjects, ChoosingACategoryShowsItsFirstSubject)
{
    category("001", "办公");
    category("002", "差旅");
    category("003", "杂项");
    subject("001001", "001", "纸张");
    subject("002001", "002", "机票");
    subject("002002", "002", "住宿");
    exec(QStringLiteral("UPDATE fykm SET bz = '末' WHERE kmdm = '001001'"));   // listed last
    rt::Window& w = openSubjects();
    EXPECT_EQ(current(w, "kmdm"), QStringLiteral("001001"));   // the first category is current at open
    selectCategory(w, "002");
    EXPECT_EQ(current(w, "kmdm"), QStringLiteral("002001"));
    selectCategory(w, "003");
    EXPECT_EQ(list(w).getRow(), 1);
    EXPECT_EQ(rows(w).rowCount(), 3);   // positioned, never filtered

    // A heading click sorts neither list.
    const QString before = shown(w, "kmdm");
    w.triggerEvent(QStringLiteral("dw_1"), QStringLiteral("clicked"));
    EXPECT_EQ(shown(w, "kmdm"), before);
}

TEST_F(ExpenseSubjects, StoredSubjectsAndCategoriesNeedTheModifyRight)
{
    category("001", "办公");
    subject("001001", "001", "纸张");
    common::globals().uxgqx = QString();
    rt::Window& w = openSubjects();
    ui.dialogs.acknowledgeOkMessages();
    EXPECT_EQ(list(w).setText(1, u"kmmc", QStringLiteral("改名")), -1);
    EXPECT_EQ(categories(w).setText(1, u"name", QStringLiteral("改名")), -1);
    EXPECT_EQ(list(w).setRow(1), 1);
    click(w, "cb_2");
    click(w, "cb_7");
    EXPECT_EQ(ui.dialogs.messageTexts(),
              (QStringList{QStringLiteral("你不具备修改数据权限"), QStringLiteral("你不具备修改数据权限"),
                           QStringLiteral("你不具备删除数据权限"), QStringLiteral("你不具备删除数据权限")}));
    EXPECT_EQ(rows(w).modifiedCount() + rows(w).deletedCount() + rows(w, "dw_2").modifiedCount(), 0);

    // New ones are open to every operator.
    click(w, "cb_1");
    ASSERT_EQ(list(w).setText(rows(w).rowCount(), u"kmmc", QStringLiteral("墨盒")), 1);
    click(w, "cb_3");
    EXPECT_EQ(column(QStringLiteral("SELECT kmdm || kmmc AS v FROM fykm ORDER BY kmdm")),
              QStringLiteral("001001纸张,001002墨盒"));
    EXPECT_EQ(column(QStringLiteral("SELECT JOB AS v FROM LOG")), QStringLiteral("费用科目信息维护成功"));
}

// Only the subjects are asked about on closing; OK writes them, unsaved categories are dropped.
TEST_F(ExpenseSubjects, ClosingAsksAboutTheSubjectsOnly)
{
    category("001", "办公");
    subject("001001", "001", "纸张");
    rt::Window& w = openSubjects();
    EXPECT_FALSE(w.control<QWidget>(QStringLiteral("st_3"))->isVisibleTo(w.widget()));
    click(w, "cb_6");
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_TRUE(ui.dialogs.messages().empty());
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM fzxx")), QStringLiteral("1"));

    rt::Window& again = openSubjects();
    ui.dialogs.answer(1);   // Yes
    EXPECT_EQ(list(again).setRow(1), 1);
    click(again, "cb_2");
    ui.dialogs.answer(1);   // OK
    EXPECT_EQ(rt::close(&again), 1);
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据已修改,现在是否保存?"));
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM fykm")), QStringLiteral("0"));
}

TEST_F(ExpenseSubjects, ADoubleClickHandsTheSubjectToTheWaitingEntry)
{
    category("001", "办公");
    subject("001001", "001", "纸张");
    subject("001002", "001", "墨盒");

    // Opened from the menu: nobody waits, nothing happens.
    rt::Window& alone = openSubjects();
    doubleClickSubject(alone, 2);
    EXPECT_NE(rt::findWindow(QStringLiteral("w_fykm")), nullptr);
    rt::close(&alone);

    for (const char* entryClass : {"w_addfkd_qtfy", "w_addskd_qtfy"}) {
        rt::Window& entry = open(QString::fromLatin1(entryClass));
        rt::Window& w = openSubjects();
        EXPECT_TRUE(w.control<QWidget>(QStringLiteral("st_3"))->isVisibleTo(w.widget())) << entryClass;
        // Below the rows: nothing is handed over.
        ::test::doubleClickBelowRows(list(w));
        EXPECT_NE(rt::findWindow(QStringLiteral("w_fykm")), nullptr) << entryClass;
        const int ink = rows(w).find(QStringLiteral("kmmc = '墨盒'"), 1, rows(w).rowCount());
        doubleClickSubject(w, ink);
        EXPECT_EQ(rt::findWindow(QStringLiteral("w_fykm")), nullptr) << entryClass;
        EXPECT_EQ(rows(entry).item(1, u"kmdm").toString(), QStringLiteral("墨盒")) << entryClass;
        EXPECT_EQ(rows(entry).item(1, u"wb1").toString(), QStringLiteral("001")) << entryClass;
        rt::close(&entry);
    }

    rt::Window& query = open(QStringLiteral("w_cx_xjwl"));
    rt::Window& picker = openSubjects("w_sel_fykm");
    EXPECT_TRUE(picker.control<QWidget>(QStringLiteral("st_3"))->isVisibleTo(picker.widget()));
    doubleClickSubject(picker, 1);
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_sel_fykm")), nullptr);
    EXPECT_EQ(query.control<QLineEdit>(QStringLiteral("sle_2"))->text(), QStringLiteral("纸张"));
}

// The bar stands between the two lists and dragging it moves the border between them; with
// SUBJECTS_SCREENSHOT_DIR set the windows are kept there as pictures for a look by eye.
TEST_F(ExpenseSubjects, TheSplitBarDividesTheTwoLists)
{
    category("001", "办公费用");
    category("002", "差旅费用");
    subject("001001", "001", "纸张");
    subject("002001", "002", "机票");
    for (const char* className : {"w_fykm", "w_sel_fykm"}) {
        rt::Window& w = openSubjects(className);
        QWidget* shown = w.widget()->window();
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
        QWidget& left = categories(w);
        QWidget& right = list(w);
        QWidget& bar = *w.control<QWidget>(QStringLiteral("st_1"));
        EXPECT_LE(left.geometry().right(), bar.geometry().left()) << className;
        EXPECT_GE(right.geometry().left(), bar.geometry().right()) << className;

        const QString folder = qEnvironmentVariable("SUBJECTS_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            shown->grab().save(folder + QStringLiteral("/%1.png").arg(QString::fromLatin1(className)));

        const int farRight = right.geometry().right();
        const int leftWidth = left.width();
        const QPoint grip = bar.rect().center();
        QTest::mousePress(&bar, Qt::LeftButton, {}, grip);
        QTest::mouseMove(&bar, grip + QPoint(-40, 0));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, grip);
        EXPECT_LT(left.width(), leftWidth - 20) << className;
        EXPECT_LE(left.geometry().right(), bar.geometry().left()) << className;
        EXPECT_GE(right.geometry().left(), bar.geometry().right()) << className;
        EXPECT_EQ(right.geometry().right(), farRight) << className;
        rt::close(&w);
    }
}

// The captioned frames of either window draw their top edges above the buttons they frame.
TEST_F(ExpenseSubjects, TheGroupBoxesFrameTheirButtonsFromAbove)
{
    const struct {
        const char* box;
        std::initializer_list<const char*> buttons;
    } frames[] = {{"gb_1", {"cb_6", "cb_7", "cb_8"}}, {"gb_2", {"cb_1", "cb_2", "cb_3", "cb_4"}}};
    for (const char* className : {"w_fykm", "w_sel_fykm"}) {
        rt::Window& w = openSubjects(className);
        QWidget* shown = w.widget()->window();
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
        for (const auto& frame : frames) {
            auto* box = w.control<QGroupBox>(QString::fromLatin1(frame.box));
            ASSERT_NE(box, nullptr);
            // The frame's top line as drawn: the first row that is not the ground, down the
            // box's right part, away from its caption.
            const QImage drawn = box->grab().toImage();
            const int column = drawn.width() - 8;
            const QColor ground = drawn.pixelColor(column, 0);
            int top = -1;
            for (int y = 0; y < drawn.height() && top < 0; ++y)
                if (drawn.pixelColor(column, y) != ground)
                    top = y;
            ASSERT_GE(top, 0) << className << " " << frame.box;
            for (const char* name : frame.buttons) {
                QWidget* button = w.control(QString::fromLatin1(name));
                EXPECT_LT(top, button->mapTo(box->parentWidget(), QPoint(0, 0)).y() - box->y()) << className << " " << name;
            }
        }
        rt::close(&w);
    }
}

// Both lists of either window scroll up and down only, with many rows and wide ones.
TEST_F(ExpenseSubjects, NeitherListShowsAHorizontalScrollBar)
{
    for (int i = 1; i <= 40; ++i) {
        const QByteArray dm = QByteArray::number(i).rightJustified(3, '0');
        category(dm.constData(), "很长很长的科目类别名称很长很长");
        subject((dm + "001").constData(), dm.constData(), "很长很长的费用科目名称很长很长很长");
    }
    for (const char* className : {"w_fykm", "w_sel_fykm"}) {
        rt::Window& w = openSubjects(className);
        QWidget* shown = w.widget()->window();
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
        QApplication::processEvents();
        for (rt::list::ListControl* shownList : {&categories(w), &list(w)}) {
            EXPECT_FALSE(shownList->gridView()->horizontalScrollBar()->isVisible()) << className;
            EXPECT_TRUE(shownList->gridView()->verticalScrollBar()->isVisible()) << className;
        }
        rt::close(&w);
    }
}

// The subject entry dialog that no window opens: any code the operator types, no category.
TEST_F(ExpenseSubjects, TheEntryDialogStoresASubjectWithoutACategory)
{
    subject("001001", "001", "纸张");
    st_appstyle request;
    request.lx = 1;
    ui.modal.whenOpened(QStringLiteral("w_fykmlr"), [&](rt::Window& dialog) {
        EXPECT_EQ(dialog.title(), QStringLiteral("增加记录"));
        ui.dialogs.acknowledgeOkMessages();
        EXPECT_EQ(list(dialog).setText(1, u"kmdm", QStringLiteral("001001")), -1);
        EXPECT_EQ(ui.dialogs.messageTexts().first(), QStringLiteral("该费用代码已存在"));
        EXPECT_EQ(list(dialog).setText(QStringLiteral("WX-2024-0001-ABC")), 1);
        ASSERT_EQ(list(dialog).setText(1, u"kmmc", QStringLiteral("维修费")), 1);
        click(dialog, "cb_1");
    });
    rt::openWithParm(QStringLiteral("w_fykmlr"), std::any(request));
    const st_return* back = rt::message().powerObject<st_return>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->lx, 1);
    EXPECT_EQ(back->bh, QStringLiteral("WX-2024-0001-ABC"));
    EXPECT_EQ(column(QStringLiteral("SELECT kmmc || ':' || ifnull(dm, 'NULL') AS v FROM fykm WHERE kmdm = 'WX-2024-0001-ABC'")),
              QStringLiteral("维修费:NULL"));
    EXPECT_EQ(column(QStringLiteral("SELECT JOB AS v FROM LOG")), QStringLiteral("费用科目信息维护成功"));
}

// A category or a subject typed into a new row, refused by the database: 增 加 shows the list's
// box alone and adds its row; 保存 shows the list's box, then the pane's failure.
TEST_F(ExpenseSubjects, ARefusedSaveIsToldByTheListThenByThePane)
{
    category("001", "办公");
    const struct {
        const char* table;
        const char* add;
        const char* grid;
        const char16_t* column;
        const char* save;
    } cases[] = {{"fzxx", "cb_6", "dw_2", u"name", "cb_8"}, {"fykm", "cb_1", "dw_1", u"kmmc", "cb_3"}};
    rt::Window& w = openSubjects();
    ui.dialogs.acknowledgeOkMessages();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, '被拒绝'); END")
                 .arg(QString::fromLatin1(c.table)));
        test::pressButton(w, c.add);
        rt::list::ListControl& grid = list(w, c.grid);
        test::typeIntoCell(w, grid, grid.store()->rowCount(), QStringView(c.column), QStringLiteral("新行"));
        // 增 加 writes the typed row first: the list's box alone, and the new row comes all the
        // same.
        const int typed = grid.store()->rowCount();
        EXPECT_EQ(test::pressAndRead(ui.dialogs, w, c.add), QStringLiteral("数据库错误"));
        EXPECT_EQ(grid.store()->rowCount(), typed + 1);
        EXPECT_EQ(test::pressAndRead(ui.dialogs, w, c.save), QStringLiteral("数据库错误|数据保存失败!"));
    }
}

// 保 存 of either pane, clicked, reads the pane again whether its write went through or not:
// it shows the row as the database stored it (a trigger changes the typed text), and a row
// the database refused is gone. The categories' 保 存 also reads the subjects' category
// drop-down again, so a category another operator stored meanwhile is offered.
TEST_F(ExpenseSubjects, EachPanesSaveReadsItAgainWhetherTheWriteWentThroughOrNot)
{
    category("001", "办公");
    const struct {
        const char* table;
        const char* key;
        const char* add;
        const char* grid;
        const char16_t* column;
        const char* save;
    } cases[] = {{"fzxx", "id", "cb_6", "dw_2", u"name", "cb_8"}, {"fykm", "kmdm", "cb_1", "dw_1", u"kmmc", "cb_3"}};
    rt::Window& w = openSubjects();
    ui.dialogs.acknowledgeOkMessages();
    rt::list::ListInstance* offered = list(w).getChild(QStringLiteral("dm"));
    ASSERT_NE(offered, nullptr);
    const int categoriesOffered = offered->store()->rowCount();
    category("009", "他处");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        const QString column = QString::fromUtf16(c.column);
        rt::list::ListControl& grid = list(w, c.grid);
        exec(QStringLiteral("CREATE TRIGGER kept_%1 AFTER INSERT ON %1 BEGIN UPDATE %1 SET %2 = '库里'"
                            " WHERE %3 = NEW.%3; END")
                 .arg(table, column, QString::fromLatin1(c.key)));
        test::pressButton(w, c.add);
        test::typeIntoCell(w, grid, grid.store()->rowCount(), QStringView(c.column), QStringLiteral("键入"));
        EXPECT_EQ(test::pressAndRead(ui.dialogs, w, c.save), QStringLiteral("数据已保存成功!"));
        EXPECT_TRUE(shown(w, column.toLatin1().constData(), c.grid).contains(QStringLiteral("库里")));
        EXPECT_FALSE(shown(w, column.toLatin1().constData(), c.grid).contains(QStringLiteral("键入")));

        exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, '被拒绝'); END")
                 .arg(table));
        test::pressButton(w, c.add);
        test::typeIntoCell(w, grid, grid.store()->rowCount(), QStringView(c.column), QStringLiteral("拒绝"));
        EXPECT_EQ(test::pressAndRead(ui.dialogs, w, c.save), QStringLiteral("数据库错误|数据保存失败!"));
        EXPECT_FALSE(shown(w, column.toLatin1().constData(), c.grid).contains(QStringLiteral("拒绝")));
        exec(QStringLiteral("DROP TRIGGER refuse_%1").arg(table));
    }
    // Both categories' saves read it again: the one stored meanwhile and the one typed.
    EXPECT_EQ(offered->store()->rowCount(), categoriesOffered + 2);
}

// Leaving with 返 回 and OK while the database refuses the subject typed: the question, then
// the list's box, and the window closes all the same.
TEST_F(ExpenseSubjects, LeavingWithARefusedWriteAsksThenTellsTheListsBoxAndCloses)
{
    category("001", "办公");
    exec(QStringLiteral("CREATE TRIGGER refuse_fykm BEFORE INSERT ON fykm BEGIN SELECT RAISE(ABORT, '被拒绝'); END"));
    rt::Window& w = openSubjects();
    test::pressButton(w, "cb_1");
    rt::list::ListControl& subjects = list(w);
    test::typeIntoCell(w, subjects, subjects.store()->rowCount(), u"kmmc", QStringLiteral("纸张"));
    ui.dialogs.answer(1);   // OK: save
    ui.dialogs.acknowledgeOkMessages();
    EXPECT_EQ(test::pressAndRead(ui.dialogs, w, "cb_4"), QStringLiteral("数据已修改,现在是否保存?|数据库错误"));
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_fykm")), nullptr);
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM fykm")), QStringLiteral("0"));
}

} // namespace

// The product category window of the menu: only the major categories shown, a deletion
// written at once, categories in use kept, and the minor categories on their hidden page
// numbered within their major category.
#include "masterdata_database.h"
#include "list_presses.h"
#include "typed_cells.h"

#include "masterdata/categories/register_category_windows.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/tab_control.h"

#include "tests/runtime/list/views/typing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace {

class CategoryPages : public MasterdataDatabase {
protected:
    void SetUp() override
    {
        MasterdataDatabase::SetUp();
        masterdata::registerCategoryWindows(rt::windowClasses());
        exec(QStringLiteral("INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机'), ('02', '配件'), ('03', '空')"));
        exec(QStringLiteral("INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('01', '001', '直板'), ('02', '001', '耳机'),"
                            " ('01', '002', '翻盖')"));
        exec(QStringLiteral("INSERT INTO spxx (spdm, spdl, spxl) VALUES ('P1', '01', '001')"));
        EXPECT_EQ(rt::open(QStringLiteral("w_splbsz")), 1);
        window = rt::findWindow(QStringLiteral("w_splbsz"));
        ui.dialogs.acknowledgeOkMessages();
    }

    rt::list::ListStore& majors() { return rows(*window, "dw_3"); }
    rt::list::ListStore& minors() { return rows(*window, "dw_4"); }
    int rowOf(rt::list::ListStore& store, const QString& condition)
    {
        return store.find(condition, 1, store.rowCount());
    }
};

TEST_F(CategoryPages, OnlyTheMajorCategoriesShowAndEveryPageReadsItsRows)
{
    auto* tabs = window->control<rt::widgets::TabControl>(QStringLiteral("tab_1"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->pageOrder(),
              (QStringList{QStringLiteral("tabpage_3"), QStringLiteral("tabpage_4"), QStringLiteral("tabpage_5"),
                           QStringLiteral("tabpage_1"), QStringLiteral("tabpage_2")}));
    int shown = 0;
    for (int index = 0; index < tabs->count(); ++index)
        shown += tabs->isTabVisible(index) ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("商品大类"));
    QStringList texts;
    for (int index = 0; index < tabs->count(); ++index)
        texts << tabs->tabText(index);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("商品大类"), QStringLiteral("商品小类"), QStringLiteral("行业代码"),
                                  QStringLiteral("计量单位"), QStringLiteral("收款方式")}));
    EXPECT_EQ(majors().rowCount(), 3);
    EXPECT_EQ(minors().rowCount(), 3);
    EXPECT_EQ(minors().item(2, u"lbdm").toString(), QStringLiteral("002"));   // by major, then code
}

TEST_F(CategoryPages, AMajorCategoryInUseIsKeptAndAnUnusedOneGoesAtOnce)
{
    for (const char* used : {"01", "02"}) {
        EXPECT_EQ(list(*window, "dw_3").setRow(rowOf(majors(), QStringLiteral("lbdm = '%1'").arg(QString::fromLatin1(used)))), 1);
        ui.dialogs.answer(1);   // Yes
        click(*window, "cb_10");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("该商品类别已使用，请检查商品信息")) << used;
    }
    EXPECT_EQ(list(*window, "dw_3").setRow(rowOf(majors(), QStringLiteral("lbdm = '03'"))), 1);
    ui.dialogs.answer(1);
    click(*window, "cb_10");
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据已保存成功!"));
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(lbdm) FROM spdl")), QStringLiteral("01,02"));
    EXPECT_EQ(majors().rowCount(), 2);
}

// 增加 puts the cursor into the new row and leaves its column as it was: the code column after
// loading, the name once the operator clicked a name; 保存 writes a row without a name as it
// writes any other, and a confirmed 删除 of it is written at once.
TEST_F(CategoryPages, KeysTypedAfterEachAddLandInTheNewRowAndANamelessRowIsSavedAndDeleted)
{
    QWidget* shown = window->widget()->window();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    const auto press = [&](const char* name) {
        auto* button = window->control<QAbstractButton>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    const auto type = [](const QString& text) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        rt::list::test::typeText(QApplication::focusWidget(), text);
    };
    const QString stored =
        QStringLiteral("SELECT group_concat(lbdm || coalesce(lbmc, ''), ',') FROM spdl WHERE lbdm > '03'");

    rt::list::ListControl& grid = list(*window, "dw_3");
    press("cb_9");
    EXPECT_EQ(grid.getRow(), 4);
    EXPECT_EQ(grid.getColumnName(), QStringLiteral("lbdm"));
    test::clickObject(grid, 4, "lbmc");
    type(QStringLiteral("耳机"));
    press("cb_9");
    EXPECT_EQ(grid.getColumnName(), QStringLiteral("lbmc"));
    type(QStringLiteral("电池"));
    press("cb_11");
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据已保存成功!"));
    EXPECT_EQ(text(stored), QStringLiteral("04耳机,05电池"));

    press("cb_9");
    const qsizetype told = ui.dialogs.messageTexts().size();
    press("cb_11");
    EXPECT_EQ(ui.dialogs.messageTexts().mid(told), QStringList{QStringLiteral("数据已保存成功!")});
    EXPECT_EQ(text(stored), QStringLiteral("04耳机,05电池,06"));
    ASSERT_EQ(majors().rowCount(), 6);
    EXPECT_EQ(majors().item(6, u"lbdm").toString(), QStringLiteral("06"));

    ASSERT_EQ(list(*window, "dw_3").setRow(6), 1);
    ui.dialogs.answer(1);   // Yes
    press("cb_10");
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据已保存成功!"));
    EXPECT_EQ(text(stored), QStringLiteral("04耳机,05电池"));
    EXPECT_EQ(majors().rowCount(), 5);
    EXPECT_EQ(ui.dialogs.pendingAnswers(), 0);
}

TEST_F(CategoryPages, AMinorCodeFollowsItsMajorCategoryAndASaveReadsTheRowsAgain)
{
    click(*window, "cb_13");
    ASSERT_EQ(minors().rowCount(), 4);
    EXPECT_TRUE(minors().item(4, u"lbdm").isNull());
    rt::list::ListControl& grid = list(*window, "dw_4");
    ASSERT_EQ(grid.setText(4, u"spdl", QStringLiteral("01")), 1);
    EXPECT_EQ(minors().item(4, u"lbdm").toString(), QStringLiteral("003"));
    ASSERT_EQ(grid.setText(4, u"spdl", QStringLiteral("03")), 1);
    EXPECT_EQ(minors().item(4, u"lbdm").toString(), QStringLiteral("001"));
    ASSERT_EQ(grid.setText(4, u"lbmc", QStringLiteral("平板")), 1);
    click(*window, "cb_15");
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据已保存成功!"));
    EXPECT_EQ(text(QStringLiteral("SELECT spdl || lbdm FROM spxl WHERE lbmc = '平板'")), QStringLiteral("03001"));
    EXPECT_GT(minors().item(4, u"id").toInteger(), 0);   // read again, with its key

    // An add writes what is pending first.
    ASSERT_EQ(grid.setText(4, u"lbmc", QStringLiteral("平板电脑")), 1);
    click(*window, "cb_13");
    EXPECT_EQ(text(QStringLiteral("SELECT lbmc FROM spxl WHERE spdl = '03'")), QStringLiteral("平板电脑"));
}

// The pair decides: a product of (01, 001) keeps that minor category, not (02, 001).
TEST_F(CategoryPages, AMinorCategoryInUseIsKeptByItsMajorAndMinorCodeTogether)
{
    rt::list::ListControl& grid = list(*window, "dw_4");
    EXPECT_EQ(grid.setRow(rowOf(minors(), QStringLiteral("spdl = '01' and lbdm = '001'"))), 1);
    ui.dialogs.answer(1);
    click(*window, "cb_14");
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("该商品类别已使用，请检查商品信息"));
    EXPECT_EQ(minors().rowCount(), 3);

    EXPECT_EQ(grid.setRow(rowOf(minors(), QStringLiteral("spdl = '02' and lbdm = '001'"))), 1);
    ui.dialogs.answer(1);
    click(*window, "cb_14");
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据已保存成功!"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM spxl WHERE spdl = '02'")), QStringLiteral("0"));
}

TEST_F(CategoryPages, ARefusedMinorSaveKeepsTheRows)
{
    exec(QStringLiteral("CREATE TRIGGER refuse_spxl BEFORE INSERT ON spxl BEGIN SELECT RAISE(ABORT, '小类被拒绝'); END"));
    click(*window, "cb_13");
    rt::list::ListControl& grid = list(*window, "dw_4");
    ASSERT_EQ(grid.setText(4, u"spdl", QStringLiteral("02")), 1);
    ASSERT_EQ(grid.setText(4, u"lbmc", QStringLiteral("充电器")), 1);
    click(*window, "cb_15");
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据保存失败!"));
    ASSERT_EQ(minors().rowCount(), 4);
    EXPECT_EQ(minors().item(4, u"lbmc").toString(), QStringLiteral("充电器"));
    EXPECT_EQ(minors().item(4, u"lbdm").toString(), QStringLiteral("002"));
}

// A deletion the database refuses, asked and answered with the mouse: the question, the list's
// box, then the page's failure.
TEST_F(CategoryPages, ADeletionTheDatabaseRefusesIsToldByTheListThenByThePage)
{
    exec(QStringLiteral("CREATE TRIGGER keep_spdl BEFORE DELETE ON spdl BEGIN SELECT RAISE(ABORT, '大类被保留'); END"));
    rt::list::ListControl& grid = list(*window, "dw_3");
    QWidget* shown = window->widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    test::clickObject(grid, rowOf(majors(), QStringLiteral("lbdm = '03'")), "lbmc");
    ASSERT_EQ(majors().item(grid.getRow(), u"lbdm").toString(), QStringLiteral("03"));
    ui.dialogs.answer(1);   // Yes
    EXPECT_EQ(test::pressAndRead(ui.dialogs, *window, "cb_10"), QStringLiteral("请确认删除当前记录?|数据库错误|数据保存失败!"));
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(lbdm) FROM spdl")), QStringLiteral("01,02,03"));
}

// 删除 on an empty major-category list, pressed with the mouse: the question, then the save it
// runs says it saved.
TEST_F(CategoryPages, DeletingOnAnEmptyListAsksAndThenSaves)
{
    rt::close(window);
    exec(QStringLiteral("DELETE FROM spxx"));
    exec(QStringLiteral("DELETE FROM spxl"));
    exec(QStringLiteral("DELETE FROM spdl"));
    ASSERT_EQ(rt::open(QStringLiteral("w_splbsz")), 1);
    window = rt::findWindow(QStringLiteral("w_splbsz"));
    ASSERT_EQ(majors().rowCount(), 0);
    QWidget* shown = window->widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    ui.dialogs.answer(1);   // Yes
    EXPECT_EQ(test::pressAndRead(ui.dialogs, *window, "cb_10"), QStringLiteral("请确认删除当前记录?|数据已保存成功!"));
}

} // namespace

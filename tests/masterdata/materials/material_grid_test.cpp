// The material categories and the materials' warehouses: saves that check their write, the
// close question, the main warehouse and codes in use, and the modify right.
#include "material_windows.h"

#include "tests/masterdata/support/master_data_fixture.h"

#include "tests/runtime/list/views/typing.h"
#include "tests/runtime/widgets/active_window.h"

#include <QApplication>
#include <QTest>

namespace {

// Works the category grid w_ylfl and the warehouse grid w_ylck through add, delete, save and
// close, and compares the messages, the rows on screen, the tables and the log after each. Many
// tests run the same steps on both windows, because they differ in their key column, their
// messages and what they log. Answers to questions are queued before the click or close that asks
// them. A refused save or delete must leave both the table and the grid as they were before it.
const QString kInUse = QStringLiteral("该代码已经在其它地方使用，不能更改或删除");

class MaterialGrids : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        // The two windows are opened by name, so their classes are registered before any test
        // runs.
        test::registerMaterialWindows();
    }

    // Rows count from 1. The assertion returns only from this helper, so a refused text is
    // reported and the test goes on.
    void type(rt::Window& w, int row, const char* column, const char* value)
    {
        ASSERT_EQ(list(w).setText(row, QString::fromLatin1(column), QString::fromUtf8(value)), 1) << column;
    }
    // The entries come in the order they were written, joined with commas when there are several.
    static QString logged() { return column(QStringLiteral("SELECT JOB AS v FROM LOG ORDER BY rowid")); }

    static void press(rt::Window& w, const char* button)
    {
        // This sends real mouse events to the button.
        QTest::mouseClick(w.control<QWidget>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    // 增加 pressed, then the code and the name typed into the new row, Tab between them.
    static void addTyped(rt::Window& w, const char* code, const char* name)
    {
        // The add button leaves the focus in the new row, so the code is typed wherever the focus
        // now stands, and Tab moves on to the name. This needs an active window.
        press(w, "cb_1");
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        rt::list::test::typeText(QApplication::focusWidget(), QString::fromUtf8(code));
        rt::testing::typeKey(Qt::Key_Tab);
        rt::list::test::typeText(QApplication::focusWidget(), QString::fromUtf8(name));
    }
};

TEST_F(MaterialGrids, TwoRowsOfOneCodeAreRefusedRolledBackKeptAndLogged)
{
    rt::Window& w = open(QStringLiteral("w_ylfl"));
    EXPECT_EQ(w.title(), QStringLiteral("原料分类录入"));
    click(w, "cb_1");
    type(w, 1, "fldm", "01");
    type(w, 1, "flmc", "水泥");
    click(w, "cb_1");
    // The second row repeats the code of the first, and neither is stored yet.
    type(w, 2, "fldm", "01");
    type(w, 2, "flmc", "砂石");
    ui.dialogs.acknowledgeOkMessages();
    click(w, "cb_3");
    EXPECT_EQ(ui.dialogs.messages().back().title, QStringLiteral("请注意:"));
    EXPECT_TRUE(ui.dialogs.messages().back().text.startsWith(QStringLiteral("数据保存失败!")));
    // The first row alone would have been accepted, so a count of 0 shows that its insert was
    // rolled back with the second.
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM ylfl")), QStringLiteral("0"));
    EXPECT_EQ(shown(w, "flmc"), QStringLiteral("水泥,砂石"));
    EXPECT_TRUE(logged().startsWith(QStringLiteral("原料分类信息维护失败"))) << logged().toStdString();

    // Corrected, the same rows go; Enter on the focused 保存 saves as a click does.
    type(w, 2, "fldm", "02");
    auto* save = w.control<QWidget>(QStringLiteral("cb_3"));
    save->setFocus();
    QTest::keyClick(save, Qt::Key_Return);
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据已保存成功!"));
    // Both rows must still count as new after the rollback. Had the first been marked as saved by
    // the failed attempt, only 02 would have reached the table.
    EXPECT_EQ(column(QStringLiteral("SELECT fldm || flmc AS v FROM ylfl ORDER BY fldm")), QStringLiteral("01水泥,02砂石"));
    EXPECT_TRUE(logged().endsWith(QStringLiteral("原料分类信息维护成功")));
}

// Typed and saved as the operator does: the list tells the key the database refused, then the
// save its failure; the rows stay as typed.
TEST_F(MaterialGrids, ARefusedSaveIsToldByTheListThenByTheSave)
{
    exec(QStringLiteral("INSERT INTO ylfl (fldm, flmc) VALUES ('01', '水泥');"
                        "INSERT INTO ckxx (ckdm, ckmc) VALUES ('d1', '原料库')"));
    const struct Case {
        const char* className;
        const char* code;
        const char* codeColumn;
        const char* listSays;
    } cases[] = {{"w_ylfl", "01", "fldm", "该分类代码已存在!"}, {"w_ylck", "d1", "ckdm", "该仓库代码已存在!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        rt::Window& w = open(QString::fromLatin1(c.className));
        // The typing goes to the focus widget, so the window has to be shown and active first.
        ASSERT_TRUE(showActive(*w.widget()->window()));
        // The warehouse grid already has other rows, so the new row is expected at this count plus
        // one.
        const int stored = rows(w).rowCount();
        addTyped(w, c.code, "重复");
        ui.dialogs.acknowledgeOkMessages();
        const qsizetype before = ui.dialogs.messageTexts().size();
        press(w, "cb_3");
        // Exactly two messages are allowed, in this order: the list names the code, then the save
        // tells its failure.
        EXPECT_EQ(ui.dialogs.messageTexts().mid(before),
                  (QStringList{QString::fromUtf8(c.listSays), QStringLiteral("数据保存失败!")}));
        EXPECT_EQ(ui.dialogs.messages().back().title, QStringLiteral("请注意:"));
        EXPECT_EQ(rows(w).rowCount(), stored + 1);
        EXPECT_EQ(rows(w).item(stored + 1, QString::fromLatin1(c.codeColumn)).toString(), QString::fromLatin1(c.code));
        // The refused row is still unsaved, so closing asks, and the answer has to be waiting.
        ui.dialogs.answer(2);   // the close question: Cancel
        rt::close(&w);
    }
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM ylfl")), QStringLiteral("1"));
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM ckxx WHERE ckdm = 'd1'")), QStringLiteral("1"));
}

// 删除 pressed with the mouse on an empty list: the question, then the categories' save says
// so, while the warehouses' write commits without a word.
TEST_F(MaterialGrids, DeletingOnAnEmptyListAsksThenSavesAsEachWindowDoes)
{
    // The warehouse table has rows from the fixture, which would keep this list from being empty.
    exec(QStringLiteral("DELETE FROM ckxx"));
    const QString question = QStringLiteral("请确认是否删除当前记录?");
    const struct Case {
        const char* className;
        QStringList said;
    } cases[] = {{"w_ylfl", {question, QStringLiteral("数据已保存成功!")}}, {"w_ylck", {question}}};
    for (const Case& c : cases) {
        rt::Window& w = open(QString::fromLatin1(c.className));
        w.widget()->window()->show();
        ASSERT_EQ(rows(w).rowCount(), 0) << c.className;
        const qsizetype before = ui.dialogs.messageTexts().size();
        ui.dialogs.answer(1);   // Yes
        ui.dialogs.acknowledgeOkMessages();
        press(w, "cb_2");
        // The whole text is compared, so an extra message from the warehouse window fails the test
        // as much as a missing one.
        EXPECT_EQ(ui.dialogs.messageTexts().mid(before).join(u'|').toStdString(), c.said.join(u'|').toStdString())
            << c.className;
        rt::close(&w);
    }
}

TEST_F(MaterialGrids, DeletingOnAnEmptyCategoryListSavesAndLogs)
{
    rt::Window& w = open(QStringLiteral("w_ylfl"));
    ui.dialogs.answer(1);   // Yes
    ui.dialogs.acknowledgeOkMessages();
    click(w, "cb_2");
    EXPECT_EQ(ui.dialogs.messageTexts(),
              (QStringList{QStringLiteral("请确认是否删除当前记录?"), QStringLiteral("数据已保存成功!")}));
    // The save is logged as a success even though there was no row to delete.
    EXPECT_EQ(logged(), QStringLiteral("原料分类信息维护成功"));
}

TEST_F(MaterialGrids, ACategoryAMaterialUsesIsKeptAndAnUnusedOneGoes)
{
    exec(QStringLiteral("INSERT INTO ylfl (fldm, flmc) VALUES ('01', '水泥'), ('02', '砂石');"
                        "INSERT INTO ylxx (yldm, ylmc, fldm) VALUES ('A1', '普通水泥', '01')"));
    rt::Window& w = open(QStringLiteral("w_ylfl"));
    ui.dialogs.acknowledgeOkMessages();
    // The row is looked up by its code, so the test does not depend on the order of the list.
    EXPECT_EQ(list(w).setRow(rows(w).find(QStringLiteral("fldm = '01'"), 1, 2)), 1);
    ui.dialogs.answer(1);
    click(w, "cb_2");
    EXPECT_TRUE(ui.dialogs.messageTexts().contains(kInUse));
    EXPECT_EQ(column(QStringLiteral("SELECT fldm AS v FROM ylfl ORDER BY fldm")), QStringLiteral("01,02"));
    EXPECT_EQ(rows(w).rowCount(), 2);
    // The refused row must not stay marked as deleted, or the next save would try to delete it
    // again.
    EXPECT_EQ(rows(w).deletedCount(), 0);

    EXPECT_EQ(list(w).setRow(rows(w).find(QStringLiteral("fldm = '02'"), 1, 2)), 1);
    ui.dialogs.answer(1);
    click(w, "cb_2");
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据已保存成功!"));
    // Only 02 went: the earlier refusal of 01 has no effect on this deletion.
    EXPECT_EQ(column(QStringLiteral("SELECT fldm AS v FROM ylfl")), QStringLiteral("01"));
}

TEST_F(MaterialGrids, ClosingWithChangesAsksAndAFailingSaveKeepsTheWindow)
{
    exec(QStringLiteral("INSERT INTO ylfl (fldm, flmc) VALUES ('01', '水泥')"));
    for (const char* className : {"w_ylfl", "w_ylck"}) {
        SCOPED_TRACE(className);
        rt::Window& w = open(QString::fromLatin1(className));
        click(w, "cb_1");
        const int row = rows(w).rowCount();
        // Comparing with a std::string compares the letters; two plain char pointers would compare
        // addresses.
        type(w, row, className == std::string("w_ylfl") ? "fldm" : "ckdm", "01");   // a code already stored
        ui.dialogs.acknowledgeOkMessages();
        ui.dialogs.answer(1);   // OK: save
        // close returns 0 when the window stays: the answer was to save, the code 01 exists
        // already, and the failed save stops the closing.
        EXPECT_EQ(rt::close(&w), 0);
        EXPECT_TRUE(w.isOpen());
        EXPECT_TRUE(ui.dialogs.messageTexts().contains(QStringLiteral("数据已修改,现在是否保存?")));
        EXPECT_EQ(rows(w).rowCount(), row);
        ui.dialogs.answer(2);   // Cancel closes without saving
        // After Cancel the window closes and returns 1, and the row that could not be saved is
        // dropped.
        EXPECT_EQ(rt::close(&w), 1);
    }
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM ylfl")), QStringLiteral("1"));
    // Warehouse 01 comes from the fixture, and the refused row must not have doubled it.
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM ckxx WHERE ckdm = '01'")), QStringLiteral("1"));
}

TEST_F(MaterialGrids, TheMaterialsWarehouseListKeepsTheMainAndUsedWarehouses)
{
    exec(QStringLiteral("INSERT INTO ckxx (ckdm, ckmc) VALUES ('d1', '原料库'), ('d2', '备用库');"
                        "INSERT INTO ywdj (djhm, ckdm) VALUES ('X1', 'd1')"));
    rt::Window& w = open(QStringLiteral("w_ylck"));
    EXPECT_EQ(w.title(), QStringLiteral("原料仓库信息录入"));
    EXPECT_EQ(w.control<QWidget>(QStringLiteral("st_1"))->property("text").toString(),
              QStringLiteral("[仓库代码=两位自定义代码 如:d1,d2,da....]"));
    // Selects the row by its code and answers the delete question with yes, so that what keeps a
    // warehouse is the window's own check.
    const auto remove = [&](const char* code) {
        EXPECT_EQ(list(w).setRow(rows(w).find(QStringLiteral("ckdm = '%1'").arg(QString::fromLatin1(code)), 1, rows(w).rowCount())), 1);
        ui.dialogs.answer(1);
        click(w, "cb_2");
    };
    ui.dialogs.acknowledgeOkMessages();
    // 01 is refused for being the main warehouse; no record that uses it is inserted here.
    remove("01");
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("必须保留01号主仓库"));
    remove("d1");
    // d1 is refused because the record X1 in ywdj names it, while d2, which nothing uses, is
    // deleted.
    EXPECT_TRUE(ui.dialogs.messageTexts().contains(kInUse));
    remove("d2");
    EXPECT_EQ(column(QStringLiteral("SELECT ckdm AS v FROM ckxx ORDER BY ckdm")), QStringLiteral("01,d1"));
    EXPECT_EQ(shown(w, "ckdm").split(u',').size(), 2);
    EXPECT_EQ(rows(w).deletedCount(), 0);
    EXPECT_EQ(logged(), QString());   // the warehouses' deletion logs nothing
    // It closes without a question, since the deletion of d2 is already stored and the refused
    // ones left no change.
    EXPECT_EQ(rt::close(&w), 1);
}

TEST_F(MaterialGrids, ChangingOrDeletingStoredRowsNeedsTheModifyRight)
{
    exec(QStringLiteral("INSERT INTO ylfl (fldm, flmc) VALUES ('01', '水泥');"
                        "INSERT INTO ckxx (ckdm, ckmc) VALUES ('d1', '原料库')"));
    // A right of 0 and a right that was never set must both refuse the deletion.
    for (const QString& right : {QStringLiteral("0"), QString()}) {
        common::globals().uxgqx = right;
        for (const char* className : {"w_ylfl", "w_ylck"}) {
            rt::Window& w = open(QString::fromLatin1(className));
            EXPECT_EQ(list(w).setRow(rows(w).rowCount()), 1);
            ui.dialogs.acknowledgeOkMessages();
            click(w, "cb_2");   // told before any question
            EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("你不具备删除数据权限")) << className;
            // A new row needs no right.
            click(w, "cb_1");
            // Code 09 is free in both tables, so the save that follows can fail only for a missing
            // right.
            type(w, rows(w).rowCount(), className == std::string("w_ylfl") ? "fldm" : "ckdm", "09");
            click(w, "cb_3");
            EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据已保存成功!")) << className;
            rt::close(&w);
        }
        // The rows just added are removed, or the second round could not store 09 again.
        exec(QStringLiteral("DELETE FROM ylfl WHERE fldm = '09'; DELETE FROM ckxx WHERE ckdm = '09'"));
    }
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM ylfl")), QStringLiteral("1"));
}

} // namespace

// The repair opened by its number: editable, with what it does not offer disabled or hidden;
// a number not stored gives a new repair; its close question, rights, navigation and
// look-up; and the receipt it writes again under a typed number.
#include "repair_fixture.h"

#include "tests/documents/support/document_printing.h"
#include "tests/documents/support/tab_walk.h"

#include "common/globals/app_globals.h"

#include "list/views/grid_view.h"
#include "ui/testing/window_test_support.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace {

using test::number;
using test::RepairFixture;

class RepairView : public RepairFixture {
protected:
    void SetUp() override
    {
        RepairFixture::SetUp();
        storeRepair();
    }
    documents::DocumentWindow& view(const QString& djhm = QStringLiteral("WX140401001"))
    {
        return openStored("w_wxd_v", djhm);
    }
    static bool isOpen() { return rt::findWindow(QStringLiteral("w_wxd_v")) != nullptr; }
    static void pressInHeader(documents::DocumentWindow& w, const char* button)
    {
        auto* pressed = w.dw_1->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(pressed, nullptr) << button;
        QTest::mouseClick(pressed, Qt::LeftButton);
    }
};

// With REPAIR_SCREENSHOT_DIR set the picture of the view is kept.
TEST_F(RepairView, ShowsTheStoredRepairEditable)
{
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zk, zkdj, dj, qtje, ysje, cbdj, je1, wb1, bz) VALUES"
                        " ('WX140401001', 431, '01', 'Q2', 1, 1, 80, 80, 0, 80, 50, 15.5, '356789012345678', '换屏')"));
    auto& w = view();
    EXPECT_EQ(number(w), "WX140401001");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 2);
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_add || w.if_changed || w.if_xjchanged);
    // New numbers and cash numbers are made on the working day, not the repair's.
    EXPECT_EQ(w.ld_rq, QDate(2014, 4, 11));
    // The navigation list: the blank row standing for nothing, then every repair.
    EXPECT_EQ(w.dw_4->store()->rowCount(), 2);
    EXPECT_EQ(w.dw_4->getRow(), 1);

    for (const char* name : {"cb_1", "cb_2", "cb_5", "cb_6"}) {
        EXPECT_TRUE(w.control(QString::fromLatin1(name))->isVisible()) << name;
        EXPECT_FALSE(w.control(QString::fromLatin1(name))->isEnabled()) << name;
    }
    for (const char* name : {"cb_8", "cb_9", "cb_14", "dw_3", "dw_4", "st_1", "st_2", "st_xy"})
        EXPECT_FALSE(w.control(QString::fromLatin1(name))->isVisible()) << name;
    for (const char* name : {"cb_3", "cb_4", "cb_7", "cb_10", "cb_11", "cb_12", "cb_13", "dw_1", "dw_2"})
        EXPECT_TRUE(w.control(QString::fromLatin1(name))->isVisible() && w.control(QString::fromLatin1(name))->isEnabled())
            << name;

    // Tab walks what the view offers in its own order, from the first arrow on; 保存 and the
    // arrows of one number left to right.
    const QStringList offered = {"cb_3", "cb_4", "cb_7", "cb_10", "cb_11", "cb_12", "cb_13", "dw_1", "dw_2"};
    EXPECT_EQ(test::tabWalk(w.control(QStringLiteral("cb_10")), offered).toStdString(),
              "cb_10 dw_1 dw_2 cb_7 cb_4 cb_3 cb_11 cb_12 cb_13");

    typeInto(*w.dw_1, 1, u"wb1", QStringLiteral("李四"));
    EXPECT_EQ(header(w, u"wb1"), "李四");
    EXPECT_TRUE(w.if_changed);

    const auto geometry = [&](const char* name) { return rt::layout::geometry(w.control(QString::fromLatin1(name))); };
    w.setSize(3817, 2500);
    EXPECT_EQ(geometry("gb_2").width, 3687);
    EXPECT_EQ(geometry("gb_2").height, 1366);
    EXPECT_EQ(geometry("dw_2").width, 3597);
    EXPECT_EQ(geometry("dw_2").height, 1120);
    test::keepPicture("REPAIR_SCREENSHOT_DIR", w.widget(), "w_wxd_v.png");
}

// A number not stored gives a new repair of the working day, handled by the operator. It is
// new, so an operator without the modify right saves it once, and closing it after an edit
// asks; a change of it once stored is refused.
TEST_F(RepairView, ANumberNotStoredGivesANewRepair)
{
    common::globals().uxgqx = QStringLiteral("0");
    auto& w = view(QStringLiteral("WX-NONE"));
    EXPECT_EQ(number(w), "WX-140411001");
    EXPECT_EQ(w.dw_1->store()->item(1, u"rq").toDateTime().date(), QDate(2014, 4, 11));
    EXPECT_EQ(header(w, u"jsr"), "A");
    // The due date keeps the header's initial value: the opening sets none.
    EXPECT_TRUE(w.dw_1->store()->item(1, u"qx").isNull());
    EXPECT_TRUE(w.if_add);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);

    w.dw_2->setFocus();
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    typeInto(*w.dw_2, 1, u"spdm", QStringLiteral("R4"));
    ui.dialogs.answer(3);
    rt::close(&w);
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    EXPECT_EQ(ui.dialogs.messages().back().title, "保存数据？");
    ASSERT_TRUE(isOpen());

    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(storedUnder(QStringLiteral("WX-140411001")), "1/1/0");
    EXPECT_EQ(logged().section(u'|', -1), "维修单数据维护成功!");

    typeInto(*w.dw_2, 1, u"ywdjmx_je1", QStringLiteral("20"));
    press(w, "cb_3");
    EXPECT_EQ(said(), "你不具备修改数据权限");
    EXPECT_FALSE(w.if_changed);
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f', je1) FROM ywdjmx WHERE djhm = 'WX-140411001'")), "0.00");
}

// A date typed over the stored repair numbers it anew as the view does, WX- and the date, the
// sequence counted over every WX number of that day, the repair window's own included.
TEST_F(RepairView, ADateTypedNumbersTheRepairWithTheViewsDash)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, jsr) VALUES ('WX140415001', '2014-04-15 00:00:00', 43, 'A')"));
    auto& w = view();
    const struct {
        const char* typed;
        const char* number;
    } cases[] = {{"2014-04-15", "WX-140415002"}, {"2014-04-20", "WX-140420001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto(*w.dw_1, 1, u"rq", QString::fromLatin1(c.typed));
        EXPECT_EQ(number(w), c.number);
        EXPECT_EQ(w.ld_rq, QDate::fromString(QString::fromLatin1(c.typed), Qt::ISODate));
        EXPECT_TRUE(w.if_changed);
        EXPECT_FALSE(w.if_xjchanged);
    }
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(storedUnder(QStringLiteral("WX-140420001")).left(3), "1/1");
}

// The receipt alone marked to be written again: closing asks; Cancel stays, No closes and
// stores nothing. No key marks the receipt alone (a typed number marks the header with it),
// so the test marks it.
TEST_F(RepairView, ClosingWithTheReceiptMarkedAsks)
{
    auto& w = view();
    w.if_xjchanged = true;
    const QString before = storedCount();
    ui.dialogs.answer(3);
    rt::close(&w);
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    ASSERT_TRUE(isOpen());
    EXPECT_TRUE(w.if_xjchanged);
    ui.dialogs.answer(2);
    rt::close(&w);
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(storedCount(), before);
}

// From the blank row: ">|" is at the head, "<" loads the newest and ">|" on it loads it
// again without a word. A save at a step's question reads the list again, so the step goes
// on from the blank row.
TEST_F(RepairView, TheStepsWalkTheListFromTheBlankRow)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, jsr, wb3, je) VALUES ('WX140402001', '2014-04-02 00:00:00', 43, 'A', '客户送修', 0);"
                        "INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, je1) VALUES ('WX140402001', 431, '01', 'R4', 1, 0)"));
    auto& w = view();
    expectSteps(w, {{"cb_13", "WX140401001", "已到文件头"}, {"cb_11", "WX140402001", ""}, {"cb_13", "WX140402001", ""}});

    typeInto(*w.dw_1, 1, u"wb1", QStringLiteral("李四"));
    ui.dialogs.answer(1);
    press(w, "cb_11");
    EXPECT_EQ(said(), "数据已被修改，是否保存?|数据已保存成功!");
    EXPECT_EQ(number(w), "WX140402001");
    EXPECT_EQ(w.dw_4->getRow(), 2);
    EXPECT_EQ(text(QStringLiteral("SELECT wb1 FROM ywdj WHERE djhm = 'WX140402001'")), "李四");
}

// 查单据 with the pick list cancelled keeps the repair on screen with its edit and flag.
TEST_F(RepairView, ACancelledLookUpKeepsTheRepair)
{
    auto& w = view();
    typeInto(*w.dw_1, 1, u"wb1", QStringLiteral("李四"));
    ui.modal.whenOpened(QStringLiteral("w_sel_wxd"), [](rt::Window& pick) {
        rt::closeWithReturn(&pick, QStringLiteral("-1"));
    });
    ui.dialogs.answer(2);
    pressInHeader(w, "b_dh");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?");
    EXPECT_EQ(header(w, u"wb1"), "李四");
    EXPECT_TRUE(w.if_changed);
    EXPECT_EQ(text(QStringLiteral("SELECT wb1 FROM ywdj WHERE djhm = 'WX140401001'")), "张三");
}

// A number typed over a repair with a receipt: the save writes the receipt again under the
// new number (a cash number of the working day, the sale's summary and subject), in the one
// transaction with the repair; it needs the partner, and a receipt of nothing writes nothing.
// Without a state the view's save writes no summary; it gives the lines its state's kind, 0
// for none or a state outside the four, where the repair window gives 431.
TEST_F(RepairView, WithoutAStateTheSaveWritesNoSummary)
{
    const struct {
        const char* state;
        const char* stored;  // line kind | summary
    } cases[] = {{nullptr, "0|NULL"},
                 {"返厂维修", "441|返厂维修: [张三]"},
                 {"厂家返回", "431|厂家返回: [张三]"},
                 {"送检", "0|送检: [张三]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state ? c.state : "null");
        auto& w = view();
        EXPECT_EQ(w.dw_1->store()->setItem(1, u"wb3", c.state ? rt::Value(QString::fromUtf8(c.state)) : rt::Value()), 1);
        w.markLinesChanged();
        press(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(text(QStringLiteral("SELECT (SELECT group_concat(DISTINCT lx) FROM ywdjmx WHERE djhm = 'WX140401001')"
                                      " || '|' || coalesce(zy, 'NULL') FROM ywdj WHERE djhm = 'WX140401001'")),
                  QString::fromUtf8(c.stored));
        closeUnsaved(w);
    }
}

TEST_F(RepairView, ATypedNumberWritesTheReceiptAgain)
{
    const struct {
        const char* name;
        const char* orderno;
        const char* receipt;
        bool refused;      // the database refuses the receipt row
        const char* says;  // how the message starts
        const char* stored;  // under the new number, then the old
        const char* cash;
    } cases[] = {
        {"moved", "K1", "30", false, "数据已保存成功!", "1/1/1 0/0/0",
         "WX140401009|2014-04-01|SK20140411002|销售收款|销售收款[销售单:WX140401009]|30.00"},
        {"no partner", nullptr, "30", false, "销售单位不能为空", "0/0/0 1/1/1",
         "WX140401001|2014-04-01|SK20140401001|销售收款|销售收款[销售单:WX140401001]|30.00"},
        {"no receipt", "K1", nullptr, false, "数据已保存成功!", "1/1/0 0/0/0", "NULL"},
        {"refused", "K1", "30", true, "数据保存失败!", "0/0/0 1/1/1",
         "WX140401001|2014-04-01|SK20140401001|销售收款|销售收款[销售单:WX140401001]|30.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM xjdj; DROP TRIGGER IF EXISTS refuse_cash;"
                            "INSERT INTO xjdj (djhm, rq, lx, zh, skje, fkje, xjdjhm) VALUES"
                            " ('XS20140411001', '2014-04-11', 2, '1-现金', 10, 0, 'SK20140411001')"));
        storeRepair(c.orderno, c.receipt);
        if (c.refused)
            exec(QStringLiteral("CREATE TRIGGER refuse_cash BEFORE UPDATE ON xjdj BEGIN SELECT RAISE(ABORT, 'kept'); END"));
        auto& w = view();
        typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("WX140401009"));
        EXPECT_TRUE(w.if_xjchanged);
        press(w, "cb_3");
        EXPECT_TRUE(said().startsWith(QString::fromUtf8(c.says)));
        EXPECT_EQ(storedUnder(QStringLiteral("WX140401009")) + u' ' + storedUnder(QStringLiteral("WX140401001")),
                  QString::fromUtf8(c.stored));
        EXPECT_EQ(text(QStringLiteral("SELECT djhm || '|' || rq || '|' || xjdjhm || '|' || kmdm || '|' || zy || '|'"
                                      " || printf('%.2f', skje) FROM xjdj WHERE djhm LIKE 'WX%'")),
                  QString::fromUtf8(c.cash));
        closeUnsaved(w);
    }
}

} // namespace

namespace {

// A change typed into the view and saved with 保存 while the database refuses the header: its
// own words first, then "数据保存失败!"; nothing changes in the store and the edit stays.
TEST_F(RepairView, ARefusalOfTheDatabaseIsToldBeforeTheFailedSave)
{
    auto& w = view();
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON ywdj BEGIN SELECT RAISE(ABORT, '维修单已结算'); END"));
    typeInto(*w.dw_1, 1, u"wb1", QStringLiteral("李四"));
    said();
    press(w, "cb_3");
    EXPECT_EQ(said(), "维修单已结算|数据保存失败!");
    EXPECT_TRUE(w.if_changed);
    EXPECT_EQ(text(QStringLiteral("SELECT wb1 FROM ywdj WHERE djhm = 'WX140401001'")), "张三");
    exec(QStringLiteral("DROP TRIGGER refuse"));
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT wb1 FROM ywdj WHERE djhm = 'WX140401001'")), "李四");
}

// A new repair whose number was typed as blanks: a click into its empty lines tells it, adds
// no line and sends the cursor back to the header.
TEST_F(RepairView, ABlankNumberIsToldBeforeTheCursorGoesBackToTheHeader)
{
    auto& w = view(QStringLiteral("WX-NONE"));
    ASSERT_EQ(w.dw_2->store()->rowCount(), 0);
    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("   "));
    said();
    QWidget* rows = w.dw_2->gridView()->viewport();
    QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(rows->width() / 2, rows->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(said(), "[单据号码#]不能为空");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == w.dw_1 || w.dw_1->isAncestorOf(focus));
}

} // namespace

namespace {

// The stored repair's date emptied with the keys and left with Tab goes without a word, as the
// sortable list drops an emptied value, and keeps its date; a date that cannot be read is told
// in the list's words.
TEST_F(RepairView, AnEmptiedDateGoesSilentlyAndAnUnreadableOneIsTold)
{
    auto& w = view();
    const rt::Value date = w.dw_1->store()->item(1, u"rq");
    said();
    typeStaying(*w.dw_1, 1, u"rq", QString());
    rt::testing::typeKey(Qt::Key_Delete);
    rt::testing::typeKey(Qt::Key_Tab);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(w.dw_1->store()->item(1, u"rq"), date);
    typeStaying(*w.dw_1, 1, u"rq", QStringLiteral("2014-13-45"));
    rt::testing::typeKey(Qt::Key_Tab);
    EXPECT_EQ(said(), "“2014-13-45”不是“日期”的有效值。");
    EXPECT_EQ(w.dw_1->store()->item(1, u"rq"), date);
    w.dw_1->acceptTextOrRevert();
    said();
}

} // namespace

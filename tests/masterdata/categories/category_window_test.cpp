// The category window opened from the partner entry dialog: major codes proposed by number,
// categories in use kept, saves that fail keep the rows, and a double-click appends the
// category to the partner's main business.
#include "masterdata/categories/category_codes.h"
#include "masterdata/categories/register_category_windows.h"

#include "list_presses.h"
#include "masterdata_database.h"
#include "typed_cells.h"
#include "tests/runtime/list/views/cell_typing.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"

#include <functional>

namespace {

// The partner entry dialog as the category window sees it: its "新增[&C]" and its form.
class PartnerStandIn : public rt::Window {
public:
    PartnerStandIn()
        : Window(rt::WindowKind::Popup)
    {
        setSize(2000, 1400);
        rt::ControlBuilder build(*this);
        build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("新增[&C]"), {100, 1200, 300, 100}));
        dw_1 = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {10, 10, 1900, 300}));
        dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_partner_standin"));
    }
    long open() override
    {
        dw_1->store()->insertRow(0);
        return 0;
    }
    rt::list::ListControl* dw_1;
};

class CategoryWindow : public MasterdataDatabase {
protected:
    void SetUp() override
    {
        MasterdataDatabase::SetUp();
        masterdata::registerCategoryWindows(rt::windowClasses());
        rt::windowClasses().add<PartnerStandIn>(QStringLiteral("w_khxxlr_sel"));
    }

    // Opens the category window and works in it while it is open.
    void inWindow(const std::function<void(rt::Window&)>& work)
    {
        ui.modal.whenOpened(QStringLiteral("w_sel_splbsz"), [&](rt::Window& w) {
            window = &w;
            work(w);
            if (w.isOpen())
                rt::close(&w);
        });
        rt::open(QStringLiteral("w_sel_splbsz"));
    }

    rt::list::ListControl& grid() { return list(*window, "dw_3"); }
    rt::list::ListStore& rows() { return *grid().store(); }
    void click(const char* button) { MasterdataDatabase::click(*window, button); }
    void doubleClick(int row) { doubleClickCell(grid(), row, QStringLiteral("lbmc")); }
};

TEST_F(CategoryWindow, MajorCodesAreTheNumericMaximumPlusOneInTwoDigits)
{
    struct Case {
        const char* stored;
        const char* proposed;   // empty: none, and the operator is told
    } cases[] = {{"", "01"}, {"('09')", "10"}, {"('7'),('69')", "70"}, {"('98')", "99"}, {"('99')", ""}};
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM spdl"));
        if (*c.stored)
            exec(QStringLiteral("INSERT INTO spdl (lbdm) VALUES %1").arg(QString::fromLatin1(c.stored)));
        inWindow([&](rt::Window&) {
            ui.dialogs.acknowledgeOkMessages();
            const qsizetype told = ui.dialogs.messageTexts().size();
            click("cb_9");
            EXPECT_EQ(rows().item(rows().rowCount(), u"lbdm").toString(), QString::fromLatin1(c.proposed)) << c.stored;
            EXPECT_EQ(ui.dialogs.messageTexts().size() - told, *c.proposed ? 0 : 1) << c.stored;
        });
    }
}

TEST_F(CategoryWindow, MinorCodesCountWithinTheirMajorCategory)
{
    struct Case {
        const char* stored;   // (spdl, lbdm); the next code under "01" is asked
        const char* proposed;
        bool exhausted;
    } cases[] = {
        {"", "001", false},
        {"('01','009'),('02','050')", "010", false},
        {"('01','9'),('01','010')", "011", false},
        {"('01','999')", "", true},
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM spxl"));
        if (*c.stored)
            exec(QStringLiteral("INSERT INTO spxl (spdl, lbdm) VALUES %1").arg(QString::fromLatin1(c.stored)));
        const common::CodeProposal minor = masterdata::nextMinorCategoryCode(rt::sqlca(), QStringLiteral("01"));
        EXPECT_EQ(minor.code, QString::fromLatin1(c.proposed)) << c.stored;
        EXPECT_EQ(minor.exhausted, c.exhausted) << c.stored;
    }
}

TEST_F(CategoryWindow, AddWritesWhatIsPendingFirstSoTwoAddsGiveConsecutiveCodes)
{
    exec(QStringLiteral("INSERT INTO spdl (lbdm, lbmc) VALUES ('09', '配件')"));
    inWindow([&](rt::Window& w) {
        EXPECT_EQ(w.title(), QStringLiteral("商品类别设置"));
        EXPECT_NE(dynamic_cast<common::uo_dwsort*>(&grid()), nullptr);
        click("cb_9");
        ASSERT_EQ(rows().rowCount(), 2);
        EXPECT_EQ(rows().item(2, u"lbdm").toString(), QStringLiteral("10"));
        click("cb_9");
        ASSERT_EQ(rows().rowCount(), 3);
        EXPECT_EQ(rows().item(3, u"lbdm").toString(), QStringLiteral("11"));
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM spdl")), QStringLiteral("2"));
        ASSERT_EQ(grid().setText(3, u"lbmc", QStringLiteral("手机")), 1);
        ui.dialogs.acknowledgeOkMessages();
        click("cb_11");
        EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("数据已保存成功!")});
        EXPECT_EQ(text(QStringLiteral("SELECT lbmc FROM spdl WHERE lbdm = '11'")), QStringLiteral("手机"));
    });
}

// A category that products or minor categories name is refused after the question; one
// that nothing names goes with the next save.
TEST_F(CategoryWindow, ACategoryInUseIsNotDeleted)
{
    exec(QStringLiteral("INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机'), ('02', '配件'), ('03', '空')"));
    exec(QStringLiteral("INSERT INTO spxx (spdm, spdl, spxl) VALUES ('P1', '01', '001')"));
    exec(QStringLiteral("INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('02', '001', '耳机')"));
    inWindow([&](rt::Window&) {
        for (int row : {1, 2}) {
            EXPECT_EQ(grid().setRow(row), 1);
            ui.dialogs.answer(1);   // Yes
            ui.dialogs.acknowledgeOkMessages();
            click("cb_10");
            EXPECT_EQ(rows().rowCount(), 3);
            EXPECT_EQ(ui.dialogs.messages().back().text, QStringLiteral("该商品类别已使用，请检查商品信息"));
        }
        EXPECT_EQ(grid().setRow(3), 1);
        ui.dialogs.answer(1);
        click("cb_10");
        EXPECT_EQ(rows().rowCount(), 2);
        EXPECT_EQ(ui.dialogs.messages().back().title, QStringLiteral("基础信息录入"));
        EXPECT_EQ(ui.dialogs.messages().back().text, QStringLiteral("请确认删除当前记录?"));
        ui.dialogs.answer(1);   // OK: save at the exit
        click("cb_12");
        EXPECT_FALSE(window->isOpen());
    });
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(lbdm) FROM spdl")), QStringLiteral("01,02"));
}

// A repeated code is refused by the table: the save says so and keeps the rows, an add
// adds nothing, and OK at the exit keeps the window open.
TEST_F(CategoryWindow, AFailedSaveKeepsTheRowsAndTheWindow)
{
    exec(QStringLiteral("INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机')"));
    inWindow([&](rt::Window& w) {
        click("cb_9");
        ASSERT_EQ(grid().setText(2, u"lbdm", QStringLiteral("01")), 1);
        ASSERT_EQ(grid().setText(2, u"lbmc", QStringLiteral("重复")), 1);
        ui.dialogs.acknowledgeOkMessages();
        click("cb_11");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据保存失败!"));
        EXPECT_EQ(rows().rowCount(), 2);
        EXPECT_EQ(rows().item(2, u"lbmc").toString(), QStringLiteral("重复"));

        click("cb_9");
        EXPECT_EQ(rows().rowCount(), 2);
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据保存失败!"));

        ui.dialogs.answer(1);   // OK: save
        click("cb_12");
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据保存失败!"));

        ui.dialogs.answer(2);   // Cancel: leave without saving
        click("cb_12");
        EXPECT_FALSE(w.isOpen());
    });
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(lbmc) FROM spdl")), QStringLiteral("手机"));
}

// A repeated code typed and 保存 clicked: the list's box says why, then the window says the
// save failed, and the typed row stays.
TEST_F(CategoryWindow, ARepeatedCodeTypedIsToldByTheListThenByTheWindow)
{
    exec(QStringLiteral("INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机')"));
    inWindow([&](rt::Window& w) {
        test::pressButton(w, "cb_9");
        ASSERT_EQ(rows().rowCount(), 2);
        test::typeIntoCell(w, grid(), 2, u"lbdm", QStringLiteral("01"));
        test::typeIntoCell(w, grid(), 2, u"lbmc", QStringLiteral("重复"));
        ui.dialogs.acknowledgeOkMessages();
        EXPECT_EQ(test::pressAndRead(ui.dialogs, w, "cb_11"), QStringLiteral("数据库错误|数据保存失败!"));
        EXPECT_EQ(rows().item(2, u"lbmc").toString(), QStringLiteral("重复"));
        ui.dialogs.answer(2);   // Cancel: leave without saving
        test::pressButton(w, "cb_12");
    });
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(lbmc) FROM spdl")), QStringLiteral("手机"));
}

TEST_F(CategoryWindow, ADoubleClickAppendsTheNameToThePartnersMainBusiness)
{
    exec(QStringLiteral("INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '名1'), ('02', '名2')"));
    ASSERT_EQ(rt::open(QStringLiteral("w_khxxlr_sel")), 1);
    auto* partner = rt::findWindow<PartnerStandIn>(QStringLiteral("w_khxxlr_sel"));
    ASSERT_NE(partner, nullptr);
    inWindow([&](rt::Window& w) {
        // The bottom edge lies 100 units below the top of the partner dialog's "新增[&C]".
        EXPECT_EQ(w.y(), 1200 - w.height() + 100);
        doubleClick(1);
        doubleClick(2);
        EXPECT_EQ(partner->dw_1->store()->item(1, u"hkdz").toString(), QStringLiteral(",名1,名2"));
        // A heading and the room below the rows choose nothing.
        test::doubleClickObject(grid(), 0, "lbmc_t");
        test::doubleClickBelowRows(grid());
        EXPECT_EQ(partner->dw_1->store()->item(1, u"hkdz").toString(), QStringLiteral(",名1,名2"));

        // Past the fifty bytes of the field nothing is appended.
        EXPECT_EQ(partner->dw_1->store()->setItem(1, u"hkdz", QString(47, QLatin1Char('x'))), 1);
        ui.dialogs.acknowledgeOkMessages();
        doubleClick(1);
        EXPECT_EQ(partner->dw_1->store()->item(1, u"hkdz").toString(), QString(47, QLatin1Char('x')));
        EXPECT_EQ(ui.dialogs.messageTexts().size(), 1);
    });
}

// The old main business loses the blanks around it; the name chosen goes in as it is stored.
TEST_F(CategoryWindow, ADoubleClickTrimsTheOldMainBusinessAndNotTheName)
{
    exec(QStringLiteral("INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '  耳机  '), ('02', '手机')"));
    ASSERT_EQ(rt::open(QStringLiteral("w_khxxlr_sel")), 1);
    auto* partner = rt::findWindow<PartnerStandIn>(QStringLiteral("w_khxxlr_sel"));
    ASSERT_NE(partner, nullptr);
    const struct {
        const char* old;   // null: none yet
        int chosen;
        const char* after;
    } cases[] = {
        {nullptr, 1, ",  耳机  "},
        {"  配件 ", 1, "配件,  耳机  "},
        {" 配件", 2, "配件,手机"},
    };
    inWindow([&](rt::Window&) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.after);
            const rt::Value old = c.old ? rt::Value(QString::fromUtf8(c.old)) : rt::Value();
            ASSERT_EQ(partner->dw_1->store()->setItem(1, u"hkdz", old), 1);
            doubleClick(c.chosen);
            EXPECT_EQ(partner->dw_1->store()->item(1, u"hkdz").toString(), QString::fromUtf8(c.after));
        }
    });
}

// A heading click sorts with a name being typed into 03: the name is taken, 03 stays the
// category in hand, and 删除 then removes it.
TEST_F(CategoryWindow, AHeadingClickTakesTheTypedNameAndTheNextDeleteActsOnTheCategoryInHand)
{
    exec(QStringLiteral("INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机'), ('02', '配件'), ('03', '充值卡')"));
    inWindow([&](rt::Window& w) {
        test::typeIntoCell(w, grid(), 3, u"bz", QStringLiteral("x"));
        rt::list::test::typeIntoCell(grid(), 3, u"lbmc", QStringLiteral("Card"));
        test::clickObject(grid(), 0, "lbdm_t");
        ASSERT_EQ(grid().getRow(), 3);
        EXPECT_EQ(rows().item(3, u"lbdm").toString(), QStringLiteral("03"));
        EXPECT_EQ(rows().item(3, u"lbmc").toString(), QStringLiteral("Card"));
        ui.dialogs.answer(1);   // Yes
        click("cb_10");
        ASSERT_EQ(rows().rowCount(), 2);
        EXPECT_EQ(rows().item(1, u"lbdm").toString() + rows().item(2, u"lbdm").toString(), QStringLiteral("0102"));
        ui.dialogs.acknowledgeOkMessages();
        click("cb_11");
    });
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(lbdm) FROM (SELECT lbdm FROM spdl ORDER BY lbdm)")), QStringLiteral("01,02"));
}

TEST_F(CategoryWindow, StoredCategoriesNeedTheModifyRight)
{
    common::globals().uxgqx = QString();
    exec(QStringLiteral("INSERT INTO spdl (lbdm, lbmc) VALUES ('03', '空')"));
    inWindow([&](rt::Window&) {
        ui.dialogs.acknowledgeOkMessages();
        EXPECT_EQ(grid().setRow(1), 1);
        click("cb_10");
        EXPECT_EQ(rows().rowCount(), 1);
        EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("你不具备删除数据权限")});
        ASSERT_EQ(grid().setText(1, u"lbmc", QStringLiteral("改名")), 1);
        click("cb_11");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("你不具备修改数据权限"));
        EXPECT_EQ(text(QStringLiteral("SELECT lbmc FROM spdl")), QStringLiteral("空"));
        rows().retrieve();
        click("cb_9");   // adding stays open
        EXPECT_EQ(rows().item(2, u"lbdm").toString(), QStringLiteral("04"));
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM spdl")), QStringLiteral("1"));
    });
}

} // namespace

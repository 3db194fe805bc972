// The category-tree pickers' shape: the tree and its filter, the ticks and "只显示选择的商品",
// the search boxes, 刷新, the stock panel with its totals, the members' captions and leaving.
#include "tree_picker_fixture.h"

#include "common/records/st_spdm.h"
#include "common/windows/centre_on_screen.h"
#include "pickers/products/tree/category_tree_picker.h"
#include "masterdata/products/register_product_windows.h"

#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/unit_geometry.h"
#include "widgets/check_box.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"

#include <QDir>
#include <QTest>
#include <QFontMetrics>
#include <QTreeWidget>

#include <functional>
#include <utility>

namespace {

class CategoryTreePickerTest : public test::TreePickerFixture {
protected:
    void SetUp() override
    {
        TreePickerFixture::SetUp();
        exec(QStringLiteral(
            "INSERT INTO spdl (lbdm, lbmc) VALUES ('02', '配件'), ('01', '手机'), ('03', '空类');"
            "INSERT INTO yhda (orderno, unit, zjm) VALUES ('m1', '甲厂', 'jc'), ('m2', '乙厂', 'yc');"
            "INSERT INTO ckxx (ckdm, ckmc) VALUES ('w1', '总仓'), ('w2', '分仓'), ('w3', '空仓');"
            "INSERT INTO spxx (spdm, spmc, xh, spdl, orderno, zjm, yssj2) VALUES "
            "('P03', 'Abc 手机', 'X1', '01', 'm1', 'sj', 10.00),"
            "('P01', '充电器', 'C1', '02', 'm2', 'cdq', 2.50),"
            "('P02', 'aBx 耳机', 'E1', '02', 'm1', 'ej', 3.00),"
            "('P04', '无类商品', 'N1', NULL, 'm2', 'wl', 1.00),"
            "('P05', '无厂商品', 'Z1', '01', 'gone', 'wc', 1.00);"
            "INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES "
            "('w2', 'P03', 2, 9), ('w1', 'P03', -0.5, 9), ('w3', 'P03', 0, 9), ('w1', 'P01', 4, 2);"));
    }

    // Opens `picker` by name; see whileOpen.
    bool pick(const char* picker, const std::function<void(rt::Window&)>& steps)
    {
        rt::message().powerObjectParm.reset();
        return whileOpen(picker, [picker] { rt::open(QString::fromLatin1(picker)); }, steps);
    }

    static void onlyTicked(rt::Window& w, bool on)
    {
        w.control<rt::widgets::CheckBox>(QStringLiteral("cbx_1"))->setChecked(on);
        click(w, "cbx_1");
    }
    static void erase(rt::Window& w, const char* box, int count)
    {
        QWidget* edit = w.control(QString::fromLatin1(box));
        for (int i = 0; i < count; ++i)
            QTest::keyClick(edit, Qt::Key_Backspace);
    }
};

TEST_F(CategoryTreePickerTest, OpensOnEveryProductWithAMakerAndTheExpandedTree)
{
    pick("w_sel_cpxx", [&](rt::Window& w) {
        EXPECT_EQ(w.title(), QStringLiteral("商品选择"));
        // P05's maker has no partner row.
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("P01,P02,P03,P04"));
        EXPECT_EQ(shown(w, "xz"), QStringLiteral("0,0,0,0"));
        // The major category shows in a narrow column after the maker's mnemonic.
        const QRect category = list(w).objectRect(1, u"spxx_spdl");
        const QRect makerMnemonic = list(w).objectRect(1, u"yhda_zjm");
        EXPECT_FALSE(category.isEmpty());
        EXPECT_GE(category.left(), makerMnemonic.right());
        EXPECT_LT(category.width(), makerMnemonic.width());
        // Narrow, and wide enough for its two-character code.
        const QString code = list(w).store()->item(1, u"spxx_spdl").toString();
        ASSERT_EQ(code.size(), 2);
        EXPECT_LE(QFontMetrics(list(w).font()).horizontalAdvance(code), category.width());
        QTreeWidget& categories = tree(w);
        ASSERT_EQ(categories.topLevelItemCount(), 1);
        QTreeWidgetItem* root = categories.topLevelItem(0);
        EXPECT_EQ(root->text(0), QStringLiteral("商品类别"));
        EXPECT_EQ(pickers::CategoryTreePicker::itemData(root), QStringLiteral("100"));
        EXPECT_TRUE(root->isExpanded());
        ASSERT_EQ(root->childCount(), 3);
        EXPECT_EQ(root->child(0)->text(0), QStringLiteral("手机"));
        EXPECT_EQ(pickers::CategoryTreePicker::itemData(root->child(0)), QStringLiteral("01"));
        EXPECT_EQ(root->child(2)->text(0), QStringLiteral("空类"));
        EXPECT_EQ(categories.selectedItems().size(), 0);
        EXPECT_EQ(w.widget()->focusWidget(), w.control(QStringLiteral("sle_1")));
    });
}

TEST_F(CategoryTreePickerTest, AnEmptyCategoryTableLeavesTheRootAlone)
{
    exec(QStringLiteral("DELETE FROM spkc; DELETE FROM spxx WHERE spdl IS NOT NULL; DELETE FROM spdl;"));
    pick("w_sel_cpxx", [&](rt::Window& w) {
        ASSERT_EQ(tree(w).topLevelItemCount(), 1);
        EXPECT_EQ(tree(w).topLevelItem(0)->childCount(), 0);
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("P04"));
    });
}

// The tree, the check box and the boxes each replace the one filter; ticks outlive them all.
TEST_F(CategoryTreePickerTest, TreeTicksAndOnlyTickedShareTheOneFilter)
{
    pick("w_sel_cpxx", [&](rt::Window& w) {
        choose(w, QStringLiteral("配件"));
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("P01,P02"));
        tick(w, QStringLiteral("P02"));
        choose(w, QStringLiteral("手机"));
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("P03"));
        tick(w, QStringLiteral("P03"));
        choose(w, QStringLiteral("空类"));
        EXPECT_EQ(shown(w, "spdm"), QString());

        onlyTicked(w, true);
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("P02,P03"));
        choose(w, QStringLiteral("配件"));
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("P01,P02"));
        onlyTicked(w, false);
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("P01,P02,P03,P04"));

        // The root shows the product without a category too, by code, whatever the sort was.
        choose(w, QStringLiteral("手机"));
        rows(w).setSort(QStringLiteral("spdm D"));
        rows(w).sort();
        choose(w, QStringLiteral("商品类别"));
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("P01,P02,P03,P04"));
        EXPECT_EQ(shown(w, "xz"), QStringLiteral("0,1,1,0"));
    });
}

// A category code is matched exactly, as a quoted literal: a quote in it cannot break out.
TEST_F(CategoryTreePickerTest, TheCategoryCodeIsMatchedAsALiteral)
{
    exec(QStringLiteral("INSERT INTO spdl (lbdm, lbmc) VALUES ('''x', '引号类'), ('1', '短码');"
                        "INSERT INTO spxx (spdm, spmc, spdl, orderno) VALUES ('Q1', '引号品', '''x', 'm1'),"
                        " ('Q2', '短码品', '1', 'm1');"));
    pick("w_sel_cpxx", [&](rt::Window& w) {
        choose(w, QStringLiteral("引号类"));
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("Q1"));
        choose(w, QStringLiteral("短码"));
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("Q2"));
    });
}

// The operator ticks with a click on the box and unticks with a second; nothing else of the
// row takes a click's edit.
TEST_F(CategoryTreePickerTest, AClickOnTheBoxTicksAndUnticks)
{
    pick("w_sel_cpxx", [&](rt::Window& w) {
        w.widget()->window()->show();
        const auto clickOn = [&](int row, const char* object) {
            QApplication::processEvents();
            const QRect place = list(w).objectRect(row, QString::fromLatin1(object));
            ASSERT_FALSE(place.isEmpty()) << object;
            QWidget* target = list(w).childAt(place.center());
            ASSERT_NE(target, nullptr);
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&list(w), place.center()));
        };
        clickOn(2, "xz");
        EXPECT_EQ(shown(w, "xz"), QStringLiteral("0,1,0,0"));
        clickOn(2, "xz");
        clickOn(3, "xz");
        EXPECT_EQ(shown(w, "xz"), QStringLiteral("0,0,1,0"));
        clickOn(1, "spmc");
        EXPECT_EQ(shown(w, "spmc").section(u',', 0, 0), QStringLiteral("充电器"));
        EXPECT_EQ(list(w).getRow(), 1);
    });
}

TEST_F(CategoryTreePickerTest, RefreshClearsTicksAndKeepsTheFilterInForce)
{
    pick("w_sel_cpxx", [&](rt::Window& w) {
        tick(w, QStringLiteral("P01"));
        tick(w, QStringLiteral("P03"));
        onlyTicked(w, true);
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("P01,P03"));
        click(w, "cb_4");
        EXPECT_EQ(shown(w, "spdm"), QString());
        EXPECT_EQ(list(w, "dw_2").store()->rowCount(), 0);
        onlyTicked(w, false);
        EXPECT_EQ(shown(w, "xz"), QStringLiteral("0,0,0,0"));
    });
}

// Only the box typed into last filters: case-blind, anywhere in the value, % and _ wildcards.
TEST_F(CategoryTreePickerTest, TheBoxTypedIntoLastFilters)
{
    pick("w_sel_cpxx", [&](rt::Window& w) {
        type(w, "sle_2", QStringLiteral("AB"));
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("P02,P03"));
        erase(w, "sle_2", 1);
        type(w, "sle_2", QStringLiteral("_x"));
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("P02"));
        type(w, "sle_3", QStringLiteral("4"));
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("P04"));
        type(w, "sle_5", QStringLiteral("J"));
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("P02,P03"));
        erase(w, "sle_5", 1);
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("P01,P02,P03,P04"));
    });
}

// Zero stock is left out, negative stock listed and counted; amounts at the purchase price. A
// category chosen in the tree reads no stock: the panel stays as it stood.
TEST_F(CategoryTreePickerTest, TheStockPanelFollowsTheCurrentProduct)
{
    pick("w_sel_cpxx", [&](rt::Window& w) {
        rt::list::ListStore& stock = *list(w, "dw_2").store();
        EXPECT_EQ(shown(w, "spdm", "dw_2"), QStringLiteral("P01"));
        EXPECT_EQ(list(w).setRow(3), 1);
        EXPECT_EQ(shown(w, "ckxx_ckmc", "dw_2"), QStringLiteral("总仓,分仓"));
        ASSERT_EQ(stock.rowCount(), 2);
        EXPECT_EQ(stock.item(1, u"je").toDecimal().toString(2), "-5.00");
        EXPECT_EQ(stock.item(2, u"je").toDecimal().toString(2), "20.00");
        EXPECT_EQ(stock.evaluate(QStringLiteral("total_sl"), 1).toDecimal().toString(3), "1.500");
        EXPECT_EQ(stock.evaluate(QStringLiteral("total_je"), 1).toDecimal().toString(2), "15.00");
        choose(w, QStringLiteral("配件"));
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("P01,P02"));
        EXPECT_EQ(shown(w, "ckxx_ckmc", "dw_2"), QStringLiteral("总仓,分仓"));
        choose(w, QStringLiteral("商品类别"));
        EXPECT_EQ(shown(w, "ckxx_ckmc", "dw_2"), QStringLiteral("总仓,分仓"));

        type(w, "sle_1", QStringLiteral("none"));
        EXPECT_EQ(rows(w).rowCount(), 0);
        EXPECT_EQ(stock.rowCount(), 0);
    });
}

TEST_F(CategoryTreePickerTest, LeavingHandsBackMinusOneAndWritesNothing)
{
    pick("w_sel_cpxx", [&](rt::Window& w) {
        tick(w, QStringLiteral("P01"));
        click(w, "cb_2");
        EXPECT_FALSE(w.isOpen());
    });
    const st_spdm* handed = rt::message().powerObject<st_spdm>();
    ASSERT_NE(handed, nullptr);
    EXPECT_TRUE(handed->isCancelled());
}

TEST_F(CategoryTreePickerTest, TheCloseBoxRunsNoHandlerAndHandsNothingBack)
{
    for (const char* picker : {"w_sel_cpxx", "w_sel_cpxx_qckc", "w_sel_cpxx_bjd", "w_sel_cpxx_wxd", "w_sel_cpxx_xsd"}) {
        SCOPED_TRACE(picker);
        const bool closed = pick(picker, [&](rt::Window& w) {
            tick(w, QStringLiteral("P01"));
            w.widget()->close();
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(rt::message().powerObject<st_spdm>(), nullptr);
    }
}

TEST_F(CategoryTreePickerTest, MembersGiveTheirOwnCaptions)
{
    struct Case {
        const char* picker;
        const char* firstLabel;
        const char* groupCaption;
        bool adds;
        const char* focus;
        int boxPoints;
        bool hintInTitleColour;   // else in the window text's colour
    } cases[] = {
        {"w_sel_cpxx_qckc", "检索(按型号):", "库存情况", true, "dw_1", 9, false},
        {"w_sel_cpxx", "检索(按型号):", "库存情况", true, "sle_1", 9, true},
        {"w_sel_cpxx_bjd", "检索按型号:", "商品库存", true, "sle_1", 9, true},
        {"w_sel_cpxx_wxd", "检索按型号:", "对应商品库存", false, "sle_1", 9, true},
        {"w_sel_cpxx_xsd", "检索按型号:", "对应商品库存", true, "sle_1", 8, false},
    };
    const QColor titleColour = rt::widgets::ColorCode(134217728 + 2).color();
    const QColor textColour = rt::widgets::ColorCode(rt::widgets::colors::kWindowText).color();
    ASSERT_NE(titleColour, textColour);
    for (const Case& c : cases) {
        pick(c.picker, [&](rt::Window& w) {
            EXPECT_EQ(w.title(), QStringLiteral("商品选择")) << c.picker;
            EXPECT_EQ(w.control<rt::widgets::StaticText>(QStringLiteral("st_1"))->text(), QString::fromUtf8(c.firstLabel))
                << c.picker;
            EXPECT_EQ(w.control<rt::widgets::GroupBox>(QStringLiteral("gb_1"))->title(), QString::fromUtf8(c.groupCaption))
                << c.picker;
            EXPECT_EQ(w.control(QStringLiteral("cb_3"))->isVisibleTo(w.clientArea()), c.adds) << c.picker;
            EXPECT_FALSE(w.control(QStringLiteral("cb_1"))->isVisibleTo(w.clientArea())) << c.picker;
            EXPECT_EQ(w.control(QStringLiteral("sle_5"))->font().pointSize(), c.boxPoints) << c.picker;
            EXPECT_EQ(w.control(QStringLiteral("st_2"))->palette().color(QPalette::WindowText),
                      c.hintInTitleColour ? titleColour : textColour)
                << c.picker;
            QWidget* focusTarget = w.control(QString::fromLatin1(c.focus));
            QWidget* focused = w.widget()->focusWidget();
            EXPECT_TRUE(focused == focusTarget || focusTarget->isAncestorOf(focused)) << c.picker;
            EXPECT_EQ(shown(w, "spdm"), QStringLiteral("P01,P02,P03,P04")) << c.picker;
        });
    }
}

// The purchase receipt's picker and the quotation's, which takes its shape, draw the product code
// box shorter than the four other boxes; the repair picker gives it their width.
TEST_F(CategoryTreePickerTest, TheProductCodeBoxIsShorterThanTheOthers)
{
    for (const auto& [picker, shorter] : {std::pair{"w_sel_cpxx", true}, {"w_sel_cpxx_bjd", true}, {"w_sel_cpxx_wxd", false}}) {
        pick(picker, [&](rt::Window& w) {
            const int code = w.control(QStringLiteral("sle_3"))->width();
            for (const char* other : {"sle_1", "sle_2", "sle_4", "sle_5"}) {
                const int width = w.control(QString::fromLatin1(other))->width();
                if (shorter)
                    EXPECT_LT(code, width) << picker << ' ' << other;
                else
                    EXPECT_EQ(code, width) << picker << ' ' << other;
            }
        });
    }
}

// Every member's controls stand inside the dialog, the tree left of the bar and the list right
// of it; with PICKER_SCREENSHOT_DIR set each dialog is also kept as a picture.
TEST_F(CategoryTreePickerTest, EveryAreaFitsInsideTheDialog)
{
    for (const char* picker : {"w_sel_cpxx_qckc", "w_sel_cpxx", "w_sel_cpxx_bjd", "w_sel_cpxx_wxd", "w_sel_cpxx_xsd"}) {
        pick(picker, [&](rt::Window& w) {
            EXPECT_EQ(list(w).setRow(3), 1);
            const QRect inside = w.clientArea()->rect();
            for (const char* name : {"st_1", "sle_1", "sle_5", "st_6", "cb_2", "cb_5", "cbx_1", "tv_1", "st_7",
                                     "dw_1", "gb_1", "dw_2", "st_8"}) {
                const QWidget* control = w.control(QString::fromLatin1(name));
                EXPECT_TRUE(inside.contains(control->geometry())) << picker << " " << name;
            }
            const QRect tree = w.control(QStringLiteral("tv_1"))->geometry();
            const QRect bar = w.control(QStringLiteral("st_7"))->geometry();
            const QRect products = w.control(QStringLiteral("dw_1"))->geometry();
            EXPECT_LE(tree.right(), bar.left()) << picker;
            EXPECT_LE(bar.right(), products.left()) << picker;
            EXPECT_LT(products.bottom(), w.control(QStringLiteral("gb_1"))->geometry().top()) << picker;

            QApplication::processEvents();
            const QImage image = w.widget()->window()->grab().toImage();
            EXPECT_FALSE(image.isNull());
            const QString folder = qEnvironmentVariable("PICKER_SCREENSHOT_DIR");
            if (!folder.isEmpty()) {
                QDir().mkpath(folder);
                image.save(folder + u'/' + QString::fromLatin1(picker) + QStringLiteral(".png"));
            }
        });
    }
}

// A window with a print button cb_7 that opens the picker from its button cb_1.
class PrintButtonOpener : public rt::Window {
public:
    explicit PrintButtonOpener(QString picker)
        : Window(rt::WindowKind::Main)
    {
        setSize(3000, 1500);
        rt::ControlBuilder build(*this);
        build.add(new rt::widgets::CommandButton(QStringLiteral("cb_7"), QStringLiteral("打印[&P]"), {700, 40, 300, 100}));
        build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("商品选择"), {100, 40, 300, 100}));
        on("cb_1", "clicked", [picker] { rt::open(picker); });
    }
};

TEST_F(CategoryTreePickerTest, StandsBesideTheOpenersPrintButtonAtTheCentredHeight)
{
    rt::windowClasses().add(QStringLiteral("w_test_opener"),
                            [] { return std::make_unique<PrintButtonOpener>(QStringLiteral("w_sel_cpxx_wxd")); });
    rt::Window& opener = open(QStringLiteral("w_test_opener"));
    opener.setPosition(250, 100);
    ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_wxd"), [&](rt::Window& w) {
        EXPECT_EQ(w.owner(), &opener);
        EXPECT_EQ(w.x(), opener.x() + 700);
        const int centredY = w.y();
        common::centreOnScreen(w);
        EXPECT_EQ(w.y(), centredY);
        click(w, "cb_2");
    });
    click(opener, "cb_1");
    EXPECT_EQ(ui.modal.pendingActions(), 0);
}

// 增加新商品 waits for the entry dialog, then reads the list again: the new product shows, the
// ticks are gone.
TEST_F(CategoryTreePickerTest, AddingAProductReadsTheListAgain)
{
    masterdata::registerProductWindows(rt::windowClasses());
    pick("w_sel_cpxx", [&](rt::Window& w) {
        tick(w, QStringLiteral("P01"));
        ui.modal.whenOpened(QStringLiteral("w_spxxlr_sel"), [&](rt::Window& entry) {
            exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, spdl, orderno) VALUES ('P00', '新品', '01', 'm1');"));
            rt::close(&entry);
        });
        click(w, "cb_3");
        EXPECT_EQ(ui.modal.pendingActions(), 0);
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("P00,P01,P02,P03,P04"));
        EXPECT_EQ(shown(w, "xz"), QStringLiteral("0,0,0,0,0"));
    });
}

} // namespace

namespace {

// The named control that holds the focus: the focused widget or the nearest of its parents
// among `names`.
QString focusedAmong(const QStringList& names)
{
    for (QWidget* at = QApplication::focusWidget(); at != nullptr; at = at->parentWidget())
        if (names.contains(at->objectName()))
            return at->objectName();
    return QStringLiteral("?");
}

} // namespace

// The repair picker's own tab values, ties in reading order: Tab from the first box runs sle_1,
// 刷新 beside it, sle_2, then sle_4, sle_5, sle_3 row by row, 退出, the list, then 确定, the
// tree, the stock panel; the check box takes no focus.
TEST_F(CategoryTreePickerTest, TheRepairPickerTabsByItsOwnValues)
{
    const QStringList names = {"sle_1", "sle_2", "sle_3", "sle_4", "sle_5", "cb_4", "cbx_1",
                               "cb_5",  "cb_2",  "tv_1",  "dw_1",  "dw_2"};
    pick("w_sel_cpxx_wxd", [&](rt::Window& w) {
        w.widget()->window()->activateWindow();
        w.control(QStringLiteral("sle_1"))->setFocus();
        QApplication::processEvents();
        const auto walk = [&](int steps) {
            QStringList walked{focusedAmong(names)};
            for (int step = 0; step < steps; ++step) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QApplication::processEvents();
                walked << focusedAmong(names);
            }
            return walked.join(u' ').toStdString();
        };
        EXPECT_EQ(walk(7), "sle_1 cb_4 sle_2 sle_4 sle_5 sle_3 cb_2 dw_1");
        // Tab inside the list moves between its cells; the chain goes on after it.
        w.control(QStringLiteral("cb_5"))->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(walk(2), "cb_5 tv_1 dw_2");
    });
}

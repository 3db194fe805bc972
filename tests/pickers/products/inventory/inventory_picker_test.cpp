// The inventory pickers' shared design, opened from the real stock-in: the list and its focus,
// the place beside the opener's print button, the search boxes and the hidden radio buttons,
// "只显示选择的商品", 刷新 and leaving; the stock count's tree; the material issue's name filter.
#include "inventory_picker_fixture.h"

#include "document_hosts.h"

#include "common/records/st_spdm.h"
#include "pickers/products/tree/category_tree_picker.h"

#include "ui/message.h"
#include "ui/testing/window_test_support.h"
#include "ui/unit_geometry.h"
#include "widgets/check_box.h"
#include "widgets/radio_button.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

class InventoryPicker : public test::InventoryPickerFixture {
protected:
    static void onlyTicked(rt::Window& w, bool on)
    {
        w.control<rt::widgets::CheckBox>(QStringLiteral("cbx_1"))->setChecked(on);
        click(w, "cbx_1");
    }
    static bool hasFocus(rt::Window& w, const char* control)
    {
        QWidget* focused = w.widget()->focusWidget();
        QWidget* target = w.control(QString::fromLatin1(control));
        return focused == target || target->isAncestorOf(focused);
    }
    static void clear(rt::Window& w, const char* box)
    {
        QWidget* edit = w.control(QString::fromLatin1(box));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
    }
};

TEST_F(InventoryPicker, OpensOnEveryProductUntickedWithTheFocusInTheListBesideThePrintButton)
{
    auto& host = openAs<documents::stock_in::w_cprk>("w_cprk");
    host.setPosition(300, 100);
    pickFrom(host, "w_sel_cpxx_cprkd", [&](rt::Window& w) {
        EXPECT_EQ(w.title(), QStringLiteral("商品选择"));
        EXPECT_EQ(w.owner(), &host);
        // Window units pass through pixels on the way: one unit either way is the same pixel.
        EXPECT_NEAR(w.x(), host.x() + rt::layout::geometry(host.control(QStringLiteral("cb_7"))).x, 1);
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("A,B,C"));
        EXPECT_EQ(shown(w, "xz"), QStringLiteral("0,0,0"));
        EXPECT_TRUE(hasFocus(w, "dw_1"));
        EXPECT_EQ(w.control(QStringLiteral("tv_1")), nullptr);
        EXPECT_FALSE(w.control(QStringLiteral("cb_1"))->isVisible());
        for (const char* radio : {"rb_1", "rb_2", "rb_3", "rb_4", "rb_5"})
            EXPECT_FALSE(w.control(QString::fromLatin1(radio))->isVisible()) << radio;
    });
}

// Case is ignored, a leading blank is not searched for, a trailing one is.
TEST_F(InventoryPicker, TheBoxesMatchAnywhereWithoutRegardToCase)
{
    auto& host = openAs<documents::stock_in::w_cprk>("w_cprk");
    pickFrom(host, "w_sel_cpxx_cprkd", [&](rt::Window& w) {
        const struct {
            const char* box;
            const char* text;
            const char* found;
        } cases[] = {
            {"sle_1", "AB", "A,B,C"}, {"sle_1", "ab", "A,B,C"}, {"sle_1", "Ab", "A,B,C"},
            {"sle_1", " ab1", "A"},   {"sle_1", "ab ", ""},     {"sle_1", "abc", "C"},
            {"sle_2", "机", "A,B"},   {"sle_3", "c", "C"},      {"sle_4", "JJ", "A"},
            {"sle_5", "yc", "C"},     {"sle_5", "", "A,B,C"},
        };
        for (const auto& c : cases) {
            clear(w, c.box);
            type(w, c.box, QString::fromUtf8(c.text));
            EXPECT_EQ(shown(w, "spdm"), QString::fromLatin1(c.found)) << c.box << " '" << c.text << "'";
        }
    });
}

TEST_F(InventoryPicker, OnlyTickedRefreshAndTheBoxesShareTheOneFilter)
{
    auto& host = openAs<documents::stock_in::w_cprk>("w_cprk");
    pickFrom(host, "w_sel_cpxx_cprkd", [&](rt::Window& w) {
        onlyTicked(w, true);
        EXPECT_EQ(shown(w, "spdm"), QString());
        // A key in a box searches every product; the check box stays ticked.
        type(w, "sle_2", QStringLiteral("机"));
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("A,B"));
        EXPECT_TRUE(w.control<rt::widgets::CheckBox>(QStringLiteral("cbx_1"))->isChecked());
        tick(w, QStringLiteral("B"));
        onlyTicked(w, true);
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("B"));
        onlyTicked(w, false);
        EXPECT_EQ(shown(w, "xz"), QStringLiteral("0,1,0"));
        click(w, "cb_4");
        EXPECT_EQ(shown(w, "xz"), QStringLiteral("0,0,0"));
        // 刷新 keeps the filter of a ticked check box, which now shows nothing.
        tick(w, QStringLiteral("A"));
        onlyTicked(w, true);
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("A"));
        click(w, "cb_4");
        EXPECT_EQ(shown(w, "spdm"), QString());
    });
}

// Tab into another box, as the operator moves on: its Tab is released there, so that box's text
// becomes the list's filter (an empty box shows every product); Shift+Tab back does the same.
TEST_F(InventoryPicker, TabIntoABoxSearchesForThatBoxsText)
{
    const struct {
        const char* host;
        const char* picker;
    } pickers[] = {{"w_cprk", "w_sel_cpxx_cprkd"}, {"w_ysd_cktz", "w_sel_cpxx_kcpd"}, {"w_ylly", "w_sel_cpxx_lyd"}};
    for (const auto& p : pickers) {
        auto& host = dynamic_cast<documents::DocumentWindow&>(open(QString::fromLatin1(p.host)));
        pickFrom(host, p.picker, [&](rt::Window& w) {
            QWidget* shownWindow = w.widget()->window();
            shownWindow->show();
            QApplication::setActiveWindow(shownWindow);
            ASSERT_TRUE(QTest::qWaitForWindowActive(shownWindow));
            type(w, "sle_4", QStringLiteral("j"));
            ASSERT_EQ(shown(w, "spdm"), QStringLiteral("A,B")) << p.picker;
            rt::testing::typeKey(Qt::Key_Tab);
            ASSERT_TRUE(hasFocus(w, "sle_5")) << p.picker;
            EXPECT_EQ(shown(w, "spdm"), QStringLiteral("A,B,C")) << p.picker;
            type(w, "sle_5", QStringLiteral("yc"));
            EXPECT_EQ(shown(w, "spdm"), QStringLiteral("C")) << p.picker;
            rt::testing::typeKey(Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_TRUE(hasFocus(w, "sle_4")) << p.picker;
            EXPECT_EQ(shown(w, "spdm"), QStringLiteral("A,B")) << p.picker;
            EXPECT_EQ(w.control<QLineEdit>(QStringLiteral("sle_5"))->text(), QStringLiteral("yc"));
        });
        test::closeUnsaved(ui.dialogs, host);
    }
}

// The hidden rb_5 binds the first box to the maker's name, not its mnemonic.
TEST_F(InventoryPicker, TheHiddenRadioButtonsRebindTheFirstBox)
{
    auto& host = openAs<documents::stock_in::w_cprk>("w_cprk");
    pickFrom(host, "w_sel_cpxx_cprkd", [&](rt::Window& w) {
        EXPECT_TRUE(w.control<rt::widgets::RadioButton>(QStringLiteral("rb_1"))->isChecked());
        EXPECT_EQ(w.control<rt::widgets::RadioButton>(QStringLiteral("rb_5"))->text(), QStringLiteral("按厂家助记码"));
        click(w, "rb_5");
        type(w, "sle_1", QStringLiteral("乙"));
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("C"));
        click(w, "rb_2");
        clear(w, "sle_1");
        type(w, "sle_1", QStringLiteral("充"));
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("C"));
    });
}

TEST_F(InventoryPicker, EscAndExitHandBackMinusOneAndWriteNothing)
{
    auto& host = openAs<documents::stock_in::w_cprk>("w_cprk");
    for (const bool byEsc : {true, false}) {
        rt::message().powerObjectParm.reset();
        const bool closed = pickFrom(host, "w_sel_cpxx_cprkd", [&](rt::Window& w) {
            if (byEsc)
                QTest::keyClick(w.widget()->focusWidget(), Qt::Key_Escape);
            else
                click(w, "cb_2");
        });
        EXPECT_TRUE(closed) << byEsc;
        const st_spdm* record = rt::message().powerObject<st_spdm>();
        ASSERT_NE(record, nullptr) << byEsc;
        EXPECT_EQ(record->spdm[0], QStringLiteral("-1"));
        EXPECT_EQ(shown(host, "spdm", "dw_2"), QString());
    }
}

// The root, then the categories in ascending code order; a category keeps its products by
// code, the root shows every product again. The stock panel stays as it stood.
TEST_F(InventoryPicker, TheCountsTreeFiltersByCategory)
{
    auto& host = openAs<documents::stock_count::w_ysd_cktz>("w_ysd_cktz");
    pickFrom(host, "w_sel_cpxx_kcpd", [&](rt::Window& w) {
        QTreeWidgetItem* root = tree(w).topLevelItem(0);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->text(0), QStringLiteral("商品类别"));
        ASSERT_EQ(root->childCount(), 2);
        EXPECT_EQ(root->child(0)->text(0), QStringLiteral("手机"));
        EXPECT_EQ(root->child(1)->text(0), QStringLiteral("配件"));
        // Root and categories have pictures of their own and a third one while selected.
        const auto picture = [](QTreeWidgetItem* item, QIcon::Mode mode) {
            return item->icon(0).pixmap(QSize(16, 16), mode).toImage();
        };
        EXPECT_NE(picture(root, QIcon::Normal), picture(root->child(0), QIcon::Normal));
        EXPECT_EQ(picture(root, QIcon::Selected), picture(root->child(0), QIcon::Selected));
        EXPECT_NE(picture(root, QIcon::Selected), picture(root, QIcon::Normal));
        EXPECT_TRUE(hasFocus(w, "dw_1"));
        rows(w).setSort(QStringLiteral("spdm D"));
        rows(w).sort();
        const QString stock = shown(w, "spdm", "dw_2");
        ASSERT_EQ(stock, QStringLiteral("A,A"));
        choose(w, QStringLiteral("配件"));
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("B,C"));
        EXPECT_EQ(shown(w, "spdm", "dw_2"), stock);
        choose(w, QStringLiteral("商品类别"));
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("A,B,C"));
        EXPECT_EQ(shown(w, "spdm", "dw_2"), stock);
    });
}

// The opening text, trimmed, keeps the names holding it; % and _ stay wildcards, a quote is a
// character like any other; no text lists every product.
TEST_F(InventoryPicker, TheIssuePickerFiltersByTheNameItIsHanded)
{
    exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, orderno) VALUES ('Q', '引''号机', 'm1');"));
    const struct {
        const char* parm;
        const char* found;
    } cases[] = {
        {"  机 ", "A,B,Q"}, {"甲%", "A"}, {"甲_", "A"}, {"'号", "Q"}, {"   ", "A,B,C,Q"}, {"", "A,B,C,Q"},
    };
    for (const auto& c : cases) {
        whileOpen("w_sel_cpxx_lyd", [&] { rt::openWithParm(QStringLiteral("w_sel_cpxx_lyd"), c.parm); },
                  [&](rt::Window& w) { EXPECT_EQ(shown(w, "spdm"), QString::fromLatin1(c.found)) << c.parm; });
    }
    // The check box's filter replaces the opening one: unticked again, every product shows.
    whileOpen("w_sel_cpxx_lyd", [&] { rt::openWithParm(QStringLiteral("w_sel_cpxx_lyd"), "甲"); }, [&](rt::Window& w) {
        onlyTicked(w, true);
        onlyTicked(w, false);
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("A,B,C,Q"));
    });
}

// The issue's picker keeps the repair picker's tab numbers, ties in reading order: Tab walks
// from the model box to 刷新 beside it, then the right-hand boxes from the top down, the code box
// with 退出 in its row and the list; the check box is passed over.
TEST_F(InventoryPicker, TabWalksTheIssuePickerInItsOwnOrder)
{
    auto& host = openAs<documents::material_issue::w_ylly>("w_ylly");
    pickFrom(host, "w_sel_cpxx_lyd", [&](rt::Window& w) {
        QWidget* shown = w.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        w.control(QStringLiteral("sle_2"))->setFocus();
        QStringList walked;
        for (int step = 0; step < 7; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            while (focused && focused->objectName().isEmpty())
                focused = focused->parentWidget();
            walked << (focused ? focused->objectName() : QStringLiteral("none"));
        }
        EXPECT_EQ(walked.join(u',').toStdString(), "cb_4,sle_4,sle_5,sle_3,cb_2,dw_1,dw_1");   // Tab in the list moves among its cells
        EXPECT_FALSE(w.control(QStringLiteral("cbx_1"))->focusPolicy() & Qt::TabFocus);
    });
    test::closeUnsaved(ui.dialogs, host);
}

// The count's category tree stands last in its picker's Tab chain: Shift+Tab from the first box
// comes to it without choosing a category, and Tab from it goes round to the first box again.
TEST_F(InventoryPicker, TheCountsTreeIsReachedLastByTab)
{
    auto& host = openAs<documents::stock_count::w_ysd_cktz>("w_ysd_cktz");
    pickFrom(host, "w_sel_cpxx_kcpd", [&](rt::Window& w) {
        QWidget* shownWindow = w.widget()->window();
        shownWindow->show();
        QApplication::setActiveWindow(shownWindow);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shownWindow));
        type(w, "sle_4", QStringLiteral("j"));
        w.control(QStringLiteral("sle_1"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_TRUE(hasFocus(w, "tv_1"));
        // Reaching the tree chooses no category: the box's search stands.
        EXPECT_EQ(tree(w).currentItem(), nullptr);
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("A,B"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(hasFocus(w, "sle_1"));
    });
    test::closeUnsaved(ui.dialogs, host);
}

// A number the pick list of 单据修改 left in the message object does not reach the issue's
// picker through 商品选择: every product is listed.
TEST_F(InventoryPicker, TheDocumentsProductButtonHandsThePickerNoText)
{
    auto& host = openAs<documents::material_issue::w_ylly>("w_ylly");
    rt::message().stringParm = QStringLiteral("LY_140411001");
    pickFrom(host, "w_sel_cpxx_lyd", [&](rt::Window& w) {
        EXPECT_EQ(rt::message().stringParm, QString());
        EXPECT_EQ(shown(w, "spdm"), QStringLiteral("A,B,C"));
        EXPECT_TRUE(hasFocus(w, "dw_1"));
    });
    test::closeUnsaved(ui.dialogs, host);
}

// "只显示选择的商品" is drawn in the text colour of the window in each of the three pickers.
TEST_F(InventoryPicker, TheOnlyTickedBoxIsBlackInEveryPicker)
{
    for (const char* picker : {"w_sel_cpxx_cprkd", "w_sel_cpxx_kcpd", "w_sel_cpxx_lyd"}) {
        whileOpen(picker, [&] { rt::open(QString::fromLatin1(picker)); }, [&](rt::Window& w) {
            const QColor shown = w.control(QStringLiteral("cbx_1"))->palette().color(QPalette::WindowText);
            EXPECT_EQ(shown, QColor(Qt::black)) << picker << " " << shown.name().toStdString();
        });
    }
}

} // namespace

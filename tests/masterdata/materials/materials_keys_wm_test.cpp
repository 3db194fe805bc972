// The material list and its entry dialog under the window manager, driven with the keys and the
// mouse as the operator does: where the cursor stands, where Enter takes it, what a double-click
// on a heading and the arrows in the search box do.
#include "material_windows.h"

#include "tests/masterdata/support/master_data_fixture.h"

#include "window_manager_input.h"

#include "list/views/drop_down_child_box.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTreeWidget>

namespace {

class MaterialsKeys : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        test::startMaterialsSession();
        exec(QStringLiteral("INSERT INTO ylfl (fldm, flmc) VALUES ('01', '水泥'), ('02', '砂石');"
                            "INSERT INTO jldw (jl, jlmc) VALUES ('t', '吨');"
                            "INSERT INTO ylxx (yldm, ylmc, fldm, jldw) VALUES ('A1', '普通水泥', '01', 't'),"
                            " ('A2', '中砂', '02', 't'), ('A3', '粗砂', '02', 't')"));
    }

    // The name of the form field or control that has the focus.
    static QString focused()
    {
        for (const QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
                return widget->objectName();
        return {};
    }
    static void press(int key)
    {
        ASSERT_TRUE(test::pressKey(key));
        test::settle(150);
    }
    static void type(const QString& text)
    {
        ASSERT_TRUE(test::typeIntoFocus(text));
        test::settle(150);
    }
};

// 增加 under a chosen category: the dialog opens with the cursor in the category, which shows
// the category passed; Enter walks the fields and, on 确定, saves; the list then stands on its
// last row, the new material.
TEST_F(MaterialsKeys, TheEntryDialogIsTypedThroughWithEnterAndSavedByEnterOnOk)
{
    test::MessagesClosedByEnter messages;
    rt::Window& w = open(QStringLiteral("w_ylxx"));
    ASSERT_TRUE(test::showActive(*w.widget()->window()));
    auto* tree = w.control<QTreeWidget>(QStringLiteral("tv_1"));
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    test::settle(150);
    ASSERT_EQ(rows(w).rowCount(), 1);

    QStringList route;
    ui.modal.whenOpened(QStringLiteral("w_ylxxlr"), [&](rt::Window& d) {
        ASSERT_TRUE(test::showActive(*d.widget()->window()));
        test::settle();
        EXPECT_EQ(d.title(), QStringLiteral("成品信息"));
        auto* category = list(d).findChild<rt::list::DropDownChildBox*>(QStringLiteral("fldm"));
        ASSERT_NE(category, nullptr);
        EXPECT_EQ(category->currentText(), QStringLiteral("水泥"));
        route << focused();
        press(Qt::Key_Return);
        route << focused();
        type(QStringLiteral("B7"));
        press(Qt::Key_Return);
        route << focused();
        type(QStringLiteral("石子"));
        press(Qt::Key_Return);
        route << focused();
        press(Qt::Key_Return);
        route << focused();
        press(Qt::Key_Return);
        route << focused();
        EXPECT_EQ(messages.said(), QString());   // Enter in the fields saves nothing
        press(Qt::Key_Return);
        test::settle();
        if (d.isOpen())
            rt::close(&d);
    });
    click(w, "cb_1");
    test::settle();
    EXPECT_EQ(route.join(u','), QStringLiteral("fldm,yldm,ylmc,jldw,bz,cb_1"));
    EXPECT_EQ(messages.said(), QStringLiteral("存盘成功!"));
    EXPECT_EQ(column(QStringLiteral("SELECT yldm || fldm || ylmc AS v FROM ylxx WHERE yldm = 'B7'")),
              QStringLiteral("B701石子"));
    EXPECT_EQ(rows(w).rowCount(), 2);
    EXPECT_EQ(list(w).getRow(), 2);
    EXPECT_EQ(rows(w).item(2, u"yldm").toString(), QStringLiteral("B7"));
}

// A double-click on a heading, through the X server: the first click sorts, the second opens the
// entry dialog on the current row. In the search box the typed name filters and Down moves the
// list's row while the cursor stays in the box.
TEST_F(MaterialsKeys, AHeadingDoubleClickSortsThenChangesAndTheSearchBoxArrowsMoveTheRow)
{
    rt::Window& w = open(QStringLiteral("w_ylxx"));
    ASSERT_TRUE(test::showActive(*w.widget()->window()));
    test::settle();
    QString opened;
    ui.modal.whenOpened(QStringLiteral("w_ylxxlr"), [&](rt::Window& d) {
        opened = d.title() + u' ' + rows(d).item(1, u"yldm").toString();
        click(d, "cb_2");
    });
    const QPoint heading = list(w).mapToGlobal(rt::pointToPixels(QPoint(1100, 36)));   // 原料名称
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(heading.x()), QString::number(heading.y()),
                       QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                       QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    test::settle();
    EXPECT_EQ(opened, QStringLiteral("修改记录 A1"));
    EXPECT_EQ(shown(w, "ylmc"), QStringLiteral("粗砂,普通水泥,中砂"));

    w.control<QWidget>(QStringLiteral("sle_1"))->setFocus();
    test::settle(150);
    type(QStringLiteral("砂"));
    EXPECT_EQ(rows(w).rowCount(), 2);
    EXPECT_EQ(list(w).getRow(), 1);
    press(Qt::Key_Down);
    EXPECT_EQ(list(w).getRow(), 2);
    EXPECT_EQ(focused(), QStringLiteral("sle_1"));
    press(Qt::Key_Up);
    EXPECT_EQ(list(w).getRow(), 1);
}

} // namespace

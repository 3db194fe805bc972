// Keys typed into the drop-down cells of a grid and a form: one search text, taken whole when
// the cursor leaves the cell; refused when the drop-down takes no typing and no row starts it.
#include "sales_lists.h"

#include "typing.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/drop_down_child_box.h"
#include "list/views/grid_view.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

class TypingIntoDropDowns : public SalesLists {
protected:
    // Puts the cursor into a cell as the operator does: the list's editor of that cell has the focus.
    QWidget* focusCell(ListControl* list, int row, const char* column)
    {
        activate();
        list->setFocus();
        EXPECT_EQ(list->setRow(row), 1);
        EXPECT_EQ(list->setColumn(QString::fromUtf8(column)), 1);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(focus, nullptr);
        return focus;
    }
    static QComboBox* boxOf(QWidget* focus)
    {
        for (QWidget* w = focus; w; w = w->parentWidget())
            if (auto* box = qobject_cast<QComboBox*>(w))
                return box;
        return nullptr;
    }
    static QString shown(QComboBox* box)
    {
        if (auto* child = qobject_cast<DropDownChildBox*>(box))
            return child->shownText();
        return box->isEditable() ? box->lineEdit()->text() : box->currentText();
    }
    QString item(ListControl* list, int row, const char* column) const
    {
        return list->store()->item(row, QString::fromUtf8(column)).toString();
    }
    static void key(Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key);
    }
};

struct TypedCase {
    const char* name;
    bool form;                  // the header form dw_1, else the line grid dw_2
    int row;
    const char* column;
    const char* keys;           // '\b' is Backspace
    Qt::Key finish;
    const char* shows;          // what the box shows before the finishing key
    const char* stored;
};

class TypedKeys : public TypingIntoDropDowns, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedKeys, BuildOneSearchTakenWholeWhenTheCursorLeaves)
{
    const TypedCase& c = GetParam();
    ListControl* list = c.form ? header : lines;
    hear(list, QStringLiteral("itemchanged"));
    QWidget* editor = focusCell(list, c.row, c.column);
    QComboBox* box = boxOf(editor);
    ASSERT_NE(box, nullptr);

    typeText(editor, QString::fromUtf8(c.keys));
    EXPECT_EQ(shown(box), QString::fromUtf8(c.shows));
    EXPECT_TRUE(events.isEmpty()) << events.join(u'\n').toStdString();
    EXPECT_EQ(list->getColumnName(), QString::fromUtf8(c.column));

    key(c.finish);
    ASSERT_EQ(events.size(), 1) << events.join(u'\n').toStdString();
    EXPECT_TRUE(events.front().endsWith(QStringLiteral("object=%1 data=%2").arg(QString::fromUtf8(c.column),
                                                                               QString::fromUtf8(c.stored))))
        << events.front().toStdString();
    EXPECT_EQ(item(list, c.row, c.column), QString::fromUtf8(c.stored));
    EXPECT_FALSE(list->hasPendingEdit());
}

INSTANTIATE_TEST_SUITE_P(
    Cells, TypedKeys,
    ::testing::Values(TypedCase{"CodeThenTab", false, 1, "spdm", "P2", Qt::Key_Tab, "P2", "P2"},
                      TypedCase{"CodeThenEnter", false, 1, "spdm", "p2", Qt::Key_Return, "P2", "P2"},
                      TypedCase{"FirstRowTheTextStarts", false, 2, "spdm", "P", Qt::Key_Tab, "P1", "P1"},
                      TypedCase{"BackspaceTakesAKeyBack", false, 1, "spdm", "PX\b2", Qt::Key_Tab, "P2", "P2"},
                      TypedCase{"NameOfAChildRowStoresItsData", false, 1, "ywdjmx_ckdm", "门", Qt::Key_Tab, "门店", "02"},
                      TypedCase{"CodeTableInAForm", true, 1, "qk", "应付", Qt::Key_Tab, "应付款", "应付款"},
                      TypedCase{"ChildInAForm", true, 1, "orderno", "零", Qt::Key_Tab, "零售", "零售"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TypingIntoDropDowns, ATextNoRowStartsIsRefusedAndEscapeGivesTheCellItsValueBack)
{
    // The message box takes the focus, and a window's losefocus accepts the list's edit.
    int refusedMeanwhile = 0;
    ui.dialogs.answerWith([&](const rt::DialogRequest&) {
        refusedMeanwhile += lines->acceptText() < 0;
        return rt::DialogReply{1, {}};
    });
    hear(lines, QStringLiteral("itemchanged"));
    hear(lines, QStringLiteral("itemerror"));
    QWidget* editor = focusCell(lines, 1, "spdm");
    QComboBox* box = boxOf(editor);

    typeText(editor, QStringLiteral("X9"));
    EXPECT_EQ(shown(box), QStringLiteral("X9"));
    key(Qt::Key_Tab);
    EXPECT_EQ(events, QStringList{QStringLiteral("dw_2.itemerror row=1 object=spdm data=X9")});
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("“X9”不是“商品代码”的有效值。")});
    EXPECT_EQ(refusedMeanwhile, 1);
    EXPECT_EQ(item(lines, 1, "spdm"), QStringLiteral("P1"));
    EXPECT_EQ(lines->getColumnName(), QStringLiteral("spdm"));
    EXPECT_TRUE(lines->hasPendingEdit());

    key(Qt::Key_Escape);
    EXPECT_EQ(shown(box), QStringLiteral("P1"));
    EXPECT_FALSE(lines->hasPendingEdit());
    // Escape in the middle of typing, and a Tab after it that has nothing to take.
    typeText(editor, QStringLiteral("P2"));
    key(Qt::Key_Escape);
    EXPECT_EQ(shown(box), QStringLiteral("P1"));
    key(Qt::Key_Tab);
    EXPECT_EQ(events.size(), 1);
    EXPECT_EQ(item(lines, 1, "spdm"), QStringLiteral("P1"));
    EXPECT_NE(lines->getColumnName(), QStringLiteral("spdm"));
}

TEST_F(TypingIntoDropDowns, ADropDownThatTakesTypingKeepsATextNoRowStarts)
{
    ASSERT_EQ(lines->instance()->modify(QStringLiteral("spdm.dddw.allowedit=yes")), QString());
    hear(lines, QStringLiteral("itemchanged"));
    QWidget* editor = focusCell(lines, 1, "spdm");
    QComboBox* box = boxOf(editor);
    ASSERT_TRUE(box->isEditable());

    // Tab into the cell selects its text, which the keys then replace.
    box->lineEdit()->selectAll();
    typeText(editor, QStringLiteral("X9"));
    EXPECT_TRUE(events.isEmpty());
    key(Qt::Key_Tab);
    EXPECT_EQ(events, QStringList{QStringLiteral("dw_2.itemchanged row=1 object=spdm data=X9")});
    EXPECT_EQ(item(lines, 1, "spdm"), QStringLiteral("X9"));

    // A text a row starts stays as typed, nothing completed; Escape gives the cell its value back.
    editor = focusCell(lines, 2, "spdm");
    boxOf(editor)->lineEdit()->selectAll();
    typeText(editor, QStringLiteral("P"));
    EXPECT_EQ(shown(boxOf(editor)), QStringLiteral("P"));
    key(Qt::Key_Escape);
    EXPECT_EQ(shown(boxOf(editor)), QStringLiteral("P2"));
    EXPECT_FALSE(lines->hasPendingEdit());
}

// A row's text typed or chosen in a box that takes typing stays as the operator left it, when
// the cursor leaves the field and when it comes back and leaves again: a field losing the focus
// gives its box no other text (the focus leaves only in an active window, as under a window
// manager).
TEST_F(TypingIntoDropDowns, ARowsTextInABoxThatTakesTypingStaysWhenTheCursorLeaves)
{
    ASSERT_EQ(header->instance()->modify(QStringLiteral("orderno.dddw.allowedit=yes")), QString());
    QWidget* editor = focusCell(header, 1, "orderno");
    QComboBox* box = boxOf(editor);
    ASSERT_TRUE(box->isEditable());
    box->lineEdit()->selectAll();
    typeText(editor, QStringLiteral("华强电子"));
    key(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), editor);
    EXPECT_EQ(shown(box), QStringLiteral("华强电子"));
    EXPECT_EQ(item(header, 1, "orderno"), QStringLiteral("K001"));

    // Back into the field and out again, then the row chosen from the open list.
    editor = focusCell(header, 1, "orderno");
    key(Qt::Key_Tab);
    EXPECT_EQ(shown(box), QStringLiteral("华强电子"));
    EXPECT_EQ(item(header, 1, "orderno"), QStringLiteral("K001"));

    editor = focusCell(header, 1, "orderno");
    box->showPopup();
    QAbstractItemView* list = box->view();
    const int retail = box->findText(QStringLiteral("零售"));
    ASSERT_GE(retail, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(box->model()->index(retail, box->modelColumn())).center());
    EXPECT_EQ(shown(box), QStringLiteral("零售"));
    key(Qt::Key_Tab);
    EXPECT_EQ(shown(box), QStringLiteral("零售"));
    EXPECT_EQ(item(header, 1, "orderno"), QStringLiteral("零售"));
    EXPECT_EQ(header->acceptText(), 1);
    EXPECT_EQ(item(header, 1, "orderno"), QStringLiteral("零售"));
}

TEST_F(TypingIntoDropDowns, TheOpenListFollowsTheTypingAndAClickOnARowTakesIt)
{
    hear(lines, QStringLiteral("itemchanged"));
    QComboBox* box = boxOf(focusCell(lines, 1, "spdm"));
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());

    typeText(list, QStringLiteral("P2"));
    EXPECT_EQ(list->currentIndex().row(), 1);
    EXPECT_TRUE(events.isEmpty());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(events, QStringList{QStringLiteral("dw_2.itemchanged row=1 object=spdm data=P2")});

    // A click on a row of the open list takes that row at once.
    box = boxOf(focusCell(lines, 3, "spdm"));
    box->showPopup();
    list = box->view();
    const QRect second = list->visualRect(box->model()->index(1, box->modelColumn()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(events.size(), 2);
    EXPECT_EQ(item(lines, 3, "spdm"), QStringLiteral("P2"));
}

struct OpenListTabCase {
    const char* name;
    bool form;
    const char* column;
    const char* keys;   // typed into the open list
    Qt::Key key;        // Tab or Shift+Tab
    const char* stored;
};

class OpenListTab : public TypingIntoDropDowns, public ::testing::WithParamInterface<OpenListTabCase> {};

// As the desktop's drop-downs: Tab and Shift+Tab in the open list take the row shown and leave
// the cell for the one a Tab from the closed box goes to.
TEST_P(OpenListTab, TakesTheRowShownAndMovesOnAsFromTheClosedBox)
{
    const OpenListTabCase& c = GetParam();
    ListControl* list = c.form ? header : lines;
    const Qt::KeyboardModifiers shift = c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::keyClick(focusCell(list, 1, c.column), c.key, shift);
    const QString next = list->getColumnName();
    ASSERT_NE(next, QString::fromUtf8(c.column));

    hear(list, QStringLiteral("itemchanged"));
    const int lineCount = list->store()->rowCount();
    QComboBox* box = boxOf(focusCell(list, 1, c.column));
    box->showPopup();
    QAbstractItemView* shown = box->view();
    ASSERT_TRUE(shown->isVisible());
    typeText(shown, QString::fromUtf8(c.keys));
    QTest::keyClick(shown, c.key, shift);

    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(events, QStringList{QStringLiteral("%1.itemchanged row=1 object=%2 data=%3")
                                      .arg(list->objectName(), QString::fromUtf8(c.column), QString::fromUtf8(c.stored))});
    EXPECT_EQ(item(list, 1, c.column), QString::fromUtf8(c.stored));
    EXPECT_EQ(list->getColumnName(), next);
    EXPECT_EQ(list->getRow(), 1);
    // One choice and one move: no line is added on the way.
    EXPECT_EQ(list->store()->rowCount(), lineCount);
    EXPECT_FALSE(list->hasPendingEdit());
}

INSTANTIATE_TEST_SUITE_P(
    Cells, OpenListTab,
    ::testing::Values(OpenListTabCase{"GridCodeTab", false, "spdm", "P2", Qt::Key_Tab, "P2"},
                      OpenListTabCase{"GridCodeShiftTab", false, "spdm", "P2", Qt::Key_Backtab, "P2"},
                      OpenListTabCase{"FormCodeTableTab", true, "qk", "应付", Qt::Key_Tab, "应付款"},
                      OpenListTabCase{"FormChildShiftTab", true, "orderno", "零", Qt::Key_Backtab, "零售"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rt::list::test

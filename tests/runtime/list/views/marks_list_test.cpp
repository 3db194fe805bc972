#include "views_database.h"

#include "../def/qt_printers.h"
#include "typing.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"
#include "list/views/view_layout.h"
#include "ui/testing/ui_test_scope.h"
#include "widgets/drop_down_list_box.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

// A list of stored rows outside any window, whose handlers the control carries itself:
// a check box Y/N, a code table 男/M 女/F, a plain number edit, a multi-line remark and a
// password limited to six characters.
class MarksList : public ::testing::Test {
protected:
    MarksList() : marks(QStringLiteral("dw_marks"), {0, 0, 2400, 600})
    {
        EXPECT_EQ(marks.setDataObject(db.library(), QStringLiteral("d_views_marks")), 1) << marks.lastError().toStdString();
        marks.show();
        QApplication::setActiveWindow(&marks);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&marks));
    }

    void answer(const QString& event, long code)
    {
        marks.on(event, [this, event, code]() -> long {
            heard << event + QStringLiteral(" row=") + QString::number(marks.eventArgs().row) + QStringLiteral(" data=")
                    + marks.eventArgs().data;
            return code;
        });
    }
    QString item(int row, const char* column) const
    {
        const rt::Value value = marks.store()->item(row, QString::fromUtf8(column));
        return value.isNull() ? QStringLiteral("NULL") : value.toString();
    }
    QModelIndex index(int row, const char* column) const
    {
        return marks.gridView()->model()->index(row - 1, marks.viewLayout()->cellIndex(QString::fromUtf8(column)));
    }
    void click(int row, const char* column)
    {
        const QRect cell = marks.gridView()->visualRect(index(row, column));
        QTest::mouseClick(marks.gridView()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The multi-line remark's editor of the first row, under the cursor, its text selected;
    // null when it did not take the focus.
    QPlainTextEdit* selectRemark()
    {
        if (marks.setRow(1) != 1)
            return nullptr;
        marks.setFocus();
        if (marks.setColumn(u"bz") != 1)
            return nullptr;
        auto* remark = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
        if (remark)
            remark->selectAll();
        return remark;
    }
    // Types into the current cell's editor and leaves it with Tab.
    void typeIntoCell(const char* column, const QString& text)
    {
        marks.setFocus();
        ASSERT_EQ(marks.setColumn(QString::fromUtf8(column)), 1);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            edit->selectAll();
        typeText(editor, text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    ViewsDatabase db;
    rt::testing::UiTestScope ui;
    ListControl marks;
    QStringList heard;
};

struct TickCase {
    const char* name;
    long answer;
    const char* first;      // xz of row 1 after one click
    const char* second;     // and after a second
};

class CheckBoxes : public MarksList, public ::testing::WithParamInterface<TickCase> {};

TEST_P(CheckBoxes, AClickAsksForTheOtherValue)
{
    answer(QStringLiteral("itemchanged"), GetParam().answer);
    click(1, "xz");
    EXPECT_EQ(item(1, "xz"), QString::fromUtf8(GetParam().first));
    EXPECT_EQ(heard.value(0), QStringLiteral("itemchanged row=1 data=Y"));
    click(1, "xz");
    EXPECT_EQ(item(1, "xz"), QString::fromUtf8(GetParam().second));
    EXPECT_EQ(index(1, "xz").data(Qt::CheckStateRole).toInt(),
              QString::fromUtf8(GetParam().second) == u"Y" ? Qt::Checked : Qt::Unchecked);
}

INSTANTIATE_TEST_SUITE_P(OnOffValues, CheckBoxes,
                         ::testing::Values(TickCase{"Accepted", 0, "Y", "N"}, TickCase{"Refused", 2, "N", "N"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarksList, ACodeTableShowsItsTextsAndStoresItsValues)
{
    EXPECT_EQ(index(1, "xb").data().toString(), QStringLiteral("男"));
    EXPECT_EQ(index(2, "xb").data().toString(), QStringLiteral("女"));
    marks.setFocus();
    ASSERT_EQ(marks.setColumn(u"xb"), 1);
    auto* box = qobject_cast<rt::widgets::DropDownListBox*>(marks.gridView()->indexWidget(index(1, "xb")));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("男"));
    box->setCurrentIndex(1);
    emit box->activated(1);
    EXPECT_EQ(item(1, "xb"), QStringLiteral("F"));
    EXPECT_EQ(index(1, "xb").data().toString(), QStringLiteral("女"));
    // Typed by name, the shown text stands for its value.
    EXPECT_EQ(marks.setText(2, u"xb", QStringLiteral("男")), 1);
    EXPECT_EQ(item(2, "xb"), QStringLiteral("M"));
}

struct ErrorCase {
    const char* name;
    long answer;
    size_t messages;
    const char* je;
    const char* shown;      // what the editor shows afterwards
};

class TypedLetters : public MarksList, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(TypedLetters, IntoANumberTheyGoToItemerror)
{
    ui.dialogs.acknowledgeOkMessages();
    answer(QStringLiteral("itemerror"), GetParam().answer);
    typeIntoCell("je", QStringLiteral("12a"));

    EXPECT_EQ(heard, QStringList{QStringLiteral("itemerror row=1 data=12a")});
    EXPECT_EQ(ui.dialogs.messages().size(), GetParam().messages);
    EXPECT_EQ(item(1, "je"), QString::fromUtf8(GetParam().je));
    auto* edit = qobject_cast<QLineEdit*>(marks.gridView()->indexWidget(index(1, "je")));
    if (*GetParam().shown) {
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QString::fromUtf8(GetParam().shown));
        EXPECT_EQ(marks.getColumnName(), QStringLiteral("je"));
    } else {
        EXPECT_EQ(edit, nullptr);
        EXPECT_EQ(marks.getColumnName(), QStringLiteral("bz"));
    }
}

INSTANTIATE_TEST_SUITE_P(ReturnCodes, TypedLetters,
                         ::testing::Values(ErrorCase{"Message", 0, 1, "10.50", "12a"},
                                           ErrorCase{"RestoreSilently", 3, 0, "10.50", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarksList, APasswordCellMasksWhatIsTypedAndStopsAtItsLimit)
{
    marks.setFocus();
    ASSERT_EQ(marks.setColumn(u"mm"), 1);
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    typeText(edit, QStringLiteral("12345678"));
    ASSERT_EQ(marks.acceptText(), 1);
    EXPECT_EQ(item(1, "mm"), QStringLiteral("123456"));
}

TEST_F(MarksList, ASpinEditMaskStepsWithinItsRange)
{
    marks.setFocus();
    ASSERT_EQ(marks.setColumn(u"sl"), 1);
    QWidget* spin = QApplication::focusWidget();
    ASSERT_NE(spin, nullptr);
    QTest::keyClick(spin, Qt::Key_Up);
    ASSERT_EQ(marks.acceptText(), 1);
    EXPECT_EQ(item(1, "sl"), QStringLiteral("3"));
    ASSERT_EQ(marks.setRow(2), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    ASSERT_EQ(marks.acceptText(), 1);
    EXPECT_EQ(item(2, "sl"), QStringLiteral("9"));
}

// Under a digits mask a char column keeps what is typed, leading zeros included, and is shown
// so; a number column under the same mask reads the digits as a number.
TEST_F(MarksList, ADigitsMaskOnACharColumnKeepsTheTypedCode)
{
    typeIntoCell("dm", QStringLiteral("007"));
    EXPECT_EQ(item(1, "dm"), QStringLiteral("007"));
    EXPECT_EQ(index(1, "dm").data().toString(), QStringLiteral("007"));
    ASSERT_EQ(marks.setRow(2), 1);
    typeIntoCell("dm", QStringLiteral("0a12"));
    EXPECT_EQ(item(2, "dm"), QStringLiteral("012"));
}

// What the operator types never exceeds the char column's width in GBK bytes: a Chinese
// character takes two, and one that no longer fits is not taken.
TEST_F(MarksList, TypingStopsAtTheColumnsWidthInGbkBytes)
{
    struct Case {
        const char* column;
        const char* typed;
        const char* stored;
    } cases[] = {
        {"mc", "abcdef", "abcd"},
        {"mc", "中文字", "中文"},
        {"mc", "ab中c", "ab中"},
        {"mc", "abc中", "abc"},
        {"dm", "0071", "007"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(marks.setRow(1), 1);
        typeIntoCell(c.column, QString::fromUtf8(c.typed));
        EXPECT_EQ(item(1, c.column), QString::fromUtf8(c.stored)) << c.column << " " << c.typed;
    }

    // The multi-line remark is char(100): fifty Chinese characters fill it.
    QPlainTextEdit* remark = selectRemark();
    ASSERT_NE(remark, nullptr);
    typeText(remark, QString(50, QChar(0x4E2D)) + QStringLiteral("x"));
    ASSERT_EQ(marks.acceptText(), 1);
    EXPECT_EQ(item(1, "bz"), QString(50, QChar(0x4E2D)));
}

// Pasted into the multi-line remark (char(100)), a longer text is cut to fifty Chinese
// characters and the operator told so; a NUL character in it is left out.
TEST_F(MarksList, APasteIntoTheMultiLineRemarkIsCutAndTold)
{
    const struct {
        QString pasted;
        QString stored;
        int told;
    } cases[] = {
        {QString(80, QChar(0x4E2D)), QString(50, QChar(0x4E2D)), 1},
        {QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"), QStringLiteral("ab"), 0},
    };
    ui.dialogs.acknowledgeOkMessages();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted.left(10).toStdString());
        const std::size_t toldBefore = ui.dialogs.messages().size();
        QPlainTextEdit* remark = selectRemark();
        ASSERT_NE(remark, nullptr);
        QGuiApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(remark, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(marks.acceptText(), 1);
        EXPECT_EQ(item(1, "bz"), c.stored);
        EXPECT_EQ(ui.dialogs.messages().size() - toldBefore, std::size_t(c.told));
    }
}

// A stored text wider than its column is shown whole and not cut when the cell is left.
TEST_F(MarksList, AStoredTextWiderThanTheColumnIsNotCutByShowingIt)
{
    ASSERT_EQ(marks.store()->setItem(1, u"mc", rt::Value(QStringLiteral("abcdefg"))), 1);
    marks.setFocus();
    ASSERT_EQ(marks.setColumn(u"mc"), 1);
    ASSERT_EQ(marks.setColumn(u"xb"), 1);
    EXPECT_EQ(item(1, "mc"), QStringLiteral("abcdefg"));
}

TEST_F(MarksList, AMultiLineCellTakesEnterForANewLine)
{
    marks.setFocus();
    ASSERT_EQ(marks.setColumn(u"bz"), 1);
    auto* edit = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    typeText(edit, QStringLiteral("第一行"));
    QTest::keyClick(edit, Qt::Key_Return);
    typeText(edit, QStringLiteral("第二行"));
    EXPECT_EQ(marks.getRow(), 1);
    ASSERT_EQ(marks.acceptText(), 1);
    EXPECT_EQ(item(1, "bz"), QStringLiteral("第一行\n第二行"));
}

} // namespace
} // namespace rt::list::test

#include "widgets/drop_down_list_box.h"

#include "active_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using rt::widgets::DropDownListBox;

QStringList entriesOf(const DropDownListBox& box)
{
    QStringList entries;
    for (int position = 1; position <= box.totalItems(); ++position)
        entries << box.itemText(position);
    return entries;
}

TEST(DropDownListBoxTest, PresetTextIsShownButIsNoEntry)
{
    DropDownListBox box(QStringLiteral("ddlb_1"), {1367, 368, 914, 512}, nullptr);
    box.setText(QStringLiteral("none"));
    box.addItem(QStringLiteral("admin"));

    EXPECT_EQ(box.text(), QStringLiteral("none"));
    EXPECT_EQ(box.totalItems(), 1);
    EXPECT_EQ(box.selectedIndex(), 0);

    EXPECT_EQ(box.selectItem(1), 1);
    EXPECT_EQ(box.text(), QStringLiteral("admin"));
}

// Emptied, from an entry or from a text that is none, the box shows nothing and no entry.
TEST(DropDownListBoxTest, AnEmptiedBoxShowsNoEntry)
{
    for (const char* before : {"有", "Z"}) {
        SCOPED_TRACE(before);
        DropDownListBox box(QStringLiteral("ddlb_1"), {1367, 368, 914, 512}, nullptr);
        box.addItem(QStringLiteral("有"));
        box.addItem(QStringLiteral("无"));
        box.setText(QString::fromUtf8(before));
        box.setText(QString());
        EXPECT_EQ(box.text(), QString());
        EXPECT_EQ(box.selectedIndex(), 0);
        EXPECT_EQ(box.currentText(), QString());
    }
}

TEST(DropDownListBoxTest, EditableBoxShowsItsPresetAsText)
{
    DropDownListBox box(QStringLiteral("ddlb_name"), {2405, 96, 827, 476}, nullptr);
    box.setAllowEdit(true);
    box.setText(QStringLiteral("none"));
    box.addItem(QStringLiteral("生产部"));

    EXPECT_EQ(box.text(), QStringLiteral("none"));
    EXPECT_EQ(box.selectedIndex(), 0);
    box.setText(QStringLiteral("生产部"));
    EXPECT_EQ(box.selectedIndex(), 1);
}

TEST(DropDownListBoxTest, UnsortedBoxKeepsTheOrderOfAdding)
{
    DropDownListBox box(QStringLiteral("ddlb_1"), {0, 0, 900, 400}, nullptr);
    for (const char* name : {"张三", "admin", "李四"})
        box.addItem(QString::fromUtf8(name));
    EXPECT_EQ(entriesOf(box), (QStringList{"张三", "admin", "李四"}));
    EXPECT_EQ(box.insertItem(QStringLiteral("王五"), 2), 2);
    EXPECT_EQ(entriesOf(box), (QStringList{"张三", "王五", "admin", "李四"}));
}

TEST(DropDownListBoxTest, SortedBoxOrdersByGbkWithTheEmptyEntryFirst)
{
    DropDownListBox box(QStringLiteral("ddlb_1"), {0, 0, 900, 400}, nullptr);
    box.setSorted(true);
    for (const char* name : {"张三", "王五", "李四", "Zeta", ""})
        box.addItem(QString::fromUtf8(name));
    EXPECT_EQ(entriesOf(box), (QStringList{"", "Zeta", "李四", "王五", "张三"}));
    EXPECT_EQ(box.addItem(QStringLiteral("王五")), 5);   // after its equal
}

TEST(DropDownListBoxTest, SelectItemSearchesAfterTheStartAndWrapsAround)
{
    DropDownListBox box(QStringLiteral("ddlb_1"), {0, 0, 900, 400}, nullptr);
    for (const char* name : {"A", "B", "A", "C"})
        box.addItem(QString::fromUtf8(name));
    const struct {
        const char* entry;
        int start;
        int selected;
    } cases[] = {
        {"A", 0, 1}, {"A", 1, 3}, {"A", 3, 1}, {"A", 4, 1},
        {"C", 4, 4},        // wraps all the way round to the start itself
        {"B", 2, 2},
        {"B", 9, 2},        // a start past the end searches from the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " from " + std::to_string(c.start));
        EXPECT_EQ(box.selectItem(QString::fromUtf8(c.entry), c.start), c.selected);
        EXPECT_EQ(box.selectedIndex(), c.selected);
    }
}

TEST(DropDownListBoxTest, SelectItemWithoutMatchLeavesTheBoxAsItWas)
{
    DropDownListBox box(QStringLiteral("ddlb_1"), {0, 0, 900, 400}, nullptr);
    box.addItem(QStringLiteral("甲"));
    box.addItem(QStringLiteral("乙"));
    box.selectItem(2);
    QSignalSpy changes(&box, &DropDownListBox::selectionChanged);

    EXPECT_EQ(box.selectItem(QStringLiteral("丙"), 1), 0);
    EXPECT_EQ(box.selectItem(QString(), 1), 0);
    EXPECT_EQ(box.selectedIndex(), 2);
    EXPECT_EQ(box.selectItem(QStringLiteral("甲"), 1), 1);
    EXPECT_EQ(changes.count(), 0);   // only the operator's choice raises the event
}

TEST(DropDownListBoxTest, FindItemMatchesTheBeginningAfterTheStart)
{
    DropDownListBox box(QStringLiteral("ddlb_1"), {0, 0, 900, 400}, nullptr);
    for (const char* name : {"销售部", "采购部", "销售二部"})
        box.addItem(QString::fromUtf8(name));
    EXPECT_EQ(box.findItem(QStringLiteral("销售"), 0), 1);
    EXPECT_EQ(box.findItem(QStringLiteral("销售"), 1), 3);
    EXPECT_EQ(box.findItem(QStringLiteral("销售"), 3), 0);
}

TEST(DropDownListBoxTest, DeclaredHeightIncludesTheOpenedList)
{
    DropDownListBox box(QStringLiteral("ddlb_1"), {1367, 368, 914, 512}, nullptr);
    EXPECT_LT(box.height(), 128);
    EXPECT_GT(box.maxVisibleItems(), 1);
    EXPECT_EQ(box.x(), 299);
}

TEST(DropDownListBoxTest, ResetAndDeleteItem)
{
    DropDownListBox box(QStringLiteral("ddlb_1"), {0, 0, 900, 400}, nullptr);
    box.addItem(QStringLiteral("a"));
    box.addItem(QStringLiteral("b"));
    EXPECT_TRUE(box.deleteItem(1));
    EXPECT_FALSE(box.deleteItem(2));
    EXPECT_EQ(entriesOf(box), QStringList{"b"});
    box.reset();
    EXPECT_EQ(box.totalItems(), 0);
    EXPECT_EQ(box.text(), QString());
}

// What the operator types into an editable box stays what they typed: a part of a name is
// searched as a part, so no entry is completed into it.
TEST(DropDownListBoxTest, AnEditableBoxKeepsWhatIsTypedAndCompletesNothing)
{
    const struct {
        const char* typed;
        const char* entry;   // an entry that starts with it
    } cases[] = {{"张", "张三"}, {"ad", "admin"}, {"李", "李四"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        DropDownListBox box(QStringLiteral("ddlb_jsr"), {0, 0, 900, 400}, nullptr);
        box.setAllowEdit(true);
        for (const char* name : {"admin", "张三", "李四"})
            box.addItem(QString::fromUtf8(name));
        ASSERT_TRUE(showActive(box));
        box.lineEdit()->setFocus();
        for (const QChar character : QString::fromUtf8(c.typed))
            QTest::sendKeyEvent(QTest::Click, box.lineEdit(), Qt::Key_unknown, QString(character), Qt::NoModifier);
        EXPECT_EQ(box.text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(box.lineEdit()->selectedText(), QString());
        EXPECT_EQ(box.findItem(QString::fromUtf8(c.typed), 0), entriesOf(box).indexOf(QString::fromUtf8(c.entry)) + 1);
    }
}

// As the desktop's drop-downs: the wheel over a closed box is no choice.
TEST(DropDownListBoxTest, TheWheelOverAClosedBoxChangesNoChoice)
{
    DropDownListBox box(QStringLiteral("ddlb_qk"), {0, 0, 900, 400}, nullptr);
    for (const char* entry : {"应付款", "应收款", "预付款"})
        box.addItem(QString::fromUtf8(entry));
    box.setText(QStringLiteral("应收款"));
    ASSERT_TRUE(showActive(box));
    QSignalSpy chosen(&box, &QComboBox::activated);
    for (const int turn : {-120, -120, 120}) {
        const QPointF at = box.rect().center();
        QWheelEvent wheel(at, box.mapToGlobal(at), {}, {0, turn}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &wheel);
    }
    EXPECT_EQ(box.text(), QStringLiteral("应收款"));
    EXPECT_EQ(chosen.count(), 0);
}

// As the desktop's drop-downs: Tab and Shift+Tab in the open list take the row shown, as Enter
// does, and go on to the next control (the one before), which the keys after them reach.
TEST(DropDownListBoxTest, TabInTheOpenListTakesTheRowShownAndMovesOn)
{
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QLineEdit;
        auto* box = new DropDownListBox(QStringLiteral("ddlb_kpqk"), {0, 0, 900, 400}, nullptr);
        auto* after = new QLineEdit;
        layout->addWidget(before);
        layout->addWidget(box);
        layout->addWidget(after);
        for (const char* entry : {"普通票", "收据", "进货单"})
            box->addItem(QString::fromUtf8(entry));
        box->setText(QStringLiteral("收据"));
        ASSERT_TRUE(showActive(window));
        box->setFocus();
        QSignalSpy chosen(box, &QComboBox::activated);
        box->showPopup();
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(list->isVisible());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);

        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(box->text(), QStringLiteral("进货单"));
        ASSERT_EQ(chosen.count(), 1);
        EXPECT_EQ(chosen.front().front().toInt(), 2);
        EXPECT_EQ(QApplication::focusWidget(), key == Qt::Key_Tab ? after : before);
    }
}

} // namespace

// The face a closed box shows: without a border it is flat in the box's own colour (the log-in's
// name list beside its password box); with one it keeps the system's look.
TEST(DropDownListBoxTest, ABoxWithoutABorderShowsItsFaceFlatInItsOwnColour)
{
    const QColor own(166, 202, 240);
    struct Case { bool border; bool flat; };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        DropDownListBox box(QStringLiteral("ddlb_1"), {1367, 368, 914, 512}, nullptr);
        box.setAllowEdit(false);
        box.setBorder(c.border);
        QPalette palette = box.palette();
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, own);
        box.setPalette(palette);
        box.setAutoFillBackground(true);
        const QImage face = box.grab().toImage();
        // The top left corner, the middle of the top edge and a point low in the middle, all
        // clear of the text (there is none) and of the arrow at the right end.
        const QPoint points[] = {{1, 1}, {face.width() / 2, 0}, {face.width() / 2, face.height() - 3}};
        bool allOwn = true;
        for (const QPoint& point : points)
            allOwn = allOwn && face.pixelColor(point) == own;
        EXPECT_EQ(allOwn, c.flat) << "border " << c.border;
    }
}

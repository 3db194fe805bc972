#include "sales_lists.h"

#include "../def/qt_printers.h"
#include "typing.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/drop_down_child_box.h"
#include "list/views/view_layout.h"
#include "ui/testing/window_test_support.h"
#include "widgets/drop_down_list_box.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

class FormEditing : public SalesLists {
protected:
    QString item(const char* column) const
    {
        const rt::Value value = header->store()->item(1, QString::fromUtf8(column));
        return value.isNull() ? QStringLiteral("NULL") : value.toString();
    }
    template <class W = QWidget>
    W* field(const char* name) const
    {
        return header->presenterWidget()->findChild<W*>(QString::fromUtf8(name));
    }
    QString focused() const
    {
        const QWidget* focus = QApplication::focusWidget();
        // An edit mask or an editable drop-down has its line edit inside.
        while (focus && focus->objectName().isEmpty())
            focus = focus->parentWidget();
        return focus ? focus->objectName() : QString();
    }
    void focusField(const char* column)
    {
        activate();
        header->setFocus();
        ASSERT_EQ(header->setColumn(QString::fromUtf8(column)), 1);
        ASSERT_EQ(focused(), QString::fromUtf8(column));
    }
    // Chooses the entry shown as `text` as the operator does.
    template <class Box>
    void choose(Box* box, const QString& text)
    {
        ASSERT_NE(box, nullptr);
        const int entry = box->findText(text);
        ASSERT_GE(entry, 0) << text.toStdString();
        box->setCurrentIndex(entry);
        emit box->activated(entry);
    }
};

struct TypingCase {
    const char* name;
    long answer;
    const char* stored;
    const char* focus;          // where Tab left the focus
    const char* shown;          // what the field shows afterwards
};

class TypingIntoTheForm : public FormEditing, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingIntoTheForm, ItemchangedDecidesWhatTabLeavesBehind)
{
    ui.dialogs.acknowledgeOkMessages();
    hear(header, QStringLiteral("itemchanged"), GetParam().answer);
    focusField("wb1");
    auto* edit = field<QLineEdit>("wb1");
    edit->selectAll();
    typeText(edit, QStringLiteral("李先生"));
    QTest::keyClick(edit, Qt::Key_Tab);

    EXPECT_EQ(events, QStringList{QStringLiteral("dw_1.itemchanged row=1 object=wb1 data=李先生")});
    EXPECT_EQ(item("wb1"), QString::fromUtf8(GetParam().stored));
    EXPECT_EQ(focused(), QString::fromUtf8(GetParam().focus));
    EXPECT_EQ(header->getColumnName(), QString::fromUtf8(GetParam().focus));
    EXPECT_EQ(edit->text(), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(ReturnCodes, TypingIntoTheForm,
                         ::testing::Values(TypingCase{"Accept", 0, "李先生", "wb2", "李先生"},
                                           TypingCase{"RefuseKeepFocus", 1, "王先生", "wb1", "李先生"},
                                           TypingCase{"RefuseLetGo", 2, "王先生", "wb2", "王先生"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An itemchanged that lets the typed text go (a code chosen in place of the one typed) shows
// the row's value in the field at once, the value it wrote there or the one it kept, whether
// the rule moves the cursor on itself (where the keys typed next replace the text) or Tab does.
struct LetGoCase {
    const char* name;
    const char* written;        // written into the field by the rule, null: none
    bool ruleMovesOn;
    const char* shown;
};

class TypedTextLetGo : public FormEditing, public ::testing::WithParamInterface<LetGoCase> {};

TEST_P(TypedTextLetGo, TheFieldShowsWhatTheRowHolds)
{
    const LetGoCase& c = GetParam();
    window->on(QStringLiteral("dw_1"), QStringLiteral("itemchanged"), [&]() -> long {
        if (header->eventArgs().objectName != u"wb1")
            return 0;
        if (c.written)
            EXPECT_EQ(header->store()->setItem(1, u"wb1", QString::fromUtf8(c.written)), 1);
        if (c.ruleMovesOn)
            EXPECT_EQ(header->setColumn(u"wb3"), 1);
        return 2;
    });
    focusField("wb1");
    auto* edit = field<QLineEdit>("wb1");
    edit->selectAll();
    typeText(edit, QStringLiteral("ZZ"));
    QTest::keyClick(edit, Qt::Key_Tab);

    EXPECT_EQ(item("wb1"), QString::fromUtf8(c.shown));
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
    EXPECT_FALSE(header->hasPendingEdit());
    const char* reached = c.ruleMovesOn ? "wb3" : "wb2";
    ASSERT_EQ(focused(), QString::fromUtf8(reached));
    typeText(QApplication::focusWidget(), QStringLiteral("139"));
    EXPECT_EQ(field<QLineEdit>(reached)->text(), QStringLiteral("139"));
}

INSTANTIATE_TEST_SUITE_P(Form, TypedTextLetGo,
                         ::testing::Values(LetGoCase{"WrittenRuleMovesOn", "张先生", true, "张先生"},
                                           LetGoCase{"KeptRuleMovesOn", nullptr, true, "王先生"},
                                           LetGoCase{"WrittenTabMovesOn", "张先生", false, "张先生"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A field Tab reaches, from the field before, the field after or another control, shows its
// text selected: the keys typed next replace it.
struct ReachedCase {
    const char* name;
    bool fromLines;     // from the lines' last field (else from `from` in the form)
    const char* from;
    Qt::Key key;
    const char* reached;
};

class ReachedByTab : public FormEditing, public ::testing::WithParamInterface<ReachedCase> {};

TEST_P(ReachedByTab, TheKeysTypedReplaceTheFieldsText)
{
    if (GetParam().fromLines) {
        activate();
        lines->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(lines->setRow(lines->store()->rowCount()), 1);
        const std::vector<int>& order = lines->viewLayout()->tabCells();
        ASSERT_EQ(lines->setColumn(lines->viewLayout()->cells()[order.back()].name), 1);
    } else {
        focusField(GetParam().from);
    }
    QTest::keyClick(QApplication::focusWidget(), GetParam().key);
    ASSERT_EQ(focused(), QString::fromUtf8(GetParam().reached));
    typeText(QApplication::focusWidget(), QStringLiteral("139"));
    EXPECT_EQ(field<QLineEdit>(GetParam().reached)->text(), QStringLiteral("139"));
}

INSTANTIATE_TEST_SUITE_P(Form, ReachedByTab,
                         ::testing::Values(ReachedCase{"Tab", false, "wb1", Qt::Key_Tab, "wb2"},
                                           ReachedCase{"Backtab", false, "wb3", Qt::Key_Backtab, "wb2"},
                                           ReachedCase{"TabFromTheLines", true, "", Qt::Key_Tab, "wb1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormEditing, LeavingTheFormForAnotherControlKeepsTheTypingPending)
{
    hear(header, QStringLiteral("itemchanged"));
    focusField("wb2");
    auto* edit = field<QLineEdit>("wb2");
    edit->selectAll();
    typeText(edit, QStringLiteral("0755-1234"));
    lines->setFocus();

    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(header->hasPendingEdit());
    EXPECT_EQ(header->getText(), QStringLiteral("0755-1234"));
    EXPECT_EQ(header->acceptText(), 1);
    EXPECT_EQ(item("wb2"), QStringLiteral("0755-1234"));
    EXPECT_EQ(events.size(), 1);
}

// A refused text the field takes back, by a step that goes on whatever (AcceptText or revert)
// or by being accepted again as it stands once told, leaves the field to be typed into anew:
// the next text typed there is pending, and accepted it is the row's.
TEST_F(FormEditing, AFieldThatTookBackARefusedTextTakesTheNextTextTyped)
{
    ui.dialogs.acknowledgeOkMessages();
    window->on(header->objectName(), QStringLiteral("itemchanged"),
               [this]() -> long { return header->eventArgs().data == u"李先生" ? 1 : 0; });
    for (const bool toldFirst : {false, true}) {
        const QString next = toldFirst ? QStringLiteral("张先生") : QStringLiteral("赵先生");
        focusField("wb1");
        auto* edit = field<QLineEdit>("wb1");
        edit->selectAll();
        typeText(edit, QStringLiteral("李先生"));
        if (toldFirst) {
            rt::testing::typeKey(Qt::Key_Tab);   // told; the text waits in the field
            ASSERT_EQ(focused(), QStringLiteral("wb1"));
            EXPECT_EQ(header->acceptText(), 1);  // accepted again as it stands: taken back
        } else {
            header->acceptTextOrRevert();
        }
        EXPECT_EQ(edit->text(), item("wb1")) << toldFirst;
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        edit->selectAll();
        typeText(edit, next);
        EXPECT_TRUE(header->hasPendingEdit()) << toldFirst;
        EXPECT_EQ(header->acceptText(), 1);
        EXPECT_EQ(item("wb1"), next) << toldFirst;
    }
}

// Retrieving another row puts its values into the fields; the field under the cursor then
// holds no edit, also where the new value is empty and the old one was not (or the reverse).
TEST_F(FormEditing, FieldsLoadedByARetrieveHoldNoEdit)
{
    db.exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, orderno, lx, kpqk) VALUES ('XS002', '2021-03-16 00:00:00', '零售', 2, '收据')"));
    hear(header, QStringLiteral("itemchanged"));
    focusField("wb1");
    for (const char* djhm : {"XS002", "XS001", "XS002"}) {
        ASSERT_EQ(header->instance()->retrieve({rt::Value(QString::fromLatin1(djhm))}), 1);
        EXPECT_FALSE(header->hasPendingEdit()) << djhm;
        EXPECT_EQ(header->acceptText(), 1);
        EXPECT_EQ(item("djhm"), QString::fromLatin1(djhm));
    }
    EXPECT_EQ(item("wb1"), QStringLiteral("NULL"));
    EXPECT_TRUE(events.isEmpty()) << events.join(u'|').toStdString();
    EXPECT_EQ(header->store()->rowStatus(1), rt::list::RowStatus::NotModified);
}

struct ButtonCase {
    const char* button;
};

class FormButtons : public FormEditing, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(FormButtons, AClickRaisesClickedThenButtonclickedWithRowAndName)
{
    activate();
    hear(header, QStringLiteral("clicked"));
    hear(header, QStringLiteral("buttonclicked"));
    auto* button = field<QAbstractButton>(GetParam().button);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    const QString name = QString::fromUtf8(GetParam().button);
    EXPECT_EQ(events, QStringList({QStringLiteral("dw_1.clicked row=1 object=") + name,
                                   QStringLiteral("dw_1.buttonclicked row=1 object=") + name}));
}

// The form's buttons take no focus: a press on one leaves the cursor in the field that had
// it, so the keys typed after the button's work (a picker left without a choice) go there.
TEST_P(FormButtons, APressLeavesTheCursorInTheCurrentField)
{
    focusField("wb1");
    auto* edit = field<QLineEdit>("wb1");
    edit->setText(QStringLiteral("李"));
    auto* button = field<QAbstractButton>(GetParam().button);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(focused(), QStringLiteral("wb1"));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    EXPECT_EQ(edit->text(), QStringLiteral("李7"));
}

INSTANTIATE_TEST_SUITE_P(SalesHeader, FormButtons,
                         ::testing::Values(ButtonCase{"b_dh"},      // a text button "查单据"
                                           ButtonCase{"b_1"}),      // a picture button "garrow.gif"
                         [](const auto& info) { return std::string(info.param.button); });

// A press beside the fields (on a text of the form) brings the cursor from another control into
// the form's current field as the program puts it there: its text selected, so that the keys
// typed next replace it (the second press of a double-click that opened the window over it).
TEST_F(FormEditing, APressOnATextFromAnotherControlSelectsTheCurrentField)
{
    activate();
    lines->setFocus();
    ASSERT_EQ(header->setColumn(u"wb1"), 1);
    auto* edit = field<QLineEdit>("wb1");
    ASSERT_NE(edit, nullptr);
    ASSERT_FALSE(edit->text().isEmpty());
    QTest::mouseClick(field("t_3"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(focused(), QStringLiteral("wb1"));
    EXPECT_EQ(edit->selectedText(), edit->text());
}

TEST_F(FormEditing, PressesOnTextsAndFieldsReportThemByName)
{
    activate();
    hear(header, QStringLiteral("clicked"));
    hear(header, QStringLiteral("doubleclicked"));
    QTest::mouseClick(field("t_3"), Qt::LeftButton);
    QTest::mouseClick(field("wb3"), Qt::LeftButton);
    QTest::mouseDClick(field("wb3"), Qt::LeftButton);
    QApplication::processEvents();   // the double-click is told once it has been delivered
    EXPECT_EQ(events, QStringList({QStringLiteral("dw_1.clicked row=1 object=t_3"),
                                   QStringLiteral("dw_1.clicked row=1 object=wb3"),
                                   QStringLiteral("dw_1.doubleclicked row=1 object=wb3")}));
    EXPECT_EQ(header->getColumnName(), QStringLiteral("wb3"));
    EXPECT_EQ(field<QLabel>("t_3")->text(), QStringLiteral("联系单位:"));
}

// A field given a colour of its own shows it behind its text, one-line edit and date alike,
// whatever the form's edit style draws.
TEST_F(FormEditing, AFieldShowsTheColourOfItsOwn)
{
    ASSERT_EQ(header->instance()->modify(QStringLiteral("wb3.background.color='15793151' rq.background.color='15793151'")),
              QString());
    activate();
    QApplication::processEvents();
    for (QWidget* shown : std::initializer_list<QWidget*>{field<QLineEdit>("wb3"), field<QAbstractSpinBox>("rq")}) {
        ASSERT_NE(shown, nullptr);
        const QImage picture = shown->grab().toImage();
        EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() - 3), QColor(255, 251, 240)) << shown->objectName().toStdString();
    }
}

TEST_F(FormEditing, ADateMaskRoundTripsThroughTheStore)
{
    focusField("rq");
    auto* mask = field<QAbstractSpinBox>("rq");
    EXPECT_EQ(mask->text(), QStringLiteral("2021-03-15"));
    mask->selectAll();
    typeText(mask, QStringLiteral("20210506"));
    QTest::keyClick(mask, Qt::Key_Tab);

    EXPECT_EQ(item("rq"), QStringLiteral("2021-05-06 00:00:00"));
    EXPECT_EQ(mask->text(), QStringLiteral("2021-05-06"));
    // rq is the last field the keyboard reaches (ckdm after it is hidden): Tab goes on to the
    // window's next control, the lines.
    EXPECT_TRUE(lines->isAncestorOf(QApplication::focusWidget()));
}

// An impossible day typed into the date field and left by a click into another field is
// refused by the list under the field's label, and waits in the field to be mended.
TEST_F(FormEditing, AnImpossibleDateLeftByAClickIsToldAndWaitsInItsField)
{
    ui.dialogs.acknowledgeOkMessages();
    const QString before = item("rq");
    focusField("rq");
    auto* mask = field<QAbstractSpinBox>("rq");
    mask->selectAll();
    typeText(mask, QStringLiteral("20260230"));
    auto* other = field<QLineEdit>("wb1");
    QTest::mouseClick(other, Qt::LeftButton, {}, other->rect().center());

    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("“2026-02-30”不是“日期”的有效值。")});
    EXPECT_EQ(focused(), QStringLiteral("rq"));
    EXPECT_EQ(mask->text(), QStringLiteral("2026-02-30"));
    EXPECT_EQ(item("rq"), before);
}

// What the operator pastes is taken as the field can hold it: a text longer than the char
// column is cut to its width, and the operator told so once; a NUL character is left out.
TEST_F(FormEditing, APasteIsTakenAsTheFieldCanHoldIt)
{
    const QString tooLong(300, QChar(u'备'));
    const struct {
        const char* column;
        QString pasted;
        QString stored;
        QStringList told;
    } cases[] = {
        {"bz", tooLong, QString(127, QChar(u'备')),
         {QStringLiteral("输入的文字超出了该栏能存的254个字节（127个汉字），超出的部分已截去。")}},
        {"wb1", QStringLiteral("12") + QChar(u'\0') + QStringLiteral(" 34"), QStringLiteral("12 34"), {}},
        {"wb1", QStringLiteral("张三"), QStringLiteral("张三"), {}},
    };
    ui.dialogs.acknowledgeOkMessages();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted.left(10).toStdString());
        const qsizetype toldBefore = ui.dialogs.messageTexts().size();
        focusField(c.column);
        auto* edit = field<QLineEdit>(c.column);
        edit->selectAll();
        QGuiApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(ui.dialogs.messageTexts().mid(toldBefore), c.told);
        ASSERT_EQ(header->acceptText(), 1);
        EXPECT_EQ(item(c.column), c.stored);
    }
}

TEST_F(FormEditing, ACodeTableDropDownStoresTheEntryChosen)
{
    hear(header, QStringLiteral("itemchanged"));
    focusField("qk");
    choose(field<rt::widgets::DropDownListBox>("qk"), QStringLiteral("应收款"));
    EXPECT_EQ(events, QStringList{QStringLiteral("dw_1.itemchanged row=1 object=qk data=应收款")});
    EXPECT_EQ(item("qk"), QStringLiteral("应收款"));
}

TEST_F(FormEditing, ADropDownChildShowsOneColumnAndStoresAnother)
{
    EXPECT_EQ(header->store()->setItem(1, u"orderno", rt::Value("零售")), 1);
    focusField("orderno");
    auto* box = field<DropDownChildBox>("orderno");
    ASSERT_NE(box, nullptr);
    choose(box, QStringLiteral("华强电子"));

    EXPECT_EQ(item("orderno"), QStringLiteral("K001"));
    EXPECT_EQ(box->shownText(), QStringLiteral("华强电子"));
    EXPECT_EQ(header->getText(), QStringLiteral("K001"));
}

// Without its horizontal scroll bar a form too wide for the control shows its left part and
// no bar.
TEST_F(FormEditing, WithoutTheHorizontalScrollBarAWideFormShowsNoBar)
{
    activate();
    header->resize(200, header->height());
    const auto sidewaysBar = [this] {
        return qobject_cast<QScrollArea*>(header->presenterWidget())->horizontalScrollBar();
    };
    QApplication::processEvents();
    EXPECT_TRUE(sidewaysBar()->isVisible());
    header->setHorizontalScrollBar(false);
    QApplication::processEvents();
    EXPECT_FALSE(sidewaysBar()->isVisible());
    EXPECT_EQ(sidewaysBar()->value(), 0);
}

// The arrows of both scroll bars of a form larger than its control scroll it, pressed as the
// operator presses them: the presses are the bars', not presses beside the rows.
TEST_F(FormEditing, TheArrowsOfBothScrollBarsScrollTheForm)
{
    hear(header, QStringLiteral("clicked"));
    activate();
    header->resize(200, 60);
    QApplication::processEvents();
    auto* area = qobject_cast<QScrollArea*>(header->presenterWidget());
    ASSERT_NE(area, nullptr);
    struct Bar {
        QScrollBar* bar;
        QPoint lastArrow;
    };
    QScrollBar* sideways = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    for (const Bar& shown : {Bar{sideways, QPoint(sideways->width() - 3, sideways->height() / 2)},
                             Bar{down, QPoint(down->width() / 2, down->height() - 3)}}) {
        SCOPED_TRACE(shown.bar == sideways ? "horizontal" : "vertical");
        ASSERT_TRUE(shown.bar->isVisible());
        ASSERT_GT(shown.bar->maximum(), 0);
        const QPoint before = area->widget()->pos();
        QTest::mouseClick(shown.bar, Qt::LeftButton, {}, shown.lastArrow);
        EXPECT_GT(shown.bar->value(), 0);
        EXPECT_NE(area->widget()->pos(), before);
    }
    EXPECT_TRUE(events.isEmpty()) << events.join(u'\n').toStdString();
}

} // namespace
} // namespace rt::list::test

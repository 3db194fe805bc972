// What the operator types at the counter into a new quotation, key by key: a number another
// document has, a code no product has, and a quantity in an input method's full-width digits.
#include "quotation_fixture.h"

#include "tests/runtime/list/views/typing.h"

#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

namespace {

using test::number;
using test::QuotationFixture;

class QuotationTyping : public QuotationFixture {
protected:
    // The remark's box on the header form, in the form's pixels; a null box where the form has none.
    static QRect remarkBox(QWidget& form)
    {
        const QWidget* remark = form.findChild<QWidget*>(QStringLiteral("wb10"));
        return remark ? QRect(remark->mapTo(&form, QPoint(0, 0)), remark->size()) : QRect();
    }

    // Puts the cursor into (row, column) of `list`, its text selected as Tab selects it, and
    // types `text` key by key, then Tab.
    static void typeKeys(rt::list::ListControl& list, int row, const char16_t* column, const QString& text)
    {
        list.setFocus();
        ASSERT_EQ(list.setRow(row), 1);
        ASSERT_EQ(list.setColumn(QStringView(column)), 1);
        QCoreApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus == list.gridView()) {
            // A line 增行 added shows no editor in its cell yet: the operator steps out and back.
            QTest::keyClick(focus, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCoreApplication::processEvents();
            focus = QApplication::focusWidget();
        }
        ASSERT_TRUE(focus && focus != list.gridView() && list.isAncestorOf(focus));
        ASSERT_EQ(list.getColumnName(), QStringView(column));
        auto* line = qobject_cast<QLineEdit*>(focus);
        if (!line)
            line = focus->findChild<QLineEdit*>();
        if (line)
            line->selectAll();
        typeOver(text);
    }

    // Types `text` into the editor that has the focus, over what it holds selected, then Tab.
    static void typeOver(const QString& text)
    {
        rt::list::test::typeText(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // Selects what the editor with the focus holds, so that the next keys replace it.
    static void selectAllInFocus()
    {
        QWidget* focus = QApplication::focusWidget();
        auto* line = qobject_cast<QLineEdit*>(focus);
        if (!line && focus)
            line = focus->findChild<QLineEdit*>();
        if (line)
            line->selectAll();
    }

    // What the editor with the focus holds selected.
    static QString selectedText()
    {
        QWidget* focus = QApplication::focusWidget();
        auto* line = qobject_cast<QLineEdit*>(focus);
        if (!line && focus)
            line = focus->findChild<QLineEdit*>();
        return line ? line->selectedText() : QString();
    }
};

// A number another document holds is taken as typed, without a word, and marks the quotation
// and its receipt; only the save, which cannot store it, tells it is taken.
TEST_F(QuotationTyping, ATakenNumberIsTakenAsTypedAndLeftToTheSave)
{
    storeQuotation(QStringLiteral("BJ20140410001"), "2014-04-10 00:00:00");
    auto& w = openQuotation();
    said();

    typeKeys(*w.dw_1, 1, u"djhm", QStringLiteral("BJ20140410001"));
    EXPECT_EQ(said(), "");
    EXPECT_EQ(number(w), "BJ20140410001");
    EXPECT_NE(w.dw_1->getColumnName(), "djhm");
    EXPECT_TRUE(w.if_changed && w.if_xjchanged);

    typeInto(*w.dw_1, 1, u"orderno", QStringLiteral("华强电讯"));
    press(w, "cb_3");
    EXPECT_EQ(said(), "该单据号码已存在!请检查!");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) || '/' || min(orderno) FROM ywdj WHERE lx = 20")), "1/K1");
    EXPECT_TRUE(w.if_changed);

    // Typed over with a free number, it saves.
    typeKeys(*w.dw_1, 1, u"djhm", QStringLiteral("BJ20140411009"));
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj WHERE djhm = 'BJ20140411009'")), "1");
}

TEST_F(QuotationTyping, ARefusedCodeIsSelectedSoThatTheNextCodeReplacesIt)
{
    auto& w = openQuotation();
    press(w, "cb_5");
    said();

    typeKeys(*w.dw_2, 1, u"spdm", QStringLiteral("ZZZ999"));
    EXPECT_EQ(said(), "“ZZZ999”不是“商品代码”的有效值。");
    EXPECT_EQ(w.dw_2->getColumnName(), "spdm");

    typeOver(QStringLiteral("R9"));
    EXPECT_EQ(said(), "");
    EXPECT_EQ(lineCell(w, 1, u"spdm"), "R9");
}

// The remark is typed wherever in its box the operator clicks: the save stamp laid over its
// middle takes none of those clicks.
TEST_F(QuotationTyping, AClickAnywhereInTheRemarkTypesIntoIt)
{
    auto& w = openQuotation();
    activate(w);
    QWidget* form = w.dw_1->presenterWidget();
    const QRect box = remarkBox(*form);
    ASSERT_FALSE(box.isNull());
    const struct {
        const char* where;
        QPoint at;
        const char* typed;
    } clicks[] = {{"its left end", QPoint(box.left() + 4, box.center().y()), "急件"},
                  {"its middle", box.center(), "含税"},
                  {"its right end", QPoint(box.right() - 4, box.center().y()), "送货"}};
    for (const auto& click : clicks) {
        QWidget* target = form->childAt(click.at);
        ASSERT_NE(target, nullptr) << click.where;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form, click.at));
        QCoreApplication::processEvents();
        EXPECT_EQ(w.dw_1->getColumnName(), "wb10") << click.where;
        selectAllInFocus();
        typeOver(QString::fromUtf8(click.typed));
        EXPECT_EQ(header(w, u"wb10"), QString::fromUtf8(click.typed)) << click.where;
    }
}

// After a save the stamp stands over the middle of the remark, both texts shown where they
// meet; the remark typed there is stored whole.
TEST_F(QuotationTyping, TheStampOverprintsTheRemarkThatIsStoredWhole)
{
    auto& w = openQuotation();
    activate(w);
    QWidget* form = w.dw_1->presenterWidget();
    QWidget* remark = form->findChild<QWidget*>(QStringLiteral("wb10"));
    ASSERT_NE(remark, nullptr);
    const QRect box = remarkBox(*form);
    QWidget* target = form->childAt(box.center());
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form, box.center()));
    QCoreApplication::processEvents();
    ASSERT_EQ(w.dw_1->getColumnName(), "wb10");
    const QString typed = QStringLiteral("含税价送货上门保修一年另赠耳机一副请月底回复");
    selectAllInFocus();
    typeOver(typed);
    saveQuotation(w, {"R9"});
    QCoreApplication::processEvents();
    EXPECT_EQ(text(QStringLiteral("SELECT wb10 FROM ywdj")), typed);

    QWidget* stamp = form->findChild<QWidget*>(QStringLiteral("wb9"));
    ASSERT_NE(stamp, nullptr);
    const QRect stampBox(stamp->mapTo(form, QPoint(0, 0)), stamp->size());
    EXPECT_TRUE(stamp->isVisible());
    EXPECT_GT(stampBox.left(), box.left());
    EXPECT_LT(stampBox.right(), box.right());
    EXPECT_TRUE(box.intersects(stampBox));
    QWidget* pressed = form->childAt(stampBox.center());
    EXPECT_TRUE(pressed == remark || remark->isAncestorOf(pressed));   // a press there edits the remark
    const QImage shown = form->grab(stampBox).toImage();
    const QImage remarkAlone = remark->grab(QRect(remark->mapFrom(form, stampBox.topLeft()), stampBox.size())).toImage();
    EXPECT_NE(shown, remarkAlone);   // the stamp's text is drawn over the remark's
    EXPECT_EQ(header(w, u"wb10"), typed);
}

TEST_F(QuotationTyping, FullWidthDigitsAreTheQuantityTheyStandFor)
{
    auto& w = openQuotation();
    typeQuotationLine(w, "R9", "1");
    said();

    // Key by key, as an input method hands each character over.
    typeKeys(*w.dw_2, 1, u"sl", QStringLiteral("１２"));
    EXPECT_EQ(said(), "");
    EXPECT_EQ(lineCell(w, 1, u"sl"), "12.000");

    // Committed at once, with the full-width point.
    w.dw_2->setFocus();
    ASSERT_EQ(w.dw_2->setColumn(u"sl"), 1);
    QCoreApplication::processEvents();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("２．５"));
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(lineCell(w, 1, u"sl"), "2.500");
}

} // namespace

#include "widgets/edit_mask.h"
#include "widgets/edit_mask_format.h"
#include "widgets/static_text.h"

#include "ui/testing/dialog_answerer.h"
#include "value/manual_clock.h"

#include "active_window.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using rt::widgets::EditMask;
using rt::widgets::EditMaskFormat;

TEST(EditMaskFormatTest, MasksAreReadByKind)
{
    const struct {
        const char* mask;
        EditMaskFormat::Kind kind;
        const char* emptyText;
        const char* inputMask;
    } cases[] = {
        {"yyyy-mm-dd", EditMaskFormat::Kind::Date, "0000-00-00", "9999-99-99;0"},
        {"yyyy.mm.dd", EditMaskFormat::Kind::Date, "0000.00.00", "9999.99.99;0"},
        {"yyyy年mm月", EditMaskFormat::Kind::Date, "0000年00月", "9999年99月;0"},
        {"yyyy", EditMaskFormat::Kind::Date, "0000", "9999;0"},
        {"yymmdd", EditMaskFormat::Kind::Date, "000000", "999999;0"},
        {"yyyy-mm-dd hh:mm", EditMaskFormat::Kind::DateTime, "0000-00-00 00:00", "9999-99-99 99:99;0"},
        {"###", EditMaskFormat::Kind::Number, "", ""},
        {"###,###.00", EditMaskFormat::Kind::Number, "", ""},
        {"xxxx年xx月", EditMaskFormat::Kind::Text, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        const auto format = EditMaskFormat::parse(QString::fromUtf8(c.mask));
        EXPECT_EQ(format.kind(), c.kind);
        EXPECT_EQ(format.emptyText(), QString::fromUtf8(c.emptyText));
        if (format.holdsDate()) {
            EXPECT_EQ(format.inputMask(), QString::fromUtf8(c.inputMask));
        }
    }
}

TEST(EditMaskFormatTest, DateTextsReadAsTheirDates)
{
    const struct {
        const char* mask;
        const char* shown;
        QDateTime value;    // invalid: no date
    } cases[] = {
        {"yyyy-mm-dd", "2024-02-29", {QDate(2024, 2, 29), QTime(0, 0)}},
        {"yyyy-mm-dd", "2023-02-29", {}},
        {"yyyy-mm-dd", "0000-00-00", {}},
        {"yyyy-mm-dd", "2024-00-10", {}},
        {"yyyy年mm月", "2024年03月", {QDate(2024, 3, 1), QTime(0, 0)}},
        {"yyyy", "1999", {QDate(1999, 1, 1), QTime(0, 0)}},
        {"yymmdd", "490101", {QDate(2049, 1, 1), QTime(0, 0)}},
        {"yymmdd", "500101", {QDate(1950, 1, 1), QTime(0, 0)}},
        {"yyyy-mm-dd hh:mm", "2024-05-06 23:59", {QDate(2024, 5, 6), QTime(23, 59)}},
        {"yyyy-mm-dd hh:mm", "2024-05-06 24:00", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.shown);
        const auto format = EditMaskFormat::parse(QString::fromUtf8(c.mask));
        const auto value = format.readDateTime(QString::fromUtf8(c.shown));
        EXPECT_EQ(value.has_value(), c.value.isValid());
        if (value) {
            EXPECT_EQ(*value, c.value);
        }
    }
}

TEST(EditMaskFormatTest, NumberMasksLimitDigitsAndFormatDecimals)
{
    const auto amount = EditMaskFormat::parse(QStringLiteral("###,###.00"));
    EXPECT_TRUE(amount.acceptsTyped(u"123,456.78"));
    EXPECT_FALSE(amount.acceptsTyped(u"1234567"));
    EXPECT_FALSE(amount.acceptsTyped(u"1.234"));
    EXPECT_EQ(amount.formatNumber(*rt::Decimal::parse("1234.5")), QStringLiteral("1,234.50"));
    EXPECT_EQ(amount.formatNumber(*rt::Decimal::parse("123456")), QStringLiteral("123,456.00"));

    const auto quantity = EditMaskFormat::parse(QStringLiteral("#.###"));
    EXPECT_EQ(quantity.formatNumber(*rt::Decimal::parse("2.5")), QStringLiteral("2.5"));

    const auto code = EditMaskFormat::parse(QStringLiteral("###"));
    EXPECT_FALSE(code.acceptsTyped(u"12a"));
    EXPECT_FALSE(code.acceptsTyped(u"1.5"));
    EXPECT_FALSE(code.readNumber(u"").has_value());
}

// A number mask takes one leading minus sign, while typing and in what it reads and shows;
// the sign alone is a number still being typed, which reads as none.
TEST(EditMaskFormatTest, NumberMasksTakeALeadingMinusSign)
{
    const struct {
        const char* mask;
        const char16_t* typed;
        bool accepted;
        const char* read;     // nullptr: reads as no number
        const char* shown;    // the read number as the mask shows it
    } cases[] = {
        {"###,###.00", u"-5", true, "-5", "-5.00"},
        {"###,###.00", u"-1,234.5", true, "-1234.5", "-1,234.50"},
        {"###,###.###", u"-1", true, "-1", "-1"},
        {"###,###.###", u"-0.25", true, "-0.25", "-0.25"},
        {"###,###.00", u"-.5", true, "-0.5", "-0.50"},   // the sign before the point, no digit between
        {"###", u"-2", true, "-2", "-2"},
        {"###", u"-", true, nullptr, nullptr},
        {"###", u"-1234", false, nullptr, nullptr},
        {"###", u"--2", false, nullptr, nullptr},
        {"###", u"2-", false, nullptr, nullptr},
        {"###", u"1-2", false, nullptr, nullptr},
        {"###,###.00", u"-.-5", false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(std::string(c.mask) + " " + typed.toStdString());
        const auto format = EditMaskFormat::parse(QString::fromUtf8(c.mask));
        EXPECT_EQ(format.acceptsTyped(typed), c.accepted);
        const auto read = format.readNumber(typed);
        ASSERT_EQ(read.has_value(), c.read != nullptr);
        if (read) {
            EXPECT_EQ(read->toTrimmedString(), c.read);
            EXPECT_EQ(format.formatNumber(*read), QString::fromUtf8(c.shown));
        }
    }
}

// Over a text value a mask is positions and keeps what is typed; a date mask stays a date.
TEST(EditMaskFormatTest, OverATextValueTheMaskKeepsTheTypedText)
{
    struct Case {
        const char* mask;
        const char* typed;
        const char* kept;   // nullptr: refused
    } cases[] = {
        {"###", "007", "007"},
        {"###", "", ""},
        {"###", "0071", nullptr},
        {"###", "0a", nullptr},
        {"###", "-12", nullptr},   // a code takes no sign, as a number does
        {"####", "0001", "0001"},
        {"!!", "ab", "AB"},
        {"^^", "AB", "ab"},
        {"aa", "a1", "a1"},
        {"aa", "a-", nullptr},
        {"XX", "中-", "中-"},
        {"##-#", "12-3", "12-3"},
        {"##-#", "1234", nullptr},
    };
    for (const Case& c : cases) {
        const auto format = EditMaskFormat::parseForText(QString::fromUtf8(c.mask));
        EXPECT_EQ(format.kind(), EditMaskFormat::Kind::Text) << c.mask;
        QString typed = QString::fromUtf8(c.typed);
        const bool accepted = format.acceptsText(typed);
        EXPECT_EQ(accepted, c.kept != nullptr) << c.mask << " " << c.typed;
        if (c.kept)
            EXPECT_EQ(typed, QString::fromUtf8(c.kept)) << c.mask << " " << c.typed;
    }
    EXPECT_EQ(EditMaskFormat::parseForText(QStringLiteral("yyyy-mm-dd")).kind(), EditMaskFormat::Kind::Date);
}

class EditMaskTest : public ::testing::Test {
protected:
    EditMask& dateEdit()
    {
        if (!m_date) {
            m_date = new EditMask(QStringLiteral("em_1"), QStringLiteral("yyyy-mm-dd"),
                                  {389, 100, 603, 80}, &m_window);
            m_date->setClock(m_clock);
        }
        return *m_date;
    }

    // Types into the edit from its start, as the operator does, and commits with Enter.
    static void type(EditMask& edit, const QString& keys)
    {
        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_Home);
        QTest::keyClicks(&edit, keys);
        QTest::keyClick(&edit, Qt::Key_Return);
    }

    static void putCursorAt(EditMask& edit, int position)
    {
        edit.findChild<QLineEdit*>()->setCursorPosition(position);
    }

    rt::testing::DialogAnswerer m_dialogs;
    QWidget m_window;
    EditMask* m_date = nullptr;
    rt::ManualClock m_clock{QDateTime(QDate(2024, 6, 15), QTime(9, 0))};
};

TEST_F(EditMaskTest, ACodeTypedUnderADigitsMaskOverTextKeepsItsLeadingZeros)
{
    EditMask code(QStringLiteral("em_2"), EditMaskFormat::parseForText(QStringLiteral("###")), {389, 200, 603, 80},
                  &m_window);
    ASSERT_TRUE(showActive(m_window));
    QSignalSpy modified(&code, &EditMask::modified);
    type(code, QStringLiteral("0a07"));
    EXPECT_EQ(code.text(), QStringLiteral("007"));
    EXPECT_EQ(modified.count(), 1);
    type(code, QStringLiteral("9"));   // the edit is full: nothing more goes in
    EXPECT_EQ(code.text(), QStringLiteral("007"));
}

// An input method in its full-width mode hands over "１２" for 12: a number mask takes those
// digits, the point and the minus sign as what they stand for, and no other character.
TEST_F(EditMaskTest, ANumberMaskTakesFullWidthDigitsAsTheDigitsTheyAre)
{
    const struct {
        const char* keys;
        const char* number;   // as the edit reads it after Enter
    } cases[] = {{"１２", "12"}, {"３．５", "3.5"}, {"1２.5", "12.5"}, {"－３", "-3"}, {"４ａ２Ａ", "42"}, {"７，８", "78"}};
    EditMask quantity(QStringLiteral("em_3"), QStringLiteral("#######.###"), {389, 300, 603, 80}, &m_window);
    ASSERT_TRUE(showActive(m_window));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        quantity.setFocus();
        quantity.findChild<QLineEdit*>()->selectAll();
        for (const QChar character : QString::fromUtf8(c.keys))
            QTest::sendKeyEvent(QTest::Click, &quantity, Qt::Key_unknown, QString(character), Qt::NoModifier);
        QTest::keyClick(&quantity, Qt::Key_Return);
        ASSERT_TRUE(quantity.number().has_value());
        EXPECT_EQ(quantity.number()->toTrimmedString(), c.number);
    }
}

TEST_F(EditMaskTest, EmptyDateShowsZerosAndReadsAsNull)
{
    EXPECT_EQ(dateEdit().text(), QStringLiteral("0000-00-00"));
    EXPECT_TRUE(dateEdit().date().isNull());

    ASSERT_TRUE(dateEdit().setDate(QDate(2024, 1, 5)));
    ASSERT_TRUE(dateEdit().setText(QString()));
    EXPECT_EQ(dateEdit().text(), QStringLiteral("0000-00-00"));
    EXPECT_TRUE(dateEdit().date().isNull());

    ASSERT_TRUE(dateEdit().setDate(QDate(2024, 1, 5)));
    ASSERT_TRUE(dateEdit().setDate(QDate()));
    EXPECT_TRUE(dateEdit().date().isNull());
}

TEST_F(EditMaskTest, AKeyTheDateMaskCannotHoldLeavesTheSelectedDate)
{
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"n", "2026-12-30"},     // a letter over the whole date
        {"中", "2026-12-30"},    // Chinese text from an input method's commit
        {"+", "2026-12-30"},
        {"2", "2000-00-00"},     // a digit still starts the date anew
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ASSERT_TRUE(dateEdit().setDate(QDate(2026, 12, 30)));
        dateEdit().setFocus();
        dateEdit().findChild<QLineEdit*>()->selectAll();
        // A key event with its text, as the keyboard or an input method's commit sends it.
        const QString keys = QString::fromUtf8(c.keys);
        const auto key = keys[0].isDigit() ? Qt::Key(Qt::Key_0 + keys[0].digitValue()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &dateEdit(), key, keys, Qt::NoModifier);
        EXPECT_EQ(dateEdit().text(), QString::fromUtf8(c.shown));
    }
}

TEST_F(EditMaskTest, DateRoundTripsAsTextAndAsDate)
{
    ASSERT_TRUE(dateEdit().setDate(QDate(2024, 2, 29)));
    EXPECT_EQ(dateEdit().text(), QStringLiteral("2024-02-29"));

    ASSERT_TRUE(dateEdit().setText(QStringLiteral("2013-06-30")));
    EXPECT_EQ(dateEdit().date(), QDate(2013, 6, 30));
    // A date written the way scripts write dates elsewhere is taken too.
    ASSERT_TRUE(dateEdit().setText(QStringLiteral("2014-4-1")));
    EXPECT_EQ(dateEdit().text(), QStringLiteral("2014-04-01"));

    EXPECT_FALSE(dateEdit().setText(QStringLiteral("2014-02-30")));
    EXPECT_FALSE(dateEdit().setText(QStringLiteral("abc")));
    EXPECT_EQ(dateEdit().text(), QStringLiteral("2014-04-01"));
}

TEST_F(EditMaskTest, MonthMaskShowsYearAndMonthOnly)
{
    EditMask month(QStringLiteral("em_1"), QStringLiteral("yyyy年mm月"), {59, 288, 407, 92}, &m_window);
    ASSERT_TRUE(month.setDate(QDate(2024, 3, 15)));
    EXPECT_EQ(month.text(), QStringLiteral("2024年03月"));
    EXPECT_EQ(month.date(), QDate(2024, 3, 1));
}

TEST_F(EditMaskTest, SpinRangeRefusesDatesOutsideIt)
{
    ASSERT_TRUE(dateEdit().setSpinRange(QStringLiteral("1992.01.01~2200.01.01")));
    ASSERT_TRUE(dateEdit().setDate(QDate(2000, 1, 1)));

    EXPECT_FALSE(dateEdit().setDate(QDate(1991, 12, 31)));
    EXPECT_FALSE(dateEdit().setText(QStringLiteral("2200-01-02")));
    EXPECT_EQ(dateEdit().date(), QDate(2000, 1, 1));
    EXPECT_TRUE(dateEdit().setDate(QDate(1992, 1, 1)));
    EXPECT_TRUE(dateEdit().setDate(QDate(2200, 1, 1)));
    EXPECT_TRUE(dateEdit().setDate(QDate()));   // empty is always allowed

    EXPECT_FALSE(dateEdit().setSpinRange(QStringLiteral("1~500")));
    EXPECT_FALSE(dateEdit().setSpinRange(QStringLiteral("2200.01.01~1992.01.01")));
}

TEST_F(EditMaskTest, TypedDateIsCheckedWhenCommitted)
{
    ASSERT_TRUE(dateEdit().setSpinRange(QStringLiteral("1992.01.01~2200.01.01")));
    ASSERT_TRUE(dateEdit().setDate(QDate(2024, 1, 5)));
    ASSERT_TRUE(showActive(m_window));
    QSignalSpy modified(&dateEdit(), &EditMask::modified);
    m_dialogs.acknowledgeOkMessages();

    type(dateEdit(), QStringLiteral("20241301"));
    EXPECT_EQ(dateEdit().text(), QStringLiteral("2024-01-05"));
    type(dateEdit(), QStringLiteral("19800101"));
    EXPECT_EQ(dateEdit().text(), QStringLiteral("2024-01-05"));
    EXPECT_EQ(modified.count(), 0);

    type(dateEdit(), QStringLiteral("20240506"));
    EXPECT_EQ(dateEdit().date(), QDate(2024, 5, 6));
    EXPECT_EQ(modified.count(), 1);
    // Each refusal was told, as the lists tell a value a cell does not take.
    EXPECT_EQ(m_dialogs.messageTexts(), (QStringList{QStringLiteral("“2024-13-01”不是有效值。"),
                                                     QStringLiteral("“1980-01-01”不是有效值。")}));
    EXPECT_EQ(m_dialogs.messages().front().title, QStringLiteral("输入错误"));
}

// An impossible day is told, by the text labelling the edit, whether Enter commits it or a
// click into the next edit; the date before it stays.
TEST_F(EditMaskTest, AnImpossibleDateIsToldByTheEditsLabel)
{
    rt::widgets::StaticText label(QStringLiteral("st_1"), QStringLiteral("开始日期："), {50, 100, 300, 80}, &m_window);
    EditMask next(QStringLiteral("em_2"), QStringLiteral("yyyy-mm-dd"), {389, 200, 603, 80}, &m_window);
    ASSERT_TRUE(dateEdit().setDate(QDate(2026, 2, 1)));
    ASSERT_TRUE(showActive(m_window));
    m_dialogs.acknowledgeOkMessages();
    for (const bool byClick : {false, true}) {
        SCOPED_TRACE(byClick ? "a click" : "Enter");
        dateEdit().setFocus();
        QTest::keyClick(&dateEdit(), Qt::Key_Home);
        QTest::keyClicks(&dateEdit(), QStringLiteral("20260230"));
        if (byClick)
            QTest::mouseClick(next.findChild<QLineEdit*>(), Qt::LeftButton);
        else
            QTest::keyClick(&dateEdit(), Qt::Key_Return);
        EXPECT_EQ(m_dialogs.messageTexts().back(), QStringLiteral("“2026-02-30”不是“开始日期”的有效值。"));
        EXPECT_EQ(dateEdit().date(), QDate(2026, 2, 1));
    }
    EXPECT_EQ(m_dialogs.messageTexts().size(), 2);
}

TEST_F(EditMaskTest, DateSpinStepsTheFieldUnderTheCursorWithinTheRange)
{
    dateEdit().setSpin(true);
    ASSERT_TRUE(dateEdit().setSpinRange(QStringLiteral("1992.01.01~2200.01.01")));
    QSignalSpy modified(&dateEdit(), &EditMask::modified);

    dateEdit().stepBy(1);   // from empty: today of the clock
    EXPECT_EQ(dateEdit().date(), QDate(2024, 6, 15));

    putCursorAt(dateEdit(), 9);   // in the day
    dateEdit().stepBy(-15);
    EXPECT_EQ(dateEdit().date(), QDate(2024, 5, 31));
    putCursorAt(dateEdit(), 6);   // in the month
    QTest::keyClick(&dateEdit(), Qt::Key_Up);
    EXPECT_EQ(dateEdit().date(), QDate(2024, 6, 30));
    putCursorAt(dateEdit(), 2);   // in the year
    dateEdit().stepBy(500);
    EXPECT_EQ(dateEdit().date(), QDate(2200, 1, 1));
    EXPECT_EQ(modified.count(), 4);
}

TEST_F(EditMaskTest, NumberSpinStaysWithinItsRange)
{
    EditMask copies(QStringLiteral("em_1"), QStringLiteral("###"), {827, 388, 430, 96}, &m_window);
    copies.setSpin(true);
    ASSERT_TRUE(copies.setSpinRange(QStringLiteral("1~500")));
    EXPECT_EQ(copies.text(), QString());

    copies.stepBy(1);
    EXPECT_EQ(copies.text(), QStringLiteral("1"));
    copies.stepBy(-1);
    EXPECT_EQ(copies.text(), QStringLiteral("1"));
    ASSERT_TRUE(copies.setText(QStringLiteral("499")));
    copies.stepBy(5);
    EXPECT_EQ(copies.text(), QStringLiteral("500"));
    EXPECT_FALSE(copies.setText(QStringLiteral("501")));
    EXPECT_FALSE(copies.setText(QStringLiteral("0")));
    EXPECT_EQ(*copies.number(), rt::Decimal(500));
}

TEST_F(EditMaskTest, ARangeThatOnlyBoundsTheStepsLeavesEntriesToTheWindow)
{
    EditMask rows(QStringLiteral("em_2"), QStringLiteral("##"), {1216, 248, 247, 84}, &m_window);
    rows.setSpin(true);
    ASSERT_TRUE(rows.setSpinRange(QStringLiteral("1~70")));
    rows.setRangeLimitsEntry(false);
    EXPECT_TRUE(rows.setText(QStringLiteral("85")));
    EXPECT_TRUE(rows.setText(QStringLiteral("0")));
    EXPECT_FALSE(rows.setText(QStringLiteral("123")));   // the mask still holds two digits
    ASSERT_TRUE(rows.setText(QStringLiteral("70")));
    rows.stepBy(1);
    EXPECT_EQ(rows.text(), QStringLiteral("70"));
}

TEST_F(EditMaskTest, RangeWidensAOneDigitMask)
{
    EditMask months(QStringLiteral("em_2"), QStringLiteral("#"), {539, 200, 201, 84}, &m_window);
    ASSERT_TRUE(months.setSpinRange(QStringLiteral("1~12")));
    EXPECT_TRUE(months.setText(QStringLiteral("12")));
    EXPECT_FALSE(months.setText(QStringLiteral("13")));
}

TEST_F(EditMaskTest, WithoutSpinTheArrowKeysDoNothing)
{
    ASSERT_TRUE(dateEdit().setDate(QDate(2024, 1, 5)));
    dateEdit().stepBy(1);
    EXPECT_EQ(dateEdit().date(), QDate(2024, 1, 5));
}

// A full mask moves the cursor on only once a key has filled its last place: a key it cannot
// take (a digit past the end, a letter in a date, a digit more than a number holds) leaves the
// cursor where it is, so that what is typed next is not put into the next field.
TEST_F(EditMaskTest, AutoSkipMovesOnOnlyAfterAKeyFillsTheLastPlace)
{
    const int selectAll = -1;
    const struct {
        const char* mask;
        const char* shown;
        int cursor;   // selectAll: the whole text selected
        const char* keys;
        bool movesOn;
        const char* after;
    } cases[] = {
        {"yyyy-mm-dd", "2026-12-29", 10, "2", false, "2026-12-29"},
        {"yyyy-mm-dd", "2026-12-29", 10, "20261201", false, "2026-12-29"},
        {"yyyy-mm-dd", "2026-12-29", 9, "5", true, "2026-12-25"},
        {"yyyy-mm-dd", "2026-12-29", 9, "9", true, "2026-12-29"},   // the same digit fills it too
        {"yyyy-mm-dd", "2026-12-29", 9, "x", false, "2026-12-29"},
        {"yyyy-mm-dd", "2026-12-29", selectAll, "20261201", true, "2026-12-01"},
        {"yyyy-mm-dd", "2026-12-29", selectAll, "2026121", false, "2026-12-10"},
        {"###", "12", 2, "3", true, "123"},
        {"###", "123", 3, "4", false, "123"},
        {"###", "12", 2, "a", false, "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.shown + " @" + std::to_string(c.cursor) + " " + c.keys);
        QWidget window;
        auto* edit = new EditMask(QStringLiteral("em_1"), QString::fromLatin1(c.mask), {0, 0, 603, 80}, &window);
        auto* next = new QLineEdit(&window);
        next->move(0, 100);
        edit->setAutoSkip(true);
        ASSERT_TRUE(edit->setText(QString::fromLatin1(c.shown)));
        ASSERT_TRUE(showActive(window));
        edit->setFocus();
        if (c.cursor == selectAll)
            edit->findChild<QLineEdit*>()->selectAll();
        else
            putCursorAt(*edit, c.cursor);
        QTest::keyClicks(edit, QString::fromLatin1(c.keys));
        EXPECT_EQ(next->hasFocus(), c.movesOn);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.after));
    }
}

// What holds an edit (a list's grid) and the keys that reach it.
class KeysHolder : public QWidget {
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.append(event->key()); }
};

// Without spin buttons the row keys are not the edit's: they reach what holds it, as from a
// plain edit, so that a grid moves off a masked cell; with spin buttons Up and Down step.
TEST(EditMaskKeys, WithoutSpinTheRowKeysGoOnToWhatHoldsTheEdit)
{
    const struct {
        const char* mask;
        const char* shown;
        bool spin;
        Qt::Key key;
        bool reachesHolder;
        const char* after;
    } cases[] = {
        {"###,###.###", "4", false, Qt::Key_Up, true, "4"},
        {"###,###.###", "4", false, Qt::Key_Down, true, "4"},
        {"###,###.00", "220.00", false, Qt::Key_PageUp, true, "220.00"},
        {"###,###.00", "220.00", false, Qt::Key_PageDown, true, "220.00"},
        {"yyyy-mm-dd", "2024-01-05", false, Qt::Key_Up, true, "2024-01-05"},
        {"###", "4", true, Qt::Key_Up, false, "5"},
        {"###", "4", true, Qt::Key_Down, false, "3"},
    };
    for (const auto& c : cases) {
        KeysHolder holder;
        auto* edit = new EditMask(QStringLiteral("sl"), QString::fromLatin1(c.mask), {0, 0, 400, 80}, &holder);
        edit->setSpin(c.spin);
        ASSERT_TRUE(edit->setText(QString::fromLatin1(c.shown))) << c.mask;
        QTest::keyClick(edit, c.key);
        EXPECT_EQ(holder.keys.contains(c.key), c.reachesHolder) << c.mask << " key " << c.key;
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.after)) << c.mask << " key " << c.key;
    }
}

} // namespace

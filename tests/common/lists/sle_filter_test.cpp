/*
 * Tests the boxes that filter a list or find a row in it while the user types. Three boxes are
 * bound to columns of the same goods list, and typing into them goes through real key events,
 * because the search runs on the release of a key and not when the text is set by code. The tests
 * then read the visible rows, the current row, the highlights and the beeps. They rely on the six
 * goods rows of the data file and on their order.
 */
#include "lists_window.h"

#include "list/store/list_store.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QTest>

#include <vector>

namespace {

// Filter boxes sle_1 and sle_2 are bound to spmc and spdm, and the find box sle_3 to spmc. The
// binding happens in the constructor, after the base class has opened the window.
class TypeAhead : public ListsWindow {
protected:
    TypeAhead()
    {
        EXPECT_TRUE(window->sle_1->initdw(window->dw_1, QStringLiteral("spmc")));
        EXPECT_TRUE(window->sle_2->initdw(window->dw_1, QStringLiteral("spdm")));
        EXPECT_TRUE(window->sle_3->initdw(window->dw_1, QStringLiteral("spmc")));
    }
    // The codes of the rows that pass the current filter, in display order.
    QStringList shown() const { return column(window->dw_1, QStringLiteral("spdm")); }
};

struct FilterCase {
    const char* name;
    const char* typed;
    QStringList rows;
};

class Filters : public TypeAhead, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(Filters, KeepTheRowsWhoseValueContainsTheTextAsTyped)
{
    type(window->sle_1, QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(shown(), GetParam().rows);
    // After filtering, the first remaining row is current, or 0 when no row is left.
    EXPECT_EQ(window->dw_1->getRow(), GetParam().rows.isEmpty() ? 0 : 1);
    EXPECT_EQ(window->sle_1->text(), QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(ui.dialogs.beeps(), 0);
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

// Leading blanks are dropped but a trailing one counts: "ab " keeps C300 and loses B200. The
// percent sign stands for any run of characters and the underscore for exactly one, so a%d keeps
// three rows and a_d only F600. Quotes, tilde and backslash stand for themselves; \% means a
// backslash followed by anything.
INSTANTIATE_TEST_SUITE_P(
    Texts, Filters,
    ::testing::Values(FilterCase{"AnyCase", "AB", {"B200", "C300"}},
                      FilterCase{"Anywhere", "bc", {"B200"}},
                      FilterCase{"LeadingBlanksIgnored", "  ab", {"B200", "C300"}},
                      FilterCase{"TrailingBlankMatches", "ab ", {"C300"}},
                      FilterCase{"PercentMatchesAnyRun", "a%d", {"B200", "C300", "F600"}},
                      FilterCase{"UnderscoreMatchesOneCharacter", "a_c", {"B200"}},
                      FilterCase{"UnderscoreIsExactlyOne", "a_d", {"F600"}},
                      FilterCase{"Quotes", "o'neil \"x", {"D400"}},
                      FilterCase{"TildeAsItself", "~t", {"D400"}},
                      FilterCase{"BackslashAsItself", "t\\n", {"D400"}},
                      FilterCase{"BackslashDoesNotEscapeAWildcard", "\\%", {"D400"}},
                      FilterCase{"Chinese", "手机", {"B200"}},
                      FilterCase{"NothingMatches", "zzz", {}},
                      FilterCase{"OnlyBlanksShowsAll", "   ", {"B200", "A100", "C300", "D400", "E500", "F600"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TypeAhead, ASecondBoxsFilterReplacesTheFirstsAndTheListsSortStays)
{
    // Two clicks on the heading leave the list sorted by spdm in descending order, which is why
    // C300 comes before B200 below.
    click(window->dw_1, 0, QStringLiteral("spdm_t"));
    click(window->dw_1, 0, QStringLiteral("spdm_t"));
    type(window->sle_1, QStringLiteral("ab"));
    EXPECT_EQ(shown(), QStringList({"C300", "B200"}));
    // A100 was not among the rows that the first box left, so it can appear only if the new filter
    // replaces the old one and is not combined with it.
    type(window->sle_2, QStringLiteral("a1"));
    EXPECT_EQ(shown(), QStringList({"A100"}));
    EXPECT_EQ(window->sle_1->text(), QStringLiteral("ab"));
    // A filter set by other means is replaced in the same way.
    window->dw_1->store()->setFilter(QStringLiteral("sl > 4"));
    // setFilter only stores the expression; filter applies it.
    window->dw_1->store()->filter();
    window->sle_1->clear();
    // clear changes the text without running a filter, so a key is needed. The blank is dropped
    // and the empty search shows all six rows.
    type(window->sle_1, QStringLiteral(" "));
    EXPECT_EQ(window->dw_1->store()->rowCount(), 6);
}

TEST_F(TypeAhead, AWindowsAdditionRunsAfterEveryFilter)
{
    QList<int> counts;
    // The handler records how many rows are left at the moment it runs, which shows whether it
    // came before or after the filter.
    window->on(QStringLiteral("sle_1"), QStringLiteral("modified"),
               [&] { counts << window->dw_1->store()->rowCount(); });
    type(window->sle_1, QStringLiteral("ab"));
    // One run per key: "a" leaves four rows, "ab" two. A handler that ran before the filter would
    // have recorded 6 first.
    EXPECT_EQ(counts, QList<int>({4, 2}));
}

TEST_F(TypeAhead, EnterFiltersOnItsReleaseOnlyAndTheWindowsKeyAdditionRunsAfterIt)
{
    QStringList heard;
    window->on(QStringLiteral("sle_1"), QStringLiteral("key_press"), [&] {
        heard << QString::number(window->dw_1->store()->rowCount());
    });
    type(window->sle_1, QStringLiteral("ab"));
    EXPECT_EQ(heard, QStringList({"4", "2"}));
    // The list's filter is removed while the box keeps its text, so the step from 6 to 2 rows
    // shows exactly when Enter applies it again.
    window->dw_1->store()->setFilter(QString());
    window->dw_1->store()->filter();
    QTest::keyPress(window->sle_1, Qt::Key_Return);
    EXPECT_EQ(window->dw_1->store()->rowCount(), 6);
    QTest::keyRelease(window->sle_1, Qt::Key_Return);
    EXPECT_EQ(window->dw_1->store()->rowCount(), 2);
    EXPECT_EQ(heard.size(), 3);
}

TEST_F(TypeAhead, AReleaseWhosePressTheBoxDidNotReceiveRunsNothing)
{
    type(window->sle_1, QStringLiteral("ab"));
    ASSERT_EQ(shown(), QStringList({"B200", "C300"}));
    // Row 2 is made current as a marker, because a new filter would put the current row back to 1.
    ASSERT_EQ(window->dw_1->setRow(2), 1);
    int heard = 0;
    window->on(QStringLiteral("sle_1"), QStringLiteral("key_press"), [&] { ++heard; });
    // Alt+W pressed in the window above, released here once it has closed; the letter of an
    // access key, its Alt held here before.
    QTest::keyRelease(window->sle_1, Qt::Key_W, Qt::AltModifier);
    QTest::keyRelease(window->sle_1, Qt::Key_Alt);
    QTest::keyPress(window->sle_1, Qt::Key_Alt);
    QTest::keyRelease(window->sle_1, Qt::Key_D, Qt::AltModifier);
    QTest::keyRelease(window->sle_1, Qt::Key_Alt);
    EXPECT_EQ(window->dw_1->getRow(), 2);
    // This is the stricter of the two checks: the Shift below does run the key handler and leaves
    // row 2 current as well.
    EXPECT_EQ(heard, 0);

    // A key pressed here, an input method's text, and a key pressed before the focus left and
    // released after it came back. The Shift leaves the text searched as it stands: the row
    // chosen stays current.
    QTest::keyClick(window->sle_1, Qt::Key_Shift);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(window->dw_1->getRow(), 2);
    window->sle_1->clear();
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("bc"));
    QApplication::sendEvent(window->sle_1, &composed);
    // No press of the space bar came before this release, but it counts because the box has just
    // received text from the input method.
    QTest::keyRelease(window->sle_1, Qt::Key_Space);
    EXPECT_EQ(shown(), QStringList({"B200"}));
    EXPECT_EQ(heard, 2);
    QTest::keyPress(window->sle_1, Qt::Key_Shift);
    // Losing the focus makes the box forget its pressed keys, so the Shift released later no
    // longer belongs to a press.
    QFocusEvent away(QEvent::FocusOut);
    QApplication::sendEvent(window->sle_1, &away);
    window->sle_1->clear();
    QTest::keyRelease(window->sle_1, Qt::Key_Shift);
    // Had that release run the filter, the emptied box would have shown all six rows.
    EXPECT_EQ(shown(), QStringList({"B200"}));
}

TEST_F(TypeAhead, ABoxOnANumberColumnStaysInertButItsArrowsMoveTheRow)
{
    common::sle_filter& box = *window->sle_2;
    common::sle_filter fresh(QStringLiteral("sle_9"), {0, 0, 400, 80});
    // A numeric column, an empty name and an unknown column are all refused, and the box stays
    // unready, so typing into it filters nothing.
    EXPECT_FALSE(fresh.initdw(window->dw_1, QStringLiteral("sl")));
    EXPECT_FALSE(fresh.initdw(window->dw_1, QString()));
    EXPECT_FALSE(fresh.initdw(window->dw_1, QStringLiteral("nosuch")));
    EXPECT_FALSE(fresh.ib_init());
    type(&fresh, QStringLiteral("5"));
    EXPECT_EQ(window->dw_1->store()->rowCount(), 6);
    // The arrows need no successful binding to a text column; the key also selects the box's text.
    QTest::keyClick(&fresh, Qt::Key_Down);
    EXPECT_EQ(window->dw_1->getRow(), 2);
    EXPECT_TRUE(fresh.hasSelectedText());

    // A box once ready stays ready; rebinding does not filter, the next key does.
    EXPECT_FALSE(box.initdw(window->dw_1, QStringLiteral("sl")));
    EXPECT_TRUE(box.ib_init());
    EXPECT_TRUE(box.initdw(window->dw_1, QStringLiteral("spmc")));
    box.setText(QStringLiteral("cd"));
    EXPECT_EQ(window->dw_1->store()->rowCount(), 6);
    // Shift changes no text, yet its release runs the search for the text that setText put there.
    QTest::keyClick(&box, Qt::Key_Shift);
    EXPECT_EQ(shown(), QStringList({"B200", "C300"}));
}

TEST_F(TypeAhead, TheOperatorTypesOnlyAsMuchAsTheBoxShows)
{
    common::sle_filter narrow(QStringLiteral("sle_9"), {0, 0, 200, 80});
    ASSERT_TRUE(narrow.initdw(window->dw_1, QStringLiteral("spmc")));
    type(&narrow, QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789"));
    // The typed text has 36 characters, so a shorter result means that the box refused the rest;
    // what it kept is the beginning of the input and fits its width.
    EXPECT_LT(narrow.text().size(), 36);
    EXPECT_TRUE(QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789").startsWith(narrow.text()));
    EXPECT_LE(narrow.fontMetrics().horizontalAdvance(narrow.text()), narrow.width());
    window->sle_1->setText(QString());
    type(window->sle_1, QStringLiteral("ab"));
    EXPECT_EQ(window->sle_1->text(), QStringLiteral("ab"));
}

TEST_F(TypeAhead, ArrowKeysMoveTheCurrentRowWithinTheList)
{
    QTest::keyClick(window->sle_1, Qt::Key_Up);
    EXPECT_EQ(window->dw_1->getRow(), 1);
    // From row 1, five steps reach row 6 and the other three must leave it there, just as Up left
    // row 1 in place.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(window->sle_1, Qt::Key_Down);
    EXPECT_EQ(window->dw_1->getRow(), 6);
}

// The expected values hold after the last key. The search runs for each key, so earlier characters
// may already have moved the row or caused a beep.
struct FindCase {
    const char* name;
    const char* typed;
    int found;              // ii_lastrow: the row found by the last search, 0 none
    int current;
    const char* left;       // the box's text afterwards
    int beeps;
};

class Finds : public TypeAhead, public ::testing::WithParamInterface<FindCase> {};

TEST_P(Finds, GoToTheFirstRowThatBeginsWithTheText)
{
    // Starting on row 3 tells a search that keeps the current row from one that moves to row 1.
    ASSERT_EQ(window->dw_1->setRow(3), 1);
    type(window->sle_3, QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(window->sle_3->ii_lastrow(), GetParam().found);
    EXPECT_EQ(window->dw_1->getRow(), GetParam().current);
    EXPECT_EQ(window->sle_3->text(), QString::fromUtf8(GetParam().left));
    EXPECT_EQ(ui.dialogs.beeps(), GetParam().beeps);
    EXPECT_EQ(window->dw_1->store()->rowCount(), 6);
}

// A character that leads to no match is taken out again with a beep. For "abx", "ab" goes to row
// 1, then x is removed and the last search counts as 0 while row 1 stays current. For "cd" both
// characters fail in turn, which gives two beeps and an empty box. Unlike in the filter boxes, the
// percent sign is an ordinary character.
INSTANTIATE_TEST_SUITE_P(
    Texts, Finds,
    ::testing::Values(FindCase{"AnyCase", "NOK", 2, 2, "NOK", 0},
                      FindCase{"FirstOfTwo", "ab", 1, 1, "ab", 0},
                      FindCase{"ChineseCountsTwoBytes", "abcd手", 1, 1, "abcd手", 0},
                      FindCase{"QuoteAsTyped", "O'N", 4, 4, "O'N", 0},
                      FindCase{"NoneKeepsTheRow", "x", 0, 3, "", 1},
                      FindCase{"BeginsNotContains", "cd", 0, 3, "", 2},
                      FindCase{"ACharacterTooMany", "abx", 0, 1, "ab", 1},
                      FindCase{"PercentIsACharacter", "a%", 0, 1, "a", 1},
                      FindCase{"PercentMatchesItself", "NOKIA 100%", 2, 2, "NOKIA 100%", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Emptying the find box takes the highlight off the row the last search found, and off
// every row when that search found none.
TEST_F(TypeAhead, EmptyingTheFindBoxTakesTheHighlightOffTheRowLastFound)
{
    // O'N is found in row 4, so only that row loses its highlight and row 2 keeps it. The x is
    // found nowhere, and both highlights go.
    const struct {
        const char* typed;
        std::vector<int> highlightedAfter;
    } cases[] = {{"O'N", {2}}, {"x", {}}};
    for (const auto& test : cases) {
        rt::list::ListStore& rows = *window->dw_1->store();
        for (int row : {2, 4})
            ASSERT_EQ(rows.selectRow(row, true), 1);
        type(window->sle_3, QString::fromUtf8(test.typed));
        // The loop presses the key at least once, since the x has already been rejected and the
        // box is empty, but a key is still needed to run the emptying.
        do
            QTest::keyClick(window->sle_3, Qt::Key_Backspace);
        while (!window->sle_3->text().isEmpty());
        std::vector<int> highlighted;
        for (int row = 1; row <= rows.rowCount(); ++row)
            if (rows.isSelected(row))
                highlighted.push_back(row);
        EXPECT_EQ(highlighted, test.highlightedAfter) << test.typed;
        // Emptying the box also makes row 1 current, although O'N had moved to row 4.
        EXPECT_EQ(window->dw_1->getRow(), 1) << test.typed;
        // Row 0 stands for all rows here, which clears the highlights before the next case.
        ASSERT_EQ(rows.selectRow(0, false), 1);
    }
}

} // namespace

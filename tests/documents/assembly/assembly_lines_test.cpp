// The line rule of the split and assembly lists, typed into a line, and the line lists'
// focus, double-click and row commands.
#include "assembly_fixture.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QTest>

#include <ostream>

namespace {

using test::AssemblyFixture;

// One typed edit and what the line must hold after it. The numbers are kept as text so that
// Decimal::parse reads them as decimals, and expected joins six fields with bars; an empty sixth
// field means the current column is not checked.
struct LineCase {
    const char* name;
    const char* zk;     // the line as it stands before the edit
    const char* sl;
    const char* qtje;
    const char* column; // then this column is typed
    const char* typed;
    const char* expected;   // dj|zkdj|yfje|name|model|current column
};

// GoogleTest prints a failing parameter through this operator, so the message shows the case name
// instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const LineCase& c)
{
    return out << c.name;
}

// The rows pin down zkdj = dj × zk, rounded to two places, and then yfje = sl × zkdj + qtje. For B
// at 0.90, 10.05 gives 9.045, rounded to 9.05, and 2 × 9.05 + 5.00 is 23.10; without the rounding
// in between it would be 23.09. An unknown code leaves both prices at 0, so only qtje remains in
// the amount.
const LineCase kLines[] = {
    {"NewLineTakesTheCost", "1", "0", "0", "spdm", "A", "12.50|12.50|0.00|电池|DC-ab|sl"},
    {"FactorQuantityAndOtherAmount", "0.90", "2", "5.00", "spdm", "B", "10.05|9.05|23.10|充电器|CD-AB|sl"},
    {"HalfFactorOnlyOtherAmount", "0.5", "0", "1.00", "spdm", "P", "100.00|50.00|1.00|手机套装|TZ-1|sl"},
    {"UnknownCodePricesNothing", "1", "2", "3.00", "spdm", "NOPE", "0.00|0.00|3.00|||sl"},
    {"QuantityMovesOnlyTheAmount", "1", "0", "0", "sl", "3", "0.00|0.00|0.00|||"},
};

class AssemblyLineRule : public AssemblyFixture, public ::testing::WithParamInterface<LineCase> {
protected:
    // Joins the line in the order of the first five fields of expected. A null amount is written
    // as "null", so it cannot pass for 0.00.
    static QString lineOf(const rt::list::ListStore& lines, int row)
    {
        const auto money = [&](const char* column) {
            const rt::Value v = lines.item(row, QString::fromLatin1(column));
            return v.isNull() ? QStringLiteral("null") : QString::fromStdString(v.toDecimal().toString(2));
        };
        return QStringList{money("dj"), money("zkdj"), money("yfje"), lines.item(row, u"spxx_spmc").toString(),
                           lines.item(row, u"spxx_xh").toString()}
            .join(u'|');
    }
};

// Each case runs four times, for the product and the parts list of both windows, because the same
// rule must hold in all of them. The starting values go in through setItem and only the edit under
// test goes through setText, which sets off the pricing.
TEST_P(AssemblyLineRule, PricesTheLineInEitherListOfEitherWindow)
{
    const LineCase& c = GetParam();
    for (const char* className : {"w_cpcf", "w_cpzz"}) {
        for (const bool parts : {false, true}) {
            // Each list in a window of its own, opened unchanged.
            auto& w = openDocument(className);
            common::uo_dwsort* list = parts ? w.dw_4 : w.dw_2;
            rt::list::ListStore& lines = *list->store();
            const int row = lines.insertRow(0);
            EXPECT_EQ(list->setRow(row), 1);
            EXPECT_EQ(lines.setItem(row, u"zk", *rt::Decimal::parse(c.zk)), 1);
            EXPECT_EQ(lines.setItem(row, u"sl", *rt::Decimal::parse(c.sl)), 1);
            EXPECT_EQ(lines.setItem(row, u"qtje", *rt::Decimal::parse(c.qtje)), 1);
            // The prepared values must not count as an edit; otherwise the if_changed check after
            // the typing would prove nothing.
            ASSERT_FALSE(w.if_changed);
            ASSERT_EQ(list->setText(row, QString::fromLatin1(c.column), QString::fromLatin1(c.typed)), 1);
            const QString expected = QString::fromUtf8(c.expected);
            const QString wantedColumn = expected.section(u'|', 5);
            EXPECT_EQ(lineOf(lines, row), expected.section(u'|', 0, 4)) << className << " " << list->objectName().toStdString();
            if (!wantedColumn.isEmpty())
                EXPECT_EQ(list->getColumnName(), wantedColumn);
            EXPECT_TRUE(w.if_changed);
            closeUnsaved(w);
        }
    }
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AssemblyLineRule, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

using AssemblyLines = AssemblyFixture;

// A product, then a quantity, then another product on the same line; the notes touch nothing.
TEST_F(AssemblyLines, EditsOfOneLineFollowEachOther)
{
    auto& w = openDocument();
    rt::list::ListStore& lines = *w.dw_4->store();
    typeLine(w, w.dw_4, "A", "3");
    EXPECT_EQ(lines.item(1, u"yfje").toDecimal().toString(2), "37.50");
    // The new product reprices the line with the quantity kept: 3 × 10.05 is 30.15.
    ASSERT_EQ(w.dw_4->setText(1, u"spdm", QStringLiteral("B")), 1);
    EXPECT_EQ(lines.item(1, u"zkdj").toDecimal().toString(2), "10.05");
    EXPECT_EQ(lines.item(1, u"yfje").toDecimal().toString(2), "30.15");
    // A zkdj that differs from dj shows which price a quantity edit uses: 1234567.891 × 2 is
    // 2469135.782, shown as 2469135.78, while dj stays at 10.05.
    EXPECT_EQ(lines.setItem(1, u"zkdj", rt::Decimal(2)), 1);
    ASSERT_EQ(w.dw_4->setText(1, u"sl", QStringLiteral("1234567.891")), 1);
    EXPECT_EQ(lines.item(1, u"yfje").toDecimal().toString(2), "2469135.78");
    ASSERT_EQ(w.dw_4->setText(1, u"bz", QStringLiteral("备注")), 1);
    EXPECT_EQ(lines.item(1, u"yfje").toDecimal().toString(2), "2469135.78");
    EXPECT_EQ(lines.item(1, u"dj").toDecimal().toString(2), "10.05");
    // Nothing of it reaches the product list.
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
}

TEST_F(AssemblyLines, FocusIntoAnEmptyListStartsItsFirstLine)
{
    auto& w = openDocument();
    // The event is raised directly, so the rule is tested without depending on real keyboard
    // focus. The second one below finds a line already there and adds none.
    w.triggerEvent(QStringLiteral("dw_4"), QStringLiteral("getfocus"));
    ASSERT_EQ(w.dw_4->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_4->store()->item(1, u"sl").toDecimal().toString(0), "0");
    EXPECT_EQ(w.dw_4->store()->item(1, u"zk").toDecimal().toString(0), "1");
    // The parts of a split carry 31, although the header of the same document has lx 30.
    EXPECT_EQ(w.dw_4->store()->item(1, u"ywdjmx_lx").toInteger(), 31);
    EXPECT_EQ(w.dw_4->getColumnName(), "spdm");
    w.triggerEvent(QStringLiteral("dw_4"), QStringLiteral("getfocus"));
    EXPECT_EQ(w.dw_4->store()->rowCount(), 1);
    // An added line is no edit: closing asks nothing.
    EXPECT_FALSE(w.if_changed);

    // Without a document number in the header, a list refuses to start a line and says why.
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"djhm", rt::Value()), 1);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    EXPECT_EQ(said(), "[单据号码#]不能为空");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
}

// The operator clicks into the empty parts list: it starts its first line with the cursor on the
// product code; clicking into it again adds none.
TEST_F(AssemblyLines, AClickIntoTheEmptyPartsListStartsItsFirstLine)
{
    auto& w = openDocument();
    QWidget* frame = w.widget()->window();
    frame->show();
    QApplication::setActiveWindow(frame);
    // Focus starts in the header, so the first click really moves it into the parts list.
    w.dw_1->setFocus();
    QApplication::processEvents();
    // A scroll area receives its mouse events on the viewport, so the clicks are sent there and
    // the point is in viewport coordinates.
    QWidget* rows = w.dw_4->gridView()->viewport();
    for (int press = 0; press < 2; ++press) {
        QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(rows->width() / 2, rows->height() - 5));
        QApplication::processEvents();
        EXPECT_EQ(w.dw_4->store()->rowCount(), 1) << press;
        EXPECT_EQ(w.dw_4->getColumnName(), "spdm") << press;
    }
    EXPECT_FALSE(w.if_changed);
}

TEST_F(AssemblyLines, DeleteLineAsksAndMarksTheDocument)
{
    auto& w = openDocument();
    typeHeader(w, "ckdm", QStringLiteral("01"));
    typeLine(w, w.dw_2, "P", "1");
    saveUnchanged(w);
    // Answers are queued before the click that asks the question. Here 2 keeps the line and leaves
    // the document unmarked, and 1 below deletes it and sets if_changed.
    ui.dialogs.answer(2);
    click(w, "cb_6");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_changed);
    ui.dialogs.answer(1);
    click(w, "cb_6");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_TRUE(w.if_changed);
    // Even on an empty list the answer Yes counts as an edit.
    closeUnsaved(w);
    auto& fresh = openDocument();
    ASSERT_EQ(fresh.dw_4->store()->rowCount(), 0);
    ui.dialogs.answer(1);
    click(fresh, "cb_11");
    EXPECT_TRUE(fresh.if_changed);
}

TEST_F(AssemblyLines, DoubleClickOnCodeOrModelOpensTheListsPicker)
{
    auto& w = openDocument();
    typeLine(w, w.dw_4, "B", "1");
    typeLine(w, w.dw_2, "P", "1");
    // Leaves the picker through its cb_2 button, so that the modal window ends and the
    // double-click can return.
    const auto exits = [](rt::Window& picker) { picker.triggerEvent("cb_2", "clicked"); };
    ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_cpcf_1"), exits);
    doubleClick(*w.dw_4, 1, "spdm");
    ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_cpcf_1"), exits);
    doubleClick(*w.dw_4, 1, "spxx_xh");
    ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_cpcf"), exits);
    doubleClick(*w.dw_2, 1, "spdm");
    // Zero left over means all three pickers did open, each under the name expected for its list.
    EXPECT_EQ(ui.modal.pendingActions(), 0);
    // Anywhere else nothing opens (a response window opened without an action fails the test).
    doubleClick(*w.dw_4, 1, "sl");
    doubleClick(*w.dw_4, 1, "bz");
    doubleClick(*w.dw_4, 1, "spxx_spmc");
    doubleClick(*w.dw_4, 0, "spdm_t");
    // Nor does a heading sort the lines.
    typeLine(w, w.dw_4, "A", "2");
    // With two lines a sort would show: by code they would read A,B, but they must stay in the
    // order typed, B,A.
    doubleClick(*w.dw_4, 0, "spdm_t");
    EXPECT_EQ(shown(w, "spdm", "dw_4"), "B,A");
}

} // namespace

// The keys typed where a line's rule puts the cursor: a product code typed into a line and
// taken by Enter, the rule fills the line and moves the cursor on (to the quantity, or past it
// where Enter walks on), and that field shows its text selected: "3" typed there is 3, never
// added to the figure shown.
#include "contract_fixture.h"

#include "tests/runtime/list/views/typing.h"

#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"

#include <QApplication>

namespace {

using test::contract::ContractFixture;

struct RuleMoveCase {
    const char* member;
    const char16_t* reached;    // the column the cursor is in after Enter
};

// A new document of a member with its header typed, and the blank line the lines are typed into.
class OnANewLine : public ContractFixture {
protected:
    static int lineToTypeInto(documents::DocumentWindow& w, const test::contract::ContractMember& m)
    {
        typeDocument(w, m, {});
        const rt::list::ListStore& lines = *w.dw_2->store();
        if (lines.rowCount() == 0 || !lines.item(lines.rowCount(), u"spdm").toString().trimmed().isEmpty())
            press(w, "cb_5");
        return lines.rowCount();
    }
};

class TypedAfterALineRule : public OnANewLine, public ::testing::WithParamInterface<RuleMoveCase> {};

TEST_P(TypedAfterALineRule, TheQuantityTheProductLeadsToTakesTheKeysInPlaceOfItsText)
{
    const RuleMoveCase& c = GetParam();
    const test::contract::ContractMember& m = test::contract::member(c.member);
    documents::DocumentWindow& w = openMember(m);
    const int row = lineToTypeInto(w, m);
    const rt::list::ListStore& lines = *w.dw_2->store();
    typeStaying(*w.dw_2, row, u"spdm", QStringLiteral("P1"));
    rt::testing::typeKey(Qt::Key_Return);
    rt::testing::processEvents();
    ASSERT_EQ(w.dw_2->getColumnName(), QString::fromUtf16(c.reached));
    QWidget* field = QApplication::focusWidget();
    ASSERT_TRUE(field && w.dw_2->isAncestorOf(field));
    rt::list::test::typeText(field, QStringLiteral("3"));
    rt::testing::typeKey(Qt::Key_Tab);
    rt::testing::processEvents();

    EXPECT_EQ(lines.item(row, QStringView(c.reached)).toDecimal().toString(0), std::string("3"));
    closeUnsaved(w);
}

INSTANTIATE_TEST_SUITE_P(Members, TypedAfterALineRule,
                         ::testing::Values(RuleMoveCase{"w_ysd", u"sl"}, RuleMoveCase{"w_xsd", u"sl"},
                                           RuleMoveCase{"w_ylly", u"sl"}, RuleMoveCase{"w_wxd", u"ywdjmx_je1"},
                                           RuleMoveCase{"w_jhtj", u"zkdj"}, RuleMoveCase{"w_xsd_th", u"sl"},
                                           RuleMoveCase{"w_jh_th", u"sl"}, RuleMoveCase{"w_cprk", u"sl"},
                                           RuleMoveCase{"w_ckdb_pl", u"sl"}, RuleMoveCase{"w_ysd_cktz", u"sl"},
                                           RuleMoveCase{"w_ysd_qckc", u"sl"}, RuleMoveCase{"w_bjd", u"dj"}),
                         [](const auto& info) { return std::string(info.param.member); });

struct EnterCase {
    const char* member;
    const char16_t* reached;   // where Enter pressed in a quantity just typed leaves the cursor
};

class EnterInTheQuantity : public OnANewLine, public ::testing::WithParamInterface<EnterCase> {};

// Enter in the quantity of a filled line takes the 3 typed and moves as the member's lines take
// Enter: on as Tab goes where they have no Enter of their own, to the column of the next number
// where they walk (staying put where that column is not shown).
TEST_P(EnterInTheQuantity, TakesTheValueAndGoesWhereTheMembersLinesTakeIt)
{
    const EnterCase& c = GetParam();
    const test::contract::ContractMember& m = test::contract::member(c.member);
    documents::DocumentWindow& w = openMember(m);
    const int row = lineToTypeInto(w, m);
    const rt::list::ListStore& lines = *w.dw_2->store();
    typeInto(*w.dw_2, row, u"spdm", QStringLiteral("P1"));
    typeStaying(*w.dw_2, row, u"sl", QStringLiteral("3"));
    rt::testing::typeKey(Qt::Key_Return);
    rt::testing::processEvents();

    EXPECT_EQ(w.dw_2->getColumnName(), QString::fromUtf16(c.reached));
    EXPECT_EQ(w.dw_2->getRow(), row);
    EXPECT_EQ(lines.item(row, u"sl").toDecimal().toString(0), std::string("3"));
    closeUnsaved(w);
}

INSTANTIATE_TEST_SUITE_P(Members, EnterInTheQuantity,
                         ::testing::Values(EnterCase{"w_ysd", u"sl"}, EnterCase{"w_xsd", u"sl"},
                                           EnterCase{"w_ylly", u"sl"}, EnterCase{"w_cprk", u"sl"},
                                           EnterCase{"w_ckdb_pl", u"sl"}, EnterCase{"w_ysd_qckc", u"sl"},
                                           EnterCase{"w_wxd", u"ywdjmx_je1"}, EnterCase{"w_jhtj", u"zkdj"},
                                           EnterCase{"w_ysd_cktz", u"bz"}, EnterCase{"w_bjd", u"dj"}),
                         [](const auto& info) { return std::string(info.param.member); });

} // namespace

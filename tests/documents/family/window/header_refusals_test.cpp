// What a document header tells of a value its list cannot take, typed and left with Tab: the
// list's own words naming the value and the field, the field keeping what it held. Where the
// header keeps no refusal silent, an emptied date is told as any other; elsewhere the list drops
// it without a word. An emptied remark is no refusal anywhere.
#include "contract_fixture.h"

#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"

namespace {

using test::contract::ContractFixture;

class HeaderRefusals : public ContractFixture {};

TEST_F(HeaderRefusals, AValueTheHeaderCannotTakeIsToldInTheListsWords)
{
    const struct {
        const char* className;
        bool tellsAnEmptiedDate;
        const char16_t* remark;  // a one-line remark
    } windows[] = {{"w_jhtj", true, u"bz"}, {"w_wxd", true, u"bz"}, {"w_bjd", true, u"wb10"}, {"w_ysd", true, u"bz"}, {"w_xshj", false, u"bz"},
                   {"w_xsd", false, u"bz"}};
    for (const auto& window : windows) {
        SCOPED_TRACE(window.className);
        auto& w = openMember(test::contract::member(window.className));
        const QString date = w.dw_1->store()->item(1, u"rq").toString();
        said();
        const struct {
            const char16_t* column;
            const char* typed;  // nullptr: the field emptied with Delete
            const char* told;
        } cases[] = {
            {u"rq", "2014-13-45", "“2014-13-45”不是“日期”的有效值。"},
            {u"rq", nullptr, window.tellsAnEmptiedDate ? "“”不是“日期”的有效值。" : ""},
            {window.remark, "月初", ""},
            {window.remark, nullptr, ""},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed ? c.typed : "emptied");
            typeStaying(*w.dw_1, 1, c.column, c.typed ? QString::fromUtf8(c.typed) : QString());
            if (!c.typed)
                rt::testing::typeKey(Qt::Key_Delete);
            rt::testing::typeKey(Qt::Key_Tab);
            EXPECT_EQ(said(), QString::fromUtf8(c.told));
            if (c.column == std::u16string_view(u"rq"))
                EXPECT_EQ(w.dw_1->store()->item(1, u"rq").toString(), date);
            else
                EXPECT_EQ(w.dw_1->store()->item(1, c.column).toString(), c.typed ? QString::fromUtf8(c.typed) : QString());
            // What stays in a refusing field is given up before the next case.
            if (w.dw_1->hasPendingEdit())
                w.dw_1->acceptTextOrRevert();
            said();
        }
        closeUnsaved(w);
    }
}

// The payment part of the purchase receipt tells an emptied amount and keeps it; the sale's
// receipt part keeps the sortable list's answer and lets it go without a word.
TEST_F(HeaderRefusals, AnEmptiedAmountOfTheCashPartIsToldWhereItsPartGivesTheListsWords)
{
    const struct {
        const char* className;
        const char16_t* amount;
        const char* told;
    } windows[] = {{"w_ysd", u"fkje", "“”不是“金额”的有效值。"}, {"w_xsd", u"skje", ""}};
    for (const auto& window : windows) {
        SCOPED_TRACE(window.className);
        auto& w = openMember(test::contract::member(window.className));
        said();
        typeStaying(*w.dw_3, 1, window.amount, QString());
        rt::testing::typeKey(Qt::Key_Delete);
        rt::testing::typeKey(Qt::Key_Tab);
        EXPECT_EQ(said(), QString::fromUtf8(window.told));
        EXPECT_EQ(w.dw_3->store()->item(1, window.amount).toDecimal().toString(0), std::string("0"));
        if (w.dw_3->hasPendingEdit())
            w.dw_3->acceptTextOrRevert();
        said();
        closeUnsaved(w);
    }
}

} // namespace

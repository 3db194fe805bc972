// What 增加 gives the new document's cash row, for every member: the account its cash part
// starts on (none but where the member presets one) and the date its cash number is made on,
// which 增加 leaves as the last date typed into a header.
#include "contract_fixture.h"

#include "list/store/list_store.h"

#include <cstring>

namespace {

using test::contract::ContractMember;
using test::contract::MemberName;

// The account a member's new cash row starts on: the sale's first account, and the exchange's
// when 增加 starts the document (its opening looks for 现金, which this database has not).
QString accountAfterNew(const ContractMember& m)
{
    const bool presets = std::strcmp(m.className, "w_xsd") == 0 || std::strcmp(m.className, "w_xshj") == 0;
    return presets ? QStringLiteral("1-现金") : QString();
}

QString accountAtOpening(const ContractMember& m)
{
    return std::strcmp(m.className, "w_xsd") == 0 ? QStringLiteral("1-现金") : QString();
}

class NewDocumentCash : public test::contract::MemberContract {
protected:
    static QString account(const documents::DocumentWindow& w) { return w.dw_3->store()->item(1, u"zh").toString(); }
};

TEST_P(NewDocumentCash, NewKeepsTheTypedDateAndStartsTheCashRowOnTheMembersAccount)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    EXPECT_EQ(account(w), accountAtOpening(m));
    EXPECT_EQ(w.ld_rq, QDate(2014, 4, 11));
    typeInto(*w.dw_1, 1, u"rq", QStringLiteral("2014-04-12"));
    ASSERT_EQ(w.ld_rq, QDate(2014, 4, 12));
    ui.dialogs.answer(2);
    press(w, "cb_1");
    said();
    EXPECT_TRUE(w.if_add);
    EXPECT_EQ(w.dw_1->store()->item(1, u"rq").toDateTime().date(), QDate(2014, 4, 11));
    EXPECT_EQ(w.ld_rq, QDate(2014, 4, 12));
    EXPECT_EQ(account(w), accountAfterNew(m));
    closeUnsaved(w);
}

INSTANTIATE_TEST_SUITE_P(Members, NewDocumentCash, ::testing::ValuesIn(test::contract::members()), MemberName());

class NewReceiptPayment : public test::contract::ContractFixture {};

// The payment of the receipt 增加 starts after a date was typed into the one before is
// numbered on that date; its account is the one the operator chose.
TEST_F(NewReceiptPayment, IsNumberedOnTheDateTypedBeforeNew)
{
    const ContractMember& m = test::contract::member("w_ysd");
    auto& w = openMember(m);
    typeInto(*w.dw_1, 1, u"rq", QStringLiteral("2014-04-12"));
    ui.dialogs.answer(2);
    press(w, "cb_1");
    said();
    typeDocument(w, m, {"P1"});
    typeCash(w, m, QStringLiteral("30"));
    press(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT xjdjhm || '|' || zh || '|' || date(rq) FROM xjdj")),
              "JFK20140412001|1-现金|2014-04-11");
}

} // namespace

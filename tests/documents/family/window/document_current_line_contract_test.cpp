// The members whose lines follow every read: after the save reads its lines back, after a step
// loads a document and after 单据修改 reopens one, the last line is current.
#include "contract_fixture.h"

#include "list/store/list_store.h"
#include "ui/window_functions.h"

#include <vector>

namespace {

using test::contract::ContractMember;
using test::contract::MemberName;

std::vector<ContractMember> membersFollowingTheLastLine()
{
    std::vector<ContractMember> following;
    for (const char* name : {"w_jh_th", "w_cprk", "w_ysd_cktz", "w_ysd_qckc", "w_ckdb_pl"})
        following.push_back(test::contract::member(name));
    return following;
}

class LastLineCurrent : public test::contract::MemberContract {};

TEST_P(LastLineCurrent, AfterTheSaveAStepAndTheReopenTheLastLineIsCurrent)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    const QString number = saveDocument(w, m, {"P1", "Q2"});
    ASSERT_EQ(w.dw_2->store()->rowCount(), 2);
    EXPECT_EQ(w.dw_2->getRow(), 2) << "after the save";

    // A new document, then the step to the oldest, which loads the one saved.
    press(w, "cb_1");
    said();
    press(w, m.steps[0]);
    ASSERT_EQ(test::number(w), number);
    EXPECT_EQ(w.dw_2->getRow(), 2) << "after a step";

    ASSERT_EQ(w.dw_2->setRow(1), 1);
    ui.modal.whenOpened(QString::fromLatin1(w.member().pickList),
                        [&](rt::Window& list) { rt::closeWithReturn(&list, number); });
    press(w, "cb_9");
    EXPECT_EQ(w.dw_2->getRow(), 2) << "after 单据修改";
    EXPECT_EQ(said(), "");
}

INSTANTIATE_TEST_SUITE_P(Members, LastLineCurrent, ::testing::ValuesIn(membersFollowingTheLastLine()), MemberName());

} // namespace

// A command given while text typed into a list still waits in its cell (by an access key, or
// by the window, so that no list loses the focus first) takes that text before it asks
// whether to save or replaces what the window shows: the edit is asked about, never dropped.
#include "contract_fixture.h"

#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_functions.h"

#include <QAbstractButton>

namespace {

using test::contract::ContractMember;
using test::contract::MemberName;

class TypedBeforeCommand : public test::contract::MemberContract {};

// The commands that replace the document or close the window, each answered so that the
// window stays with the typed text (No to 增加 leaves a new document; the pick list of 单据修改
// is cancelled).
struct Command {
    const char* name;
    const char* asked;
    int answer;
    bool keepsTheText;
    bool opensPickList = false;
};

TEST_P(TypedBeforeCommand, TheTextInTheCellIsAskedAboutByEveryCommand)
{
    const ContractMember& m = GetParam();
    const Command commands[] = {
        {"cb_1", "当前记录已修改,是否保存?", 2, false},
        {m.steps[1], "数据已被修改，是否保存?", 3, true},
        {"cb_9", "当前记录已修改,是否保存?", 2, true, true},
        {"cb_7", "当前记录已修改,请先保存?", 0, true},
        {"cb_4", "数据已被修改，是否保存?", 3, true},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        auto& w = openMember(m);
        auto* button = qobject_cast<QAbstractButton*>(w.control(QString::fromLatin1(c.name)));
        if (!button || !button->isVisibleTo(w.widget())) {
            rt::close(&w);
            continue;
        }
        if (c.opensPickList)
            ui.modal.whenOpened(QString::fromLatin1(w.member().pickList),
                                [](rt::Window& list) { rt::closeWithReturn(&list, QStringLiteral("-1")); });
        said();
        typeStaying(*w.dw_1, 1, u"bz", QStringLiteral("NOTE1"));
        if (c.answer)
            ui.dialogs.answer(c.answer);
        w.triggerEvent(QString::fromLatin1(c.name), QStringLiteral("clicked"));
        EXPECT_EQ(said(), QString::fromUtf8(c.asked));
        ASSERT_EQ(rt::findWindow(QString::fromLatin1(m.className)), &w);
        if (c.keepsTheText) {
            EXPECT_EQ(w.dw_1->store()->item(1, u"bz").toString(), QStringLiteral("NOTE1"));
            EXPECT_TRUE(w.if_changed);
        }
        closeUnsaved(w);
    }
}

INSTANTIATE_TEST_SUITE_P(Members, TypedBeforeCommand, ::testing::ValuesIn(test::contract::members()), MemberName());

// An amount typed into the cash part and left in its cell: the close asks about it.
class TypedCashBeforeClose : public test::contract::MemberContract {};

TEST_P(TypedCashBeforeClose, TheCloseAsksAboutTheAmount)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    said();
    typeStaying(*w.dw_3, 1, m.cashColumn, QStringLiteral("5"));
    ui.dialogs.answer(3);
    w.triggerEvent(QStringLiteral("cb_4"), QStringLiteral("clicked"));
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    ASSERT_EQ(rt::findWindow(QString::fromLatin1(m.className)), &w);
    closeUnsaved(w);
}

INSTANTIATE_TEST_SUITE_P(Members, TypedCashBeforeClose, ::testing::ValuesIn(test::contract::membersWithCashPart()),
                         MemberName());

} // namespace

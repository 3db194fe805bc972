// A delete gives a new document in place of the one deleted by running the window's open event
// again, which empties the header while it may hold the focus. The focus may then fall into the
// empty line list, whose getfocus adds a line: that runs once the new document has its number,
// never before, so the delete says nothing about a number missing.
#include "contract_fixture.h"

#include "window_manager_input.h"

#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"

#include <QApplication>

namespace {

using test::contract::ContractMember;
using test::contract::MemberContract;
using test::contract::MemberName;

class DeleteReopen : public MemberContract {};

TEST_P(DeleteReopen, TheFocusFallingIntoTheLinesWhileItRunsAddsALineToTheNewDocument)
{
    const ContractMember& m = GetParam();
    const QString question = QString::fromUtf8(m.deleteQuestion);
    const struct {
        const char* name;
        bool stored;
        const char* saidAfterQuestion;
    } cases[] = {{"a stored document", true, "|删除成功!"}, {"a document never saved", false, "|删除成功!"}};
    auto& w = openMember(m);
    ASSERT_TRUE(test::showActive(*w.widget()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored)
            (void)saveDocument(w, m, {"P1"});
        else
            typeDocument(w, m, {"P1"});
        said();
        w.dw_1->setFocus();
        // The header emptied by the open event: the focus goes into the line list there and then.
        bool moved = false;
        const QMetaObject::Connection into = QObject::connect(w.dw_1->store(), &rt::list::ListStore::rowsReset, w.dw_2, [&] {
            if (std::exchange(moved, true))
                return;
            w.dw_2->setFocus();
        });
        ui.dialogs.answer(1);
        press(w, "cb_2");
        QObject::disconnect(into);
        test::settle(100);
        ASSERT_TRUE(moved);
        EXPECT_EQ(said(), question + QString::fromUtf8(c.saidAfterQuestion));
        EXPECT_FALSE(test::number(w).isEmpty());
        // The new document's getfocus ran, once: its one line is the line it added.
        EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && (focus == w.dw_2 || w.dw_2->isAncestorOf(focus)))
            << test::describeWidget(focus).toStdString();
    }
    closeUnsaved(w);
    rt::testing::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Members, DeleteReopen, ::testing::ValuesIn(test::contract::members()), MemberName());

} // namespace

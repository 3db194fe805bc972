// A delete gives a new document in place of the one deleted by running the window's open event
// again, which empties the header while a field editor of it may hold the focus. Left there,
// the focus goes where the toolkit hands it once the editor is gone, here the line list next in
// the chain, whose getfocus adds a line over the header not yet numbered. The new document
// takes the focus in its header, with no line but the open's own and no message but the
// delete's.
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

bool inside(const QWidget* focus, const QWidget* control)
{
    return focus && (focus == control || control->isAncestorOf(focus));
}

TEST_P(DeleteReopen, TheNewDocumentTakesTheFocusInItsHeaderWhateverFollowsTheEditorInTheChain)
{
    const ContractMember& m = GetParam();
    const QString question = QString::fromUtf8(m.deleteQuestion);
    auto& w = openMember(m);
    ASSERT_TRUE(test::showActive(*w.widget()));
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "a stored document" : "a document never saved");
        if (stored)
            (void)saveDocument(w, m, {"P1"});
        else
            typeDocument(w, m, {"P1"});
        // A q typed into the header's 备注, left there.
        ASSERT_EQ(w.dw_1->setColumn(u"bz"), 1);
        w.dw_1->setFocus();
        test::settle(50);
        ASSERT_TRUE(test::typeIntoFocus(QStringLiteral("q")));
        // The line list follows the editor in the chain: the toolkit hands it the focus of the
        // editor once that goes.
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(inside(editor, w.dw_1)) << test::describeWidget(editor).toStdString();
        QWidget::setTabOrder(editor, w.dw_2);
        said();
        ui.dialogs.answer(1);
        ASSERT_TRUE(test::pressKey(Qt::Key_D, Qt::AltModifier));   // 删除[&D], the focus left where it is
        test::settle(200);
        EXPECT_EQ(said(), question + QStringLiteral("|删除成功!"));
        EXPECT_FALSE(test::number(w).isEmpty());
        EXPECT_EQ(w.dw_2->store()->rowCount(), m.firstLineAtOpen ? 1 : 0);
        QWidget* focus = QApplication::focusWidget();
        if (!m.firstLineAtOpen)
            EXPECT_TRUE(inside(focus, w.dw_1)) << test::describeWidget(focus).toStdString();
    }
    closeUnsaved(w);
    rt::testing::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Members, DeleteReopen, ::testing::ValuesIn(test::contract::members()), MemberName());

} // namespace

// 增加 empties the header while one of its field editors may hold the focus. The toolkit hands
// the focus of an editor that goes on to another control; the empty line list taking it would
// add a line over a header without a number. The new document takes the focus in its header,
// and no line and no message come before it.
#include "contract_fixture.h"

#include "window_manager_input.h"

#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"

#include <QApplication>

namespace {

using test::contract::ContractMember;
using test::contract::MemberContract;
using test::contract::MemberName;

class NewDocumentFocus : public MemberContract {};

bool inside(const QWidget* focus, const QWidget* control)
{
    return focus && (focus == control || control->isAncestorOf(focus));
}

TEST_P(NewDocumentFocus, AnEditedHeaderAnsweredNoGivesTheNewDocumentWithTheCursorInItsHeader)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    ASSERT_TRUE(test::showActive(*w.widget()));
    // A new document with no line, an x typed into the header's field under the cursor.
    w.dw_1->setFocus();
    test::settle(50);
    ASSERT_TRUE(test::typeIntoFocus(QStringLiteral("x")));
    said();
    // Where the toolkit hands the focus of an editor that goes depends on the window's history;
    // here it is the line list, as an operator finds it after some work in the window.
    bool handedOn = false;
    const QMetaObject::Connection into = QObject::connect(qApp, &QApplication::focusChanged, w.dw_2, [&](QWidget* old, QWidget*) {
        if (inside(old, w.dw_1) && !old->isVisible() && !std::exchange(handedOn, true))
            w.dw_2->setFocus();
    });
    ui.dialogs.answer(2);
    ASSERT_TRUE(test::pressKey(Qt::Key_N, Qt::AltModifier));   // 增加[&N], the focus left where it is
    QObject::disconnect(into);
    test::settle(100);
    EXPECT_EQ(said(), QStringLiteral("当前记录已修改,是否保存?"));
    EXPECT_FALSE(test::number(w).isEmpty());
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(inside(focus, w.dw_1)) << test::describeWidget(focus).toStdString();
    closeUnsaved(w);
    rt::testing::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Members, NewDocumentFocus, ::testing::ValuesIn(test::contract::members()), MemberName());

} // namespace

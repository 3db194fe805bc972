// The lines read again show their left edge, for every member: the operator scrolls a
// document's lines sideways, and 保存's read-back, 增加, a step, 单据修改 and the delete's re-open
// each show the lines from their first column, as a window just opened does.
#include "contract_fixture.h"

#include "list/views/grid_view.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_functions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>

#include <functional>

namespace {

using test::contract::ContractMember;
using test::contract::MemberName;

class LinesLeftEdge : public test::contract::MemberContract {};

TEST_P(LinesLeftEdge, EveryReadOfTheLinesShowsTheirLeftEdge)
{
    const ContractMember& m = GetParam();
    auto& w = openMember(m);
    const QString saved = saveDocument(w, m, {"P1"});
    said();
    rt::list::GridView* grid = w.dw_2->gridView();
    ASSERT_NE(grid, nullptr);
    QScrollBar* sideways = grid->horizontalScrollBar();
    // The scroll bar dragged to its right end, as far as the lines go.
    const auto scrollRight = [&] {
        QApplication::processEvents();
        sideways->triggerAction(QAbstractSlider::SliderToMaximum);
        return sideways->value() > sideways->minimum();
    };
    // Lines that fit their list at the window's size are made to scroll by a frame a little
    // narrower, as the operator drags its edge, where the lines follow the frame.
    QWidget* frame = w.widget()->window();
    const int width = frame->width();
    for (int tenths = 9; tenths >= 5 && !scrollRight(); --tenths)
        frame->resize(width * tenths / 10, frame->height());
    if (sideways->value() == sideways->minimum())
        GTEST_SKIP() << "the lines fit their list";

    const auto* reopen = w.control<QAbstractButton>(QStringLiteral("cb_9"));
    struct Command {
        const char* name;
        std::function<void()> press;
    };
    const Command commands[] = {
        {"保存, the lines read back",
         [&] {
             typeLine(w, m, "Q2", "2");
             ASSERT_TRUE(scrollRight());
             press(w, "cb_3");
             EXPECT_TRUE(said().endsWith(QStringLiteral("数据已保存成功!")));
         }},
        {"增加", [&] { press(w, "cb_1"); }},
        {"a step to the oldest", [&] { press(w, m.steps[0]); }},
        {"单据修改",
         [&] {
             if (!reopen || !reopen->isVisibleTo(w.widget()))
                 return;
             ui.modal.whenOpened(QString::fromLatin1(w.member().pickList),
                                 [&](rt::Window& list) { rt::closeWithReturn(&list, saved); });
             press(w, "cb_9");
         }},
        {"删除, then the re-open",
         [&] {
             ui.dialogs.answer(1);
             press(w, "cb_2");
         }},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(scrollRight());
        c.press();
        QApplication::processEvents();
        EXPECT_EQ(sideways->value(), sideways->minimum());
        said();
    }
    EXPECT_EQ(storedUnder(saved), "0/0/0") << "the last command deleted the document";
}

INSTANTIATE_TEST_SUITE_P(Members, LinesLeftEdge, ::testing::ValuesIn(test::contract::members()), MemberName());

} // namespace

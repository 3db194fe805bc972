// Of a document's lists only the lines scroll: the header and the cash part of every member
// and every view show no scroll bar, however wide or tall their form stands over them.
#include "contract_fixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>

namespace {

using test::contract::ContractMember;
using test::contract::ContractView;
using test::contract::MemberName;

void expectNoScrollBars(documents::DocumentWindow& w)
{
    QApplication::processEvents();
    for (rt::list::ListControl* list : {w.dw_1, w.dw_3}) {
        SCOPED_TRACE(list->objectName().toStdString());
        for (const QAbstractScrollArea* area : list->findChildren<QAbstractScrollArea*>()) {
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
            EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        }
    }
    // With no scroll bar to reach it, each button of the header's form stands inside the header.
    const QRect header = w.dw_1->rect();
    for (const QAbstractButton* button : w.dw_1->findChildren<QAbstractButton*>()) {
        const QRect place(button->mapTo(w.dw_1, QPoint(0, 0)), button->size());
        EXPECT_TRUE(header.contains(place)) << button->objectName().toStdString() << " at " << place.x() << "+"
                                            << place.width() << " in a header " << header.width() << " wide";
    }
}

class MemberScrollBars : public test::contract::MemberContract {};
class ViewScrollBars : public test::contract::ContractFixture, public ::testing::WithParamInterface<ContractView> {};

TEST_P(MemberScrollBars, TheHeaderAndTheCashPartShowNone)
{
    expectNoScrollBars(openMember(GetParam()));
}

TEST_P(ViewScrollBars, TheHeaderAndTheCashPartShowNone)
{
    const ContractView& v = GetParam();
    v.registerWindows(rt::windowClasses(), test::documentClock());
    expectNoScrollBars(openView(v.className, QStringLiteral("X1")));
}

INSTANTIATE_TEST_SUITE_P(Members, MemberScrollBars, ::testing::ValuesIn(test::contract::members()), MemberName());
INSTANTIATE_TEST_SUITE_P(Views, ViewScrollBars, ::testing::ValuesIn(test::contract::views()), MemberName());

} // namespace

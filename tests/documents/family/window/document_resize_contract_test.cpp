// Every member of the family and every view, its window dragged larger and smaller as the
// operator drags its border: the lines' frame and list take the new size (and, where the
// member's layout says so, the header's frame and form, or only the lists' heights), and
// every other control stays where it stood, as large as it was.
#include "contract_fixture.h"

#include "control_places.h"

#include "ui/unit_geometry.h"

#include <QApplication>
#include <QSize>

#include <cstring>
#include <map>
#include <string>

namespace {

using test::contract::ContractMember;
using test::contract::ContractView;
using test::contract::MemberName;

// What a resize sets besides the lines' frame gb_2 and the lines dw_2.
enum class Layout {
    Lines,                  // nothing else
    LinesAndHeaderFrame,    // gb_1 as wide as the lines' frame
    LinesAndHeader,         // gb_1 as wide as the lines' frame, dw_1 as wide as the lines
    ListsSideBySide,        // dw_2 keeps its width; dw_5 takes dw_2's height
};

const struct {
    const char* className;
    Layout layout;
} kOwnLayouts[] = {
    {"w_xsd", Layout::LinesAndHeaderFrame},
    {"w_xsd_th", Layout::LinesAndHeaderFrame},
    {"w_bjd", Layout::LinesAndHeader},
    {"w_xshj", Layout::ListsSideBySide},
};

Layout layoutOf(const char* className)
{
    for (const auto& own : kOwnLayouts)
        if (std::strcmp(own.className, className) == 0)
            return own.layout;
    return Layout::Lines;
}

// The sizes in layout units that the resize gives, from the window's size and the places the
// header's frame and the add-line button keep.
std::map<QString, QSize> sizesAfterResize(documents::DocumentWindow& w, Layout layout,
                                          const std::map<QString, test::ControlPlace>& before)
{
    const rt::UnitRect header = before.at(QStringLiteral("gb_1")).units;
    const int framesWidth = w.width() - 130;
    const int frameHeight = w.height() - header.x - header.height - 250;
    const int linesHeight = frameHeight - before.at(QStringLiteral("cb_5")).units.height - 150;
    std::map<QString, QSize> sizes = {{QStringLiteral("gb_2"), {framesWidth, frameHeight}},
                                      {QStringLiteral("dw_2"), {framesWidth - 90, linesHeight}}};
    const rt::UnitRect form = before.at(QStringLiteral("dw_1")).units;
    switch (layout) {
    case Layout::Lines:
        break;
    case Layout::LinesAndHeader:
        sizes[QStringLiteral("dw_1")] = {framesWidth - 90, form.height};
        [[fallthrough]];
    case Layout::LinesAndHeaderFrame:
        sizes[QStringLiteral("gb_1")] = {framesWidth, header.height};
        break;
    case Layout::ListsSideBySide:
        sizes[QStringLiteral("dw_2")].setWidth(before.at(QStringLiteral("dw_2")).units.width);
        sizes[QStringLiteral("dw_5")] = {before.at(QStringLiteral("dw_5")).units.width, linesHeight};
        break;
    }
    return sizes;
}

// Drags the window `by` pixels larger (or smaller) and checks every control.
void expectDraggedBy(documents::DocumentWindow& w, Layout layout, const QSize& by)
{
    QWidget& controls = *w.dw_1->parentWidget();
    const std::map<QString, test::ControlPlace> before = test::controlPlaces(controls);
    QWidget* shown = w.widget()->window();
    shown->resize(shown->size() + by);
    QApplication::processEvents();
    test::expectOnlySized(before, test::controlPlaces(controls), sizesAfterResize(w, layout, before),
                          "dragged by " + std::to_string(by.width()) + 'x' + std::to_string(by.height()));
    EXPECT_NE(test::controlPlaces(controls).at(QStringLiteral("gb_2")).pixels,
              before.at(QStringLiteral("gb_2")).pixels);
}

class ResizeFixture : public test::contract::ContractFixture {
protected:
    static void expectDragged(documents::DocumentWindow& w, Layout layout)
    {
        w.widget()->window()->showNormal();
        QApplication::processEvents();
        for (const QSize by : {QSize(240, 160), QSize(-320, -200)})
            expectDraggedBy(w, layout, by);
    }
};

class MemberResize : public ResizeFixture, public ::testing::WithParamInterface<ContractMember> {};
class ViewResize : public ResizeFixture, public ::testing::WithParamInterface<ContractView> {};

TEST_P(MemberResize, OnlyTheLinesAndWhatTheLayoutNamesFollowTheWindow)
{
    const ContractMember& m = GetParam();
    expectDragged(openMember(m), layoutOf(m.className));
}

TEST_P(ViewResize, OnlyTheLinesFollowTheWindow)
{
    const ContractView& v = GetParam();
    v.registerWindows(rt::windowClasses(), test::documentClock());
    expectDragged(openView(v.className, QStringLiteral("X1")), layoutOf(v.className));
}

INSTANTIATE_TEST_SUITE_P(Members, MemberResize, ::testing::ValuesIn(test::contract::members()), MemberName());
INSTANTIATE_TEST_SUITE_P(Views, ViewResize, ::testing::ValuesIn(test::contract::views()), MemberName());

} // namespace

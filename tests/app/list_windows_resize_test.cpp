// The windows whose one list follows the window's size (the record lists, the query consoles,
// the stock queries and the daily reports), each dragged larger and smaller as the operator
// drags its border: the list (and, where the window says so, the frame above it) takes the new
// size, and every other control stays where it stood, as large as it was.
#include "logged_in_fixture.h"

#include "control_places.h"

#include "common/autosize/ratio_text.h"

#include "list/views/list_control.h"

#include "ui/testing/window_test_support.h"
#include "ui/unit_geometry.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QSize>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace {

// Where the list's height is measured from: the frame's bottom counted from its x (its
// left edge, as these windows have it) or from its y, or the list's own top.
enum class Below { FrameFromX, FrameFromY, ListTop };

struct ListFit {
    const char* className;
    const char* list;
    int widthLess;       // the list is the window's width less this
    Below below;
    int heightLess;      // and the window's height less that bottom (or top) less this
    bool frameWidens;    // the frame is as wide as the list
    const char* frame = "gb_1";
};

void PrintTo(const ListFit& fit, std::ostream* out)
{
    *out << fit.className;
}

const ListFit kFits[] = {
    {"w_khxx", "dw_khxx", 80, Below::FrameFromX, 150, true},
    {"w_spxx", "dw_khxx", 80, Below::FrameFromX, 150, true},
    {"w_htxx", "dw_khxx", 80, Below::FrameFromX, 150, false},
    {"w_shfw", "dw_1", 80, Below::FrameFromX, 150, false},
    {"w_qccpkc", "dw_1", 80, Below::FrameFromY, 200, false, "gb_2"},
    {"w_cktz", "dw_1", 80, Below::FrameFromY, 150, false},
    {"w_ckdb", "dw_1", 80, Below::FrameFromY, 150, false},
    {"w_cx_xs", "dw_cx_qd", 70, Below::FrameFromY, 250, false},
    {"w_cx_xshj", "dw_cx_qd", 70, Below::FrameFromY, 220, false},
    {"w_cx_wxd", "dw_cx_qd", 70, Below::FrameFromY, 300, false},
    {"w_cx_cktz", "dw_cx_qd", 80, Below::FrameFromY, 200, false},
    {"w_cx_sk", "dw_cx_qd", 80, Below::FrameFromY, 200, false},
    {"w_cx_fk", "dw_cx_qd", 80, Below::FrameFromY, 200, false},
    {"w_cx_ckdb", "dw_cx_qd", 70, Below::FrameFromY, 250, false},
    {"w_cx_jhtj", "dw_cx_qd", 70, Below::FrameFromY, 200, false},
    {"w_cx_xjwl", "dw_cx_qd", 80, Below::FrameFromY, 200, false},
    {"w_cx_fk_qtfy", "dw_cx_qd", 80, Below::FrameFromY, 200, false},
    {"w_cx_sk_qtfy", "dw_cx_qd", 80, Below::FrameFromY, 200, false},
    {"w_cx_cpkc", "dw_1", 100, Below::FrameFromX, 150, false},
    {"w_cx_cpkc_sl", "dw_1", 100, Below::FrameFromX, 150, true},
    {"w_xsrb", "dw_1", 130, Below::FrameFromX, 180, false},
    {"w_jhrb", "dw_1", 130, Below::FrameFromX, 180, false},
    {"w_xsph", "dw_1", 130, Below::FrameFromX, 180, false},
    {"w_jhsptj", "dw_1", 130, Below::FrameFromX, 180, false},
    {"w_xybj", "dw_1", 80, Below::ListTop, 100, false},
    {"w_report_dejg", "dw_1", 80, Below::ListTop, 150, false},
    {"w_cgfk", "dw_cx_qd", 80, Below::FrameFromY, 200, false},
    {"w_xssk", "dw_cx_qd", 80, Below::FrameFromY, 200, false},
    {"w_xhqd", "dw_cx_qd", 80, Below::FrameFromY, 200, false},
};

// Opens a window as the menu does and drags its border as the operator does.
class DraggedWindow : public app_tests::LoggedInOnANewDatabase {
protected:
    // The window of `className`, opened and shown at its own size; null when it did not open.
    static rt::Window* openShown(const char* className)
    {
        EXPECT_EQ(rt::open(QString::fromLatin1(className)), 1) << className;
        rt::Window* w = rt::findWindow(QString::fromLatin1(className));
        if (!w)
            return nullptr;
        w->widget()->window()->showNormal();
        rt::testing::processEvents();
        return w;
    }

    // Drags the window's border `by` pixels wider and higher (or narrower and lower), and
    // names the drag for a failure.
    static std::string dragBy(rt::Window& w, const QSize& by)
    {
        QWidget* shown = w.widget()->window();
        shown->resize(shown->size() + by);
        rt::testing::processEvents();
        return "dragged by " + std::to_string(by.width()) + 'x' + std::to_string(by.height());
    }
};

class ListWindowResize : public DraggedWindow, public ::testing::WithParamInterface<ListFit> {};

TEST_P(ListWindowResize, OnlyTheListAndWhatTheWindowNamesFollowTheDrag)
{
    const ListFit& fit = GetParam();
    rt::Window* w = openShown(fit.className);
    ASSERT_NE(w, nullptr);
    QWidget* list = w->control<QWidget>(QString::fromLatin1(fit.list));
    ASSERT_NE(list, nullptr) << fit.list;
    QWidget& controls = *list->parentWidget();
    for (const QSize by : {QSize(240, 160), QSize(-320, -120)}) {
        const std::map<QString, test::ControlPlace> before = test::controlPlaces(controls);
        const std::string when = dragBy(*w, by);
        const QString frameName = QString::fromLatin1(fit.frame);
        ASSERT_TRUE(fit.below == Below::ListTop || before.count(frameName)) << fit.frame;
        const rt::UnitRect frame = before.count(frameName) ? before.at(frameName).units : rt::UnitRect{};
        const int top = fit.below == Below::ListTop    ? before.at(QString::fromLatin1(fit.list)).units.y
                        : fit.below == Below::FrameFromX ? frame.x + frame.height
                                                         : frame.y + frame.height;
        const int listWidth = w->width() - fit.widthLess;
        const int listHeight = w->height() - top - fit.heightLess;
        std::map<QString, QSize> sized = {{QString::fromLatin1(fit.list), {listWidth, listHeight}}};
        if (fit.frameWidens)
            sized[frameName] = {listWidth, frame.height};
        test::expectOnlySized(before, test::controlPlaces(controls), sized, when);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ListWindowResize, ::testing::ValuesIn(kFits),
                         [](const ::testing::TestParamInfo<ListFit>& info) {
                             return std::string(info.param.className);
                         });

// The windows that keep the proportions their lists had in the work area when they opened:
// each list takes its recorded share of the new work area's width (its x and width) and
// height (its height, not its y); no other control moves.
class ProportionalResize : public DraggedWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(ProportionalResize, EveryListKeepsItsShareOfTheWorkAreaAndNothingElseMoves)
{
    rt::Window* w = openShown(GetParam());
    ASSERT_NE(w, nullptr);
    QWidget& controls = *w->clientArea();
    int lists = 0;
    for (const QSize by : {QSize(240, 160), QSize(-200, -100)}) {
        const std::map<QString, test::ControlPlace> before = test::controlPlaces(controls);
        const std::string when = dragBy(*w, by);
        std::map<QString, QSize> sized;
        for (rt::list::ListControl* list : controls.findChildren<rt::list::ListControl*>(Qt::FindDirectChildrenOnly)) {
            // The shares recorded at opening: "x/y/width/height" of the work area.
            const QStringList shares = common::controlTag(list).split(u'/');
            ASSERT_EQ(shares.size(), 4) << list->objectName().toStdString();
            const rt::UnitRect was = before.at(list->objectName()).units;
            const auto share = [&](int i, int of) { return int(float(of) * shares[i].toFloat()); };
            const rt::UnitRect now = rt::layout::geometry(list);
            EXPECT_EQ(now.x, share(0, w->workspaceWidth())) << list->objectName().toStdString();
            EXPECT_EQ(now.y, was.y) << list->objectName().toStdString();
            sized[list->objectName()] = {share(2, w->workspaceWidth()), share(3, w->workspaceHeight())};
            ++lists;
        }
        // Each list stands at its new x, checked above; the rest of it is its size.
        std::map<QString, test::ControlPlace> shifted = before;
        for (const auto& [name, size] : sized)
            shifted[name].units.x = rt::layout::geometry(controls.findChild<QWidget*>(name)).x;
        test::expectOnlySized(shifted, test::controlPlaces(controls), sized, when);
    }
    EXPECT_GT(lists, 0);
}

const char* const kProportional[] = {"w_kcbb", "w_kcbb_flhz", "w_sntdyb", "w_snzbzyb", "w_yldj", "w_ylkc", "w_cpflhz"};

INSTANTIATE_TEST_SUITE_P(Windows, ProportionalResize, ::testing::ValuesIn(kProportional),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The windows whose list stands on a tab page: the tab control takes the window's width and
// its height less the tab's top and 100, the list the tab's width less 80 and its height less
// `cut`; no other control of the window or of the page moves.
struct TabFit {
    const char* className;
    const char* list;
    int cut;
};

void PrintTo(const TabFit& fit, std::ostream* out)
{
    *out << fit.className;
}

class TabWindowResize : public DraggedWindow, public ::testing::WithParamInterface<TabFit> {};

TEST_P(TabWindowResize, TheTabAndItsListFollowTheDragAndNothingElseMoves)
{
    const TabFit& fit = GetParam();
    rt::Window* w = openShown(fit.className);
    ASSERT_NE(w, nullptr);
    QWidget* tab = w->control<QWidget>(QStringLiteral("tab_1"));
    QWidget* list = w->control<QWidget>(QString::fromLatin1(fit.list));
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(list, nullptr) << fit.list;
    QWidget& page = *list->parentWidget();
    for (const QSize by : {QSize(240, 160), QSize(-200, -100)}) {
        const std::map<QString, test::ControlPlace> window = test::controlPlaces(*w->clientArea());
        const std::map<QString, test::ControlPlace> onPage = test::controlPlaces(page);
        const std::string when = dragBy(*w, by);
        const int tabHeight = w->height() - window.at(QStringLiteral("tab_1")).units.y - 100;
        test::expectOnlySized(window, test::controlPlaces(*w->clientArea()),
                              {{QStringLiteral("tab_1"), {w->width(), tabHeight}}}, when);
        test::expectOnlySized(onPage, test::controlPlaces(page),
                              {{QString::fromLatin1(fit.list), {w->width() - 80, tabHeight - fit.cut}}}, when);
    }
}

const TabFit kTabFits[] = {
    {"w_yfkbb", "dw_2", 360}, {"w_yhzhzjbb", "dw_2", 360}, {"w_dqdj", "dw_2", 360},
    {"w_skjsmxb", "dw_1", 320}, {"w_yskbb", "dw_2", 320}, {"w_yfkbb_ysk", "dw_2", 360},
};

INSTANTIATE_TEST_SUITE_P(Windows, TabWindowResize, ::testing::ValuesIn(kTabFits),
                         [](const ::testing::TestParamInfo<TabFit>& info) {
                             return std::string(info.param.className);
                         });

} // namespace

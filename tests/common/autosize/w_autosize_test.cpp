/*
 * Checks a window that rescales its lists with its work area. On opening, the place of each
 * handled control is written into its tag as ratios to the work area, and a later resize computes
 * the lists' places from those ratios and not from their current places, so rounding does not
 * build up. Around this stand tests of the ratio text itself, of the frame lines, of centring on
 * the screen and of the colours of the area and its fields. Figures are in units.
 */
#include "common/autosize/ratio_text.h"
#include "common/autosize/w_autosize.h"

#include "list/views/list_control.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/unit_geometry.h"
#include "ui/units.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/check_box.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/line.h"
#include "widgets/single_line_edit.h"

#include "ui/testing/window_test_support.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

// A report window as the system's inherit it: a list, a few plain controls and a shape the
// ancestor does not handle, in a work area of 2600 by 1400.
class w_test_report : public common::w_autosize {
public:
    // The controls are created here, before the window opens, because opening is when the ratios
    // are recorded. One added later has none and is not rescaled.
    w_test_report()
    {
        setSize(2600, 1400);
        dw_1 = new rt::list::ListControl(QStringLiteral("dw_1"), rt::UnitRect{59, 300, 2455, 1000}, clientArea());
        cb_1 = new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("确定"),
                                              rt::UnitRect{100, 100, 300, 100}, clientArea());
        cbx_1 = new rt::widgets::CheckBox(QStringLiteral("cbx_1"), QStringLiteral("全部"),
                                          rt::UnitRect{500, 100, 300, 80}, clientArea());
        // Both preset tags are there to be looked at after opening: the check box is handled and
        // loses its text to the ratios, the plain widget keeps its own.
        common::setControlTag(cbx_1, QStringLiteral("design"));
        r_1 = new QWidget(clientArea());
        r_1->setObjectName(QStringLiteral("r_1"));
        common::setControlTag(r_1, QStringLiteral("shape"));
    }

    // Calls the resize step directly with a work area in units, so the expected figures are free
    // of the rounding to pixels that a real change of the window's size brings.
    void resizeTo(int width, int height) { resize(0, width, height); }
    using common::w_autosize::of_getbl;

    rt::list::ListControl* dw_1;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CheckBox* cbx_1;
    QWidget* r_1;
};

// Opens the report window by its registered name for each test. The window pointer does not own
// the window.
class AutoResizingWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        rt::windowClasses().add<w_test_report>(QStringLiteral("w_test_report"));
        ASSERT_EQ(rt::open(QStringLiteral("w_test_report")), 1);
        window = rt::findWindow<w_test_report>(QStringLiteral("w_test_report"));
        ASSERT_NE(window, nullptr);
    }

    static rt::UnitRect place(QWidget* control) { return rt::layout::geometry(control); }

    rt::testing::UiTestScope ui;
    w_test_report* window = nullptr;
};

TEST_F(AutoResizingWindow, OpeningRecordsTheRatiosOfHandledControls)
{
    // x and width are divided by 2600, y and height by 1400, with three decimals kept: 59 / 2600 =
    // 0.023, 300 / 1400 = 0.214, 2455 / 2600 = 0.944, 1000 / 1400 = 0.714.
    EXPECT_EQ(common::controlTag(window->dw_1), QStringLiteral("0.023/0.214/0.944/0.714"));
    // For a line the four parts are its two end points instead of place and size: 59 / 2600, 32 /
    // 1400, 59 / 2600 and 1304 / 1400.
    EXPECT_EQ(common::controlTag(window->ln_1), QStringLiteral("0.023/0.023/0.023/0.931"));
    EXPECT_FALSE(common::controlTag(window->cb_1).isEmpty());
    EXPECT_NE(common::controlTag(window->cbx_1), QStringLiteral("design"));   // replaced
    EXPECT_EQ(common::controlTag(window->r_1), QStringLiteral("shape"));      // not handled: kept
}

TEST_F(AutoResizingWindow, ListsFollowTheWorkAreaFromTheRecordedRatios)
{
    const rt::UnitRect button = place(window->cb_1);
    window->resizeTo(3100, 1700);
    // 3100 * 0.023 = 71.3, 3100 * 0.944 = 2926.4 and 1700 * 0.714 = 1213.8, all cut to whole
    // units. The y is not scaled and stays 300, although its ratio is recorded.
    EXPECT_EQ(place(window->dw_1), (rt::UnitRect{71, 300, 2926, 1213}));
    window->resizeTo(2600, 1400);
    // Back at the design size the list is a unit smaller than designed, 2454 by 999, because
    // 2454.4 and 999.6 are cut and the ratios had been rounded to three decimals.
    EXPECT_EQ(place(window->dw_1), (rt::UnitRect{59, 300, 2454, 999}));
    // Nothing builds up: the same size again gives the same place.
    window->resizeTo(2600, 1400);
    EXPECT_EQ(place(window->dw_1), (rt::UnitRect{59, 300, 2454, 999}));
    // A work area of nothing collapses the list; the next real size restores it.
    window->resizeTo(0, 0);
    EXPECT_EQ(place(window->dw_1), (rt::UnitRect{0, 300, 0, 0}));
    window->resizeTo(3100, 1700);
    EXPECT_EQ(place(window->dw_1), (rt::UnitRect{71, 300, 2926, 1213}));
    // The button has ratios in its tag too, but resizing leaves it where it was.
    EXPECT_EQ(place(window->cb_1), button);
}

TEST_F(AutoResizingWindow, ResizingTheWindowItselfRescales)
{
    window->setSize(3100, 1700);
    // The size change reaches the window through events, so these must run before the list is
    // looked at.
    rt::testing::processEvents();
    QApplication::processEvents();
    const rt::UnitRect shown = place(window->dw_1);
    // The expectation starts from the width the window really has, since pixels may not allow
    // exactly 3100 units, and uses float with a cut to int to round as the window does.
    EXPECT_EQ(shown.x, int(float(window->width()) * 0.023f));
    EXPECT_EQ(shown.width, int(float(window->width()) * 0.944f));
    EXPECT_EQ(shown.height, 1213);
    EXPECT_EQ(shown.y, 300);
}

TEST_F(AutoResizingWindow, AListWithoutRatiosKeepsItsPlace)
{
    auto* late = new rt::list::ListControl(QStringLiteral("dw_2"), rt::UnitRect{10, 20, 300, 400}, window->clientArea());
    window->resizeTo(3100, 1700);
    EXPECT_EQ(place(late), (rt::UnitRect{10, 20, 300, 400}));
    EXPECT_EQ(place(window->dw_1), (rt::UnitRect{71, 300, 2926, 1213}));
}

TEST_F(AutoResizingWindow, FrameLinesFollowTheLeftAndTopLines)
{
    window->resizeTo(3100, 1700);
    // The right line takes its x from the end of the top line, 2514, and its y values from the
    // left line, 32 to 1304. The work area plays no part: the same figures are expected at 3100
    // and at 2600.
    EXPECT_EQ(window->ln_2->beginUnits(), QPoint(2514, 32));
    EXPECT_EQ(window->ln_2->endUnits(), QPoint(2514, 1304));
    EXPECT_EQ(window->ln_4->beginUnits(), QPoint(59, 1304));
    EXPECT_EQ(window->ln_4->endUnits(), QPoint(2518, 1304));

    window->ln_3->setEnds({59, 84}, {2514, 84});   // a lowered top line
    window->resizeTo(2600, 1400);
    // Still 32 and not 84: lowering the top line does not move the start of the right one.
    EXPECT_EQ(window->ln_2->beginUnits(), QPoint(2514, 32));
    EXPECT_EQ(window->ln_2->endUnits(), QPoint(2514, 1304));
    EXPECT_EQ(window->ln_4->beginUnits(), QPoint(59, 1304));
    for (auto* line : {window->ln_1, window->ln_2, window->ln_3, window->ln_4})
        EXPECT_FALSE(line->isVisible());
}

TEST(RatioText, SplitsIntoAtMostFourParts)
{
    using Parts = std::array<std::optional<QString>, 4>;
    const auto s = [](const char* t) { return std::optional<QString>(QString::fromUtf8(t)); };
    // A part the text does not reach is nullopt, while one between two slashes is present but
    // empty. A fifth part is dropped, and blanks inside a part are kept.
    const std::pair<const char*, Parts> cases[] = {
        {"0.1/0.2", {s("0.1"), s("0.2"), std::nullopt, std::nullopt}},
        {"0.1/0.2/0.3/0.4/0.5", {s("0.1"), s("0.2"), s("0.3"), s("0.4")}},
        {"0.1/0.2/0.3/0.4/   ", {s("0.1"), s("0.2"), s("0.3"), s("0.4")}},
        {"0.1//0.3/ 0.4 ", {s("0.1"), s(""), s("0.3"), s(" 0.4 ")}},
    };
    for (const auto& [text, parts] : cases) {
        const auto split = common::splitRatioText(QString::fromUtf8(text));
        ASSERT_TRUE(split.has_value()) << text;
        EXPECT_EQ(*split, parts) << text;
    }
    EXPECT_FALSE(common::splitRatioText(QString()).has_value());
    // A work area without width gives no text at all, as there is nothing to divide by.
    EXPECT_EQ(common::ratioText(59, 300, 2455, 1000, 0, 1400), QString());
    // 1300 / 2600 is written as 0.5 and whole numbers without decimals, so the three decimals are
    // an upper limit.
    EXPECT_EQ(common::ratioText(1300, 0, 2600, 1400, 2600, 1400), QStringLiteral("0.5/0/1/1"));
}

TEST_F(AutoResizingWindow, AnEmptyRatioTextLeavesTheOutputsAsTheyWere)
{
    std::optional<QString> x = QStringLiteral("a"), y = QStringLiteral("b"), w, h = QStringLiteral("d");
    w_test_report::of_getbl(QString(), x, y, w, h);
    EXPECT_EQ(x, QStringLiteral("a"));
    EXPECT_EQ(h, QStringLiteral("d"));
    // Once there is a text, all four outputs are set: h is missing from it and loses its earlier
    // "d".
    w_test_report::of_getbl(QStringLiteral("0.1/0.2"), x, y, w, h);
    EXPECT_EQ(x, QStringLiteral("0.1"));
    EXPECT_FALSE(h.has_value());
}

// Window positions are held in pixels: a place in units reads back as the nearest they allow.
int xAsShown(int units) { return rt::units::xFromPixels(rt::units::xToPixels(units)); }

TEST_F(AutoResizingWindow, CentringOnTheScreen)
{
    window->setSize(2000, 1000);
    EXPECT_EQ(window->f_center(rt::ScreenSize{4681, 1952}), 1);
    // (4681 - 2000) / 2 = 1340.5, cut to 1340, and (1952 - 1000) / 2 = 476.
    EXPECT_EQ(window->x(), xAsShown(1340));
    EXPECT_EQ(window->y(), 476);

    // Wider than the screen: X 1 on that axis, still centred on the other.
    window->setSize(5000, 1000);
    EXPECT_EQ(window->f_center(rt::ScreenSize{4681, 1952}), 1);
    EXPECT_EQ(window->x(), xAsShown(1));
    EXPECT_EQ(window->y(), 476);

    // One missing screen dimension is enough for -1, and the window then stays where it is.
    EXPECT_EQ(window->f_center(rt::ScreenSize{}), -1);
    EXPECT_EQ(window->f_center(rt::ScreenSize{0, 1952}), -1);
    EXPECT_EQ(window->x(), xAsShown(1));
}

} // namespace

namespace {

// The window's area takes the button face; what the operator types into keeps the white it
// has in every other window, also where it was placed on the area after the colour was given.
TEST_F(AutoResizingWindow, TheAreaTakesTheButtonFaceAndItsFieldsStayWhite)
{
    const QColor buttonFace = rt::widgets::ColorCode(rt::widgets::colors::kButtonFace).color();
    QWidget* area = window->clientArea();
    EXPECT_EQ(area->palette().color(QPalette::Window), buttonFace);
    // These fields are created after the window has opened, so they cover the case of being placed
    // on an area that already has its colour.
    const std::vector<std::pair<const char*, QWidget*>> fields = {
        {"single-line edit", new rt::widgets::SingleLineEdit(QStringLiteral("sle_1"), rt::UnitRect{100, 200, 600, 80}, area)},
        {"date field", new rt::widgets::EditMask(QStringLiteral("em_1"), QStringLiteral("yyyy-mm-dd"),
                                                 rt::UnitRect{800, 200, 450, 90}, area)},
        {"drop-down", new rt::widgets::DropDownListBox(QStringLiteral("ddlb_1"), rt::UnitRect{1300, 200, 600, 600}, area)},
    };
    const QColor white = QApplication::palette().color(QPalette::Base);
    // If the two colours were equal, the checks below would pass even for fields that had taken
    // over the area's colour.
    ASSERT_NE(white, buttonFace);
    for (const auto& [what, field] : fields)
        EXPECT_EQ(field->palette().color(QPalette::Base), white) << what;
}

} // namespace

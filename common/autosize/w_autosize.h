#pragma once

#include "ui/screen.h"
#include "ui/window.h"

#include <QString>

#include <optional>

namespace rt::widgets {
class Line;
}

namespace common {

// The ancestor of report and query windows whose lists follow the window's size. At open
// (ue_position) every control of the window's own that it handles gets the ratio text of its
// place and size in the work area as its tag; at every resize each list control takes its X,
// width and height from that text and the new work area (its Y stays), and the hidden frame
// lines are laid again (ue_setline). The ratios are read only from the tags, so rounding
// never builds up over many resizes.
//
// A window inheriting it adds its controls after the four frame lines; one that extends open
// or resize calls w_autosize::open() / resize() first. A list control without ratio text
// (made after the window opened) keeps its place and size.
class w_autosize : public rt::Window {
    Q_OBJECT

public:
    explicit w_autosize(rt::WindowKind kind = rt::WindowKind::Main);

    // Centres the window on the screen: each axis on which the window is smaller than the
    // screen, otherwise 1. -1, and the window stays, when the screen is unknown or smaller
    // than one unit.
    int f_center();
    int f_center(const rt::ScreenSize& screenInUnits);

    // The hidden frame: grey left and top, white right and bottom.
    rt::widgets::Line* ln_1;
    rt::widgets::Line* ln_2;
    rt::widgets::Line* ln_3;
    rt::widgets::Line* ln_4;

protected:
    // Lays the top frame line at `y` along its whole length, as the report windows whose
    // heading stands higher do.
    void lowerTopLine(int y);

    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

    // Splits a ratio text into its four parts; a part that is not there becomes none.
    // An empty text leaves the four outputs as they were.
    static void of_getbl(const QString& vs_blstr, std::optional<QString>& rs_xbl, std::optional<QString>& rs_ybl,
                         std::optional<QString>& rs_wbl, std::optional<QString>& rs_hbl);


private:
    void ue_position();
    void ue_setline();
    void rescale(QWidget* list, int newWidth, int newHeight);
};

} // namespace common

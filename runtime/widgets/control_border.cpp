/*
 * Maps each border style to a QFrame shape and shadow, replacing whatever frame style the control
 * had.
 */
#include "control_border.h"

#include <QFrame>

namespace rt::widgets {

void applyBorder(QFrame& control, ControlBorder border)
{
    switch (border) {
    case ControlBorder::None: control.setFrameStyle(QFrame::NoFrame); break;
    case ControlBorder::Box: control.setFrameStyle(QFrame::Box | QFrame::Plain); break;
    case ControlBorder::ShadowBox:
        control.setFrameStyle(QFrame::Box | QFrame::Raised);
        break;
    case ControlBorder::Lowered: control.setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case ControlBorder::Raised: control.setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    }
    // Set for None as well, where it has no effect: a NoFrame frame has width 0.
    control.setLineWidth(1);
}

} // namespace rt::widgets

/*
 * Builds a fixed-size pop-up without a title bar around one picture, and centres it on opening.
 * The picture, 2245 by 1056, leaves a narrow strip of the 2258 by 1068 window free.
 */
#include "w_welc.h"

#include "centre_on_screen.h"

#include "ui/control_builder.h"
#include "widgets/picture_control.h"

namespace common {

w_welc::w_welc()
    : Window(rt::WindowKind::Popup)
{
    setTitleBar(false);
    setResizable(false);
    setSize(2258, 1068);
    rt::ControlBuilder build(*this);
    p_1 = build.add(new rt::widgets::PictureControl(QStringLiteral("p_1"), QStringLiteral("welcom.bmp"),
                                                    {0, 0, 2245, 1056}));
}

long w_welc::open()
{
    centreOnScreen(*this);
    return 0;
}

} // namespace common

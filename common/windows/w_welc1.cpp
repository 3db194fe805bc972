/*
 * Builds a fixed-size pop-up without a title bar around one picture, and centres it on opening.
 * The picture's area is as high as the window, 1248, and 5 units narrower, 2464 against 2469.
 */
#include "w_welc1.h"

#include "centre_on_screen.h"

#include "ui/control_builder.h"
#include "widgets/picture_control.h"

namespace common {

w_welc1::w_welc1()
    : Window(rt::WindowKind::Popup)
{
    setTitleBar(false);
    setResizable(false);
    setSize(2469, 1248);
    rt::ControlBuilder build(*this);
    p_1 = build.add(new rt::widgets::PictureControl(QStringLiteral("p_1"),
                                                    QStringLiteral("res\\启动画面.jpg"),
                                                    {0, 0, 2464, 1248}));
    p_1->setOriginalSize(true);
}

long w_welc1::open()
{
    centreOnScreen(*this);
    return 0;
}

} // namespace common

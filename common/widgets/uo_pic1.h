#pragma once

#include "widgets/picture_control.h"
#include "widgets/picture_name_rule.h"

namespace common {

// The hover button of the navigation pages. A move over it shows its hover picture
// ("…_1.jpg") and raises the shared u_ifmove flag; nothing of the button takes the hover
// back: the page does, through showNormal, when the pointer next moves over the page.
class uo_pic1 : public rt::widgets::PictureControl {
    Q_OBJECT
public:
    static constexpr rt::UnitRect kDefaultRect{0, 0, 165, 144};

    uo_pic1(const QString& name, const QString& pictureName, const rt::UnitRect& rect = kDefaultRect,
            QWidget* parent = nullptr);

    void showHover();
    // Back to the stem's ".jpg"; a name no longer than the stem is left alone, as the pages
    // leave it.
    void showNormal();

private:
    void hovered(int x, int y);

    rt::widgets::PictureNameRule m_rule = rt::widgets::PictureNameRule::pageRule();
};

} // namespace common

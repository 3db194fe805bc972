#pragma once

#include "widgets/picture_button.h"

namespace common {

// The pressed-and-normal picture button of the log-in window: highlighted ("…2.jpg") on a
// move over it, a press and the focus, normal ("…1.jpg") on the release and when the focus
// leaves; Enter clicks it. The holding window scripts its clicked.
class uo_pic : public rt::widgets::PictureButton {
    Q_OBJECT
public:
    static constexpr rt::UnitRect kDefaultRect{0, 0, 827, 308};

    uo_pic(const QString& name, const QString& pictureName, const rt::UnitRect& rect = kDefaultRect,
           QWidget* parent = nullptr);

protected:
    // Any key while Enter is held down clicks too, as Enter itself does.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace common

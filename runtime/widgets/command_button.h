#pragma once

#include "ui/unit_rect.h"

#include <QPushButton>

namespace rt::widgets {

// The system's command button. Its caption may carry an access key ("保存[&S]",
// "取 消(&E)"): Alt with the letter clicks it at the key's press. Enter while it has the focus clicks
// it. As its window's default button it answers Enter, as its cancel button Esc,
// also while hidden: the flags set the window's default and cancel button
// (rt::Window::setDefaultButton), so set them once the button is in its window;
// outside a window they do nothing.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& name, const QString& caption, const UnitRect& rect,
                  QWidget* parent = nullptr);

    void setDefaultButton(bool isDefault);
    void setCancelButton(bool isCancel);
    bool isDefaultButton() const;
    bool isCancelButton() const;
    void setBold(bool bold);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace rt::widgets

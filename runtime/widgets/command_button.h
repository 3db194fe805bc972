#pragma once

#include "unit_rect.h"

#include <QPushButton>

namespace rt::widgets {

// The system's command button. Its caption may carry an access key ("保存[&S]",
// "取 消(&E)"): Alt with the letter clicks it. Enter while it has the focus clicks
// it. As the window's default button it answers Enter, as its cancel button Esc,
// also while hidden (see DialogKeyRouter); set these once the button is in its window.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& name, const QString& caption, const UnitRect& rect,
                  QWidget* parent);

    void setDefaultButton(bool isDefault);
    void setCancelButton(bool isCancel);
    bool isDefaultButton() const;
    bool isCancelButton() const;
    void setBold(bool bold);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace rt::widgets

#pragma once

#include "picture_control.h"
#include "picture_name_rule.h"

namespace rt::widgets {

// A picture that acts as a button. Its picture is highlighted while the pointer
// moves over it, while the left button is pressed on it and while it has the focus,
// and goes back to normal when the button is released and when the focus leaves;
// leaving it with the pointer does not restore it (the window's background does).
// The names follow its PictureNameRule ("res\登录1.jpg" ↔ "res\登录2.jpg"). Enter
// while it has the focus clicks it. It takes the focus by Tab and by click.
class PictureButton : public PictureControl {
    Q_OBJECT
public:
    PictureButton(const QString& name, const QString& pictureName, const UnitRect& rect,
                  QWidget* parent = nullptr, PictureNameRule rule = PictureNameRule::buttonRule());

    const PictureNameRule& rule() const { return m_rule; }
    void showHighlighted();
    void showNormal();
    bool isShowingHighlighted() const { return m_rule.isHighlighted(pictureName()); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setPictureIfChanged(const QString& pictureName);

    PictureNameRule m_rule;
};

} // namespace rt::widgets

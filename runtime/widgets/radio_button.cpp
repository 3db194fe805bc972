/*
 * Radio buttons whose groups come from geometry: siblings with the same smallest enclosing group
 * box belong together. Clicks and arrow keys both end in nextCheckState, which calls choose for an
 * automatic button. The group is worked out anew each time, so moving a button or a box changes it
 * without further calls.
 */
#include "radio_button.h"

#include "group_box.h"
#include "ui/unit_geometry.h"

#include <QKeyEvent>

namespace rt::widgets {

RadioButton::RadioButton(const QString& name, const QString& caption, const UnitRect& rect,
                         QWidget* parent)
    : QRadioButton(caption, parent)
{
    setObjectName(name);
    // Groups follow the group boxes, not the parent widget, so Qt's own exclusion
    // by parent is off.
    setAutoExclusive(false);
    rt::layout::setGeometry(this, rect);
}

const GroupBox* RadioButton::groupBox() const
{
    if (!parentWidget())
        return nullptr;
    const GroupBox* smallest = nullptr;
    const auto boxes = parentWidget()->findChildren<GroupBox*>(Qt::FindDirectChildrenOnly);
    for (const GroupBox* box : boxes) {
        if (!box->geometry().contains(geometry()))
            continue;
        // The area is taken in 64 bits so that large frames cannot overflow; of two equal frames
        // the first found stays.
        const auto area = [](const QRect& r) { return qint64(r.width()) * r.height(); };
        if (!smallest || area(box->geometry()) < area(smallest->geometry()))
            smallest = box;
    }
    return smallest;
}

void RadioButton::nextCheckState()
{
    // Replaces Qt's own step, so a click leaves a non-automatic button's state as it was.
    if (m_automatic)
        choose();
}

void RadioButton::choose()
{
    setChecked(true);
    if (!parentWidget())
        return;
    const GroupBox* group = groupBox();
    const auto buttons = parentWidget()->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly);
    for (RadioButton* other : buttons)
        if (other != this && other->m_automatic && other->groupBox() == group)
            other->setChecked(false);
}

void RadioButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
    const bool backward = key == Qt::Key_Left || key == Qt::Key_Up;
    // Arrow keys may carry the keypad modifier, so it is let through; with Shift, Ctrl or Alt the
    // key goes to Qt's handling.
    if ((!forward && !backward) || (event->modifiers() & ~Qt::KeypadModifier)) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    if (RadioButton* next = neighbour(forward)) {
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // click() emits the signals of a mouse click, and a non-automatic neighbour gets the focus
        // without being checked.
        next->click();
    }
    // Accepted even without a neighbour, so the key does not travel on to the parent.
    event->accept();
}

RadioButton* RadioButton::neighbour(bool forward) const
{
    if (!parentWidget())
        return nullptr;
    const GroupBox* group = groupBox();
    QList<RadioButton*> members;
    // This button is listed even when hidden or disabled, since its position is the starting
    // point.
    for (RadioButton* button : parentWidget()->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly))
        if (button == this || (button->isVisible() && button->isEnabled() && button->groupBox() == group))
            members.push_back(button);
    const qsizetype count = members.size();
    const qsizetype at = members.indexOf(const_cast<RadioButton*>(this));
    if (count < 2 || at < 0)
        return nullptr;
    // Adding count - 1 steps back without going negative: of 3 buttons, from 0 back gives (0 + 2)
    // % 3 = 2.
    return members.at((at + (forward ? 1 : count - 1)) % count);
}

} // namespace rt::widgets

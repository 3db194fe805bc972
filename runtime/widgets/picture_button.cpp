/*
 * Swaps a button's picture between its normal and highlighted names as pointer and focus change,
 * and turns Enter into a click. The current picture name is the only record of the state, and the
 * rule derives the other name from it.
 */
#include "picture_button.h"

#include "mouse_event_reporter.h"

#include <QKeyEvent>

namespace rt::widgets {

PictureButton::PictureButton(const QString& name, const QString& pictureName, const UnitRect& rect,
                             QWidget* parent, PictureNameRule rule)
    : PictureControl(name, pictureName, rect, parent), m_rule(std::move(rule))
{
    setFocusPolicy(Qt::StrongFocus);
    connect(&mouse(), &MouseEventReporter::moved, this, [this](uint, int x, int y) {
        // A move is ignored only when neither coordinate is above zero: (0, 3) highlights, (0, 0)
        // does not.
        if (x > 0 || y > 0)
            showHighlighted();
    });
    connect(&mouse(), &MouseEventReporter::pressed, this, [this](uint flags, int, int) {
        // Bit 1 is the left button, as keyFlags sets it.
        if (flags & 1)
            showHighlighted();
    });
    connect(&mouse(), &MouseEventReporter::released, this, [this](uint flags, int, int) {
        if (flags & 1)
            showNormal();
    });
}

void PictureButton::showHighlighted()
{
    setPictureIfChanged(m_rule.highlighted(pictureName()));
}

void PictureButton::showNormal()
{
    setPictureIfChanged(m_rule.normal(pictureName()));
}

void PictureButton::setPictureIfChanged(const QString& name)
{
    // Moves arrive in a stream while the pointer is over the button; only a real change sets the
    // picture again.
    if (name != pictureName())
        setPictureName(name);
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit clicked();
        // Enter stops here and does not reach the base class.
        return;
    }
    PictureControl::keyPressEvent(event);
}

void PictureButton::focusInEvent(QFocusEvent* event)
{
    showHighlighted();
    PictureControl::focusInEvent(event);
}

void PictureButton::focusOutEvent(QFocusEvent* event)
{
    showNormal();
    PictureControl::focusOutEvent(event);
}

} // namespace rt::widgets

/*
 * Lets the operator drag a bar between registered controls and resizes them when the button is
 * released. A press records where the bar was grabbed, and each move shifts only the bar, within
 * limits worked out afresh from the controls' present geometry. The release moves it once more,
 * fits the controls to it and emits moved. Bar and controls must share a parent, as their
 * positions are compared directly.
 */
#include "split_bar.h"

#include "ui/units.h"
#include "ui/unit_geometry.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <climits>

namespace rt::widgets {

SplitBar::SplitBar(const QString& name, const UnitRect& rect, QWidget* parent)
    : QWidget(parent), m_vertical(rect.height >= rect.width)
{
    setObjectName(name);
    rt::layout::setGeometry(this, rect);
    setCursor(m_vertical ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

int SplitBar::registerControl(QWidget* control, int side)
{
    const bool fits = m_vertical ? (side == Left || side == Right) : (side == Above || side == Below);
    if (!control || !fits)
        return -1;
    m_registered.push_back(Registered{control, Side(side)});
    return 1;
}

std::pair<int, int> SplitBar::limits() const
{
    const int minimum =
        m_vertical ? rt::units::xToPixels(kMinimumUnits) : rt::units::yToPixels(kMinimumUnits);
    const int thickness = m_vertical ? width() : height();
    int lowest = INT_MIN;
    int highest = INT_MAX;
    for (const Registered& registered : m_registered) {
        if (!registered.control)
            continue;
        const QRect r = registered.control->geometry();
        // The far side also gives up the bar's own thickness. With a minimum of 10 pixels, a bar 6
        // wide, a left control starting at 0 and a right one whose last pixel is 199, the bar may
        // stand from 10 to 200 - 10 - 6 = 184; at 184 it ends at 190 and leaves 10.
        if (registered.side == Left || registered.side == Above)
            lowest = std::max(lowest, (m_vertical ? r.left() : r.top()) + minimum);
        else
            highest = std::min(highest, (m_vertical ? r.right() : r.bottom()) + 1 - minimum - thickness);
    }
    // Controls too close together for two minimums would cross the limits, and std::clamp needs
    // them in order; the left or upper control's minimum wins.
    if (lowest > highest)
        highest = lowest;
    return {lowest, highest};
}

void SplitBar::moveBarTo(int position)
{
    const auto [lowest, highest] = limits();
    const int clamped = std::clamp(position, lowest, highest);
    move(m_vertical ? QPoint(clamped, y()) : QPoint(x(), clamped));
}

void SplitBar::applyToControls()
{
    const int barStart = along(pos());
    const int barEnd = barStart + (m_vertical ? width() : height());
    for (const Registered& registered : m_registered) {
        QWidget* control = registered.control;
        if (!control)
            continue;
        QRect r = control->geometry();
        // QRect's right and bottom edges are inclusive: with the bar at 100 the control's last
        // pixel is 99.
        if (registered.side == Left)
            r.setRight(barStart - 1);
        else if (registered.side == Above)
            r.setBottom(barStart - 1);
        else if (registered.side == Right)
            r.setLeft(barEnd);
        else
            r.setTop(barEnd);
        control->setGeometry(r);
    }
}

void SplitBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_dragging ? palette().color(QPalette::Dark)
                                        : palette().color(QPalette::Button));
}

void SplitBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_dragging = true;
    m_grabOffset = along(event->position().toPoint());
    raise();
    update();
}

void SplitBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return QWidget::mouseMoveEvent(event);
    // Measured in the parent, since the bar itself moves under the pointer. Grabbed 3 pixels in,
    // with the pointer at 150, the bar goes to 147.
    moveBarTo(along(mapToParent(event->position().toPoint())) - m_grabOffset);
}

void SplitBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    moveBarTo(along(mapToParent(event->position().toPoint())) - m_grabOffset);
    // Reads the bar's position, so it must follow the last move.
    applyToControls();
    update();
    emit moved();
}

} // namespace rt::widgets

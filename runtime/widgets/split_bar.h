#pragma once

#include "ui/unit_rect.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace rt::widgets {

// The system's split bar: a bar between controls of one parent that the operator
// drags to move the border between them. A bar at least as tall as it is wide
// divides left from right (and shows the west-east pointer), otherwise above from
// below. When the drag ends the bar stays where it was dropped, within the limits
// that leave every registered control at least the minimum size (20 units), and
// the controls follow: those on the left (above) end at the bar, those on the
// right (below) begin after it and keep their far edge.
class SplitBar : public QWidget {
    Q_OBJECT
public:
    enum Side { Left = 1, Right = 2, Above = 3, Below = 4 };
    static constexpr int kMinimumUnits = 20;

    SplitBar(const QString& name, const UnitRect& rect, QWidget* parent = nullptr);

    bool isVertical() const { return m_vertical; }
    // 1 when registered; -1 for a null control or a side that does not fit the
    // bar (left or right of a horizontal bar, above or below a vertical one).
    int registerControl(QWidget* control, int side);

signals:
    void moved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Registered {
        QPointer<QWidget> control;
        Side side;
    };

    // Bar positions (left or top edge, in the parent's pixels) the drag may reach.
    std::pair<int, int> limits() const;
    int along(const QPoint& point) const { return m_vertical ? point.x() : point.y(); }
    void moveBarTo(int position);
    void applyToControls();

    bool m_vertical;
    std::vector<Registered> m_registered;
    bool m_dragging = false;
    int m_grabOffset = 0;
};

} // namespace rt::widgets

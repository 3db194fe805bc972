#pragma once

#include <QPoint>
#include <QWidget>

namespace rt::widgets {

// The system's line control: from one point to another of its parent, in layout
// units, with a thickness in units (at least one pixel) and a colour long. It
// takes no mouse input.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(const QString& name, const QPoint& beginUnits, const QPoint& endUnits, int thicknessUnits,
         qint64 colorCode, QWidget* parent = nullptr);

    void setEnds(const QPoint& beginUnits, const QPoint& endUnits);
    QPoint beginUnits() const { return m_begin; }
    QPoint endUnits() const { return m_end; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint m_begin;
    QPoint m_end;
    int m_thicknessPixels;
    qint64 m_colorCode;
};

} // namespace rt::widgets

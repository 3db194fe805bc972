#pragma once

#include "ui/unit_rect.h"

#include <QSlider>

namespace rt::widgets {

// The system's track bar: a horizontal slider with tick marks below it. Every way
// the operator changes the position (arrow keys, page keys, dragging, a click)
// emits `moved` with the new position; a position the program sets does not.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    struct Settings {
        int minimum = 10;
        int maximum = 100;
        int position = 100;
        int tickFrequency = 10;
        int lineStep = 5;
        int pageStep = 5;
    };

    TrackBar(const QString& name, const UnitRect& rect, const Settings& settings,
             QWidget* parent = nullptr);

signals:
    void moved(int position);
};

} // namespace rt::widgets

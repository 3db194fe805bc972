#include "track_bar.h"

#include "ui/unit_geometry.h"

namespace rt::widgets {

TrackBar::TrackBar(const QString& name, const UnitRect& rect, const Settings& settings,
                   QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    setObjectName(name);
    setRange(settings.minimum, settings.maximum);
    setValue(settings.position);
    setTickInterval(settings.tickFrequency);
    setTickPosition(QSlider::TicksBelow);
    setSingleStep(settings.lineStep);
    setPageStep(settings.pageStep);
    rt::layout::setGeometry(this, rect);
    // actionTriggered comes with the new slider position, before the value follows: the value
    // is brought along first, so a handler of moved reads the position it reports.
    connect(this, &QAbstractSlider::actionTriggered, this, [this] {
        setValue(sliderPosition());
        emit moved(value());
    });
}

} // namespace rt::widgets

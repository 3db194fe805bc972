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
    // actionTriggered comes with the new slider position, before the value follows.
    connect(this, &QAbstractSlider::actionTriggered, this, [this] { emit moved(sliderPosition()); });
}

} // namespace rt::widgets

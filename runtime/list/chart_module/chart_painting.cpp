#include "chart_painting.h"

#include "chart_building.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>

namespace rt::list {

void paintChart(QPainter& painter, const QRectF& target, const ChartData& data)
{
    if (target.width() < 1 || target.height() < 1)
        return;
    // The chart is laid out at a screen's size and scaled onto the target, so its
    // fonts keep their proportion to it on every device.
    const double width = 960;
    const double height = width * target.height() / target.width();
    QGraphicsScene scene;
    QChart* chart = makeChart(data);
    scene.addItem(chart);
    chart->setGeometry(QRectF(0, 0, width, height));
    if (QGraphicsLayout* layout = chart->layout())
        layout->activate();
    chart->setBackgroundRoundness(0);
    scene.setSceneRect(0, 0, width, height);
    scene.render(&painter, target, QRectF(0, 0, width, height));
}

} // namespace rt::list

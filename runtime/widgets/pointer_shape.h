#pragma once

#include <QStringView>
#include <Qt>

namespace rt::widgets {

// The pointer a control names ("HyperLink!", "SizeNS!", "HourGlass!"). Names of
// pointer files and unknown names give the arrow.
Qt::CursorShape pointerShape(QStringView name);

} // namespace rt::widgets

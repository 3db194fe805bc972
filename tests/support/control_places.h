#pragma once

#include "ui/unit_rect.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <map>
#include <string>

class QWidget;

namespace test {

// Where a control stands: in pixels, and in layout units.
struct ControlPlace {
    QRect pixels;
    rt::UnitRect units;
};

// The named children of `parent` (a window's own controls, not those a list or a panel
// holds), by name.
std::map<QString, ControlPlace> controlPlaces(const QWidget& parent);

// Expects every control of `after` to stand as it stood `before`, but those named in `sized`,
// which keep their x and y and take the size given there (layout units). `when` names the
// change in a failure.
void expectOnlySized(const std::map<QString, ControlPlace>& before, const std::map<QString, ControlPlace>& after,
                     const std::map<QString, QSize>& sized, const std::string& when);

} // namespace test

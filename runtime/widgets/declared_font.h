#pragma once

#include "control_font.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace rt::widgets {

// Reads one attribute of a layout object by its key; std::nullopt when it is not written.
using AttributeReader = std::function<std::optional<QString>(QStringView key)>;

// The font a layout object declares by its font.face, font.height, font.weight, font.italic and
// font.underline attributes, the default font's values standing for those it leaves out;
// std::nullopt when it writes none of them (it keeps the font of the view it stands in).
std::optional<ControlFont> declaredFont(const AttributeReader& attribute);

} // namespace rt::widgets

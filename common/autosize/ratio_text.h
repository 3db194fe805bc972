#pragma once

#include <QString>

class QObject;

#include <array>
#include <optional>

namespace common {

// The text a rescaled control keeps in its tag: four quotients of its geometry by the work
// area, each rounded to three places and written plainly, joined by "/" ("0.023/0.214/0.944/
// 0.714"). Empty when the work area has no width or no height, so no ratio can be formed.
QString ratioText(int x, int y, int widthOrEndX, int heightOrEndY, int areaWidth, int areaHeight);

// The parts of a ratio text: the texts between the "/"s, a last part only when it is not
// blank (its blanks kept), at most four; a part that is not there is none. Empty or null
// text gives no result at all, so the caller's values stay.
std::optional<std::array<std::optional<QString>, 4>> splitRatioText(const QString& text);

// A control's tag, held as its "tag" property.
QString controlTag(const QObject* control);
void setControlTag(QObject* control, const QString& tag);

} // namespace common

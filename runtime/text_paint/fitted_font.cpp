#include "fitted_font.h"

#include <QFontMetricsF>

#include <algorithm>

namespace rt::text_paint {
namespace {

constexpr int kTries = 8;
constexpr double kSmallest = 1.0;   // points

double advance(const QFont& font, const QString& text, const QPaintDevice* device)
{
    return device ? QFontMetricsF(font, device).horizontalAdvance(text) : QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace

QFont fittedFont(const QFont& font, const QString& figure, double width, const QPaintDevice* device)
{
    double wide = advance(font, figure, device);
    if (wide <= width || width <= 0)
        return font;
    QFont fitted = font;
    // Glyphs do not scale exactly with the size (hinting, whole pixels): shrink by the ratio
    // and measure again until it fits.
    double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    for (int i = 0; i < kTries && wide > width && points > kSmallest; ++i) {
        points = std::max(kSmallest, points * width / wide * 0.98);
        fitted.setPointSizeF(points);
        wide = advance(fitted, figure, device);
    }
    return fitted;
}

} // namespace rt::text_paint

/*
 * Breaks a text into lines through QTextLayout, places them downwards and returns the layout with
 * the room it took.
 */
#include "text_layout.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace rt::text_paint {

LaidOutText layOutText(const QString& text, const QFont& font, const LineSetting& setting)
{
    LaidOutText laid;
    laid.layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setTextDirection(setting.direction);
    option.setAlignment(setting.alignment);
    option.setWrapMode(setting.wrap);
    laid.layout->setTextOption(option);
    // Its glyphs are kept for the paints to come, not shaped again at each.
    laid.layout->setCacheEnabled(true);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    laid.layout->beginLayout();
    for (QTextLine line = laid.layout->createLine(); line.isValid(); line = laid.layout->createLine()) {
        line.setLineWidth(setting.lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        laid.width = std::max(laid.width, line.naturalTextWidth());
        // Tested after the line is placed, so the line that crosses the limit is still kept.
        if (height >= setting.height)
            break;
    }
    laid.layout->endLayout();
    laid.height = height;
    return laid;
}

} // namespace rt::text_paint

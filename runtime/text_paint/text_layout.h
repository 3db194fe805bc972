#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <limits>
#include <memory>

namespace rt::text_paint {

// How a text is set in lines: the text option of its layout and the room for its lines.
struct LineSetting {
    // Wide enough that no line is ever wrapped: drawText's width for a single line.
    static constexpr qreal kUnbounded = qreal(0x01000000);

    Qt::LayoutDirection direction = Qt::LeftToRight;
    Qt::Alignment alignment = Qt::AlignLeft;   // of a line within its width
    QTextOption::WrapMode wrap = QTextOption::WordWrap;   // a text option's own
    qreal lineWidth = kUnbounded;
    qreal height = std::numeric_limits<qreal>::infinity();   // lines are set until they fill it
};

// A text laid out, ready to be drawn again without being shaped again: its lines from the
// layout's origin, the widest line's natural width and the height the lines take.
struct LaidOutText {
    std::unique_ptr<QTextLayout> layout;
    qreal width = 0;
    qreal height = 0;
};

// The text laid out in `font` as QPainter::drawText and the item views lay a text out: lines
// of the setting's width, set one under the other at whole pixels with the face's leading
// between them, until they fill the setting's height. The text is taken as it stands: what
// drawText turns into spaces or line breaks first is the caller's to turn. The font is the
// one drawn in, its resolution the device's (QPainter::font()).
LaidOutText layOutText(const QString& text, const QFont& font, const LineSetting& setting);

} // namespace rt::text_paint

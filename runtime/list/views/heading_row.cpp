/*
 * Finds where a grid's heading row starts below a title in the header band, and which pixel rows a
 * heading's text takes within its label.
 */
#include "heading_row.h"

#include "view_layout.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace rt::list {

int headingRowTop(const ViewLayout& layout)
{
    int headings = -1;
    for (int cell = 0; cell < int(layout.cells().size()); ++cell)
        if (const ViewObject* heading = layout.heading(cell))
            headings = headings < 0 ? heading->rect.y : std::min(headings, heading->rect.y);
    // Still -1 when there is no heading; at 0 the headings start at the top, leaving no room for a
    // title.
    if (headings <= 0)
        return 0;
    for (const ViewObject* object : layout.objects(u"header"))
        if (object->kind == u"text" && object->rect.y + object->rect.height <= headings)
            return headings;
    return 0;
}

QRect headingTextArea(const QRect& label, const QRectF& box, const QFontMetrics& metrics, int alignment,
                      const QString& text)
{
    const double labelMiddle = label.top() + label.height() / 2.0;
    if (std::abs(box.center().y() - labelMiddle) < 1)
        return label;
    const int boxTop = qRound(box.top());
    const int boxHeight = qRound(box.bottom()) - boxTop;
    const int textHeight = metrics.boundingRect(QRect(0, 0, label.width(), 0x10000), alignment, text).height();
    const int height = std::min(std::max(boxHeight, textHeight), label.height());
    // Half the growth goes above the box: a box of 12 rows from 10 with a text 20 high starts at
    // 10 - 8 / 2 = 6.
    int top = boxTop - (height - boxHeight) / 2;
    top = std::max(label.top(), std::min(top, label.top() + label.height() - height));
    return QRect(label.left(), top, label.width(), height);
}

} // namespace rt::list

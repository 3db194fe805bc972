/*
 * Stores a tool bar's settings as a sparse map from offset to value, passes font and caption
 * requests on to the bar that owns the record, and paints 3-D edges. The two request functions
 * reach the bar through owner(), so a record without one has nothing to act on. The edge painter
 * uses no record: it works from its bit arguments and the colours of a default-constructed
 * palette.
 */
#include "toolbar_record.h"

#include "uo_toolbar.h"

#include <QPainter>
#include <QPalette>

namespace chrome {

quint32 ToolbarRecord::field(int offset) const
{
    const auto it = m_fields.find(offset);
    return it == m_fields.end() ? 0 : it->second;
}

void ToolbarRecord::writeField(int offset, quint32 value)
{
    m_fields[offset] = value;
}

void ToolbarRecord::writeByte(int offset, quint8 value)
{
    // Offsets are plain map keys, so only the entry at exactly this offset changes: 0x11223344
    // with byte 0xFF becomes 0x112233FF. An offset never written starts from 0.
    m_fields[offset] = (field(offset) & 0xFFFFFF00u) | value;
}

QPixmap ToolbarRecord::bitmap(int offset) const
{
    const auto it = m_bitmaps.find(offset);
    return it == m_bitmaps.end() ? QPixmap() : it->second;
}

void ToolbarRecord::setBitmap(int offset, const QPixmap& bitmap)
{
    m_bitmaps[offset] = bitmap;
}

long setToolbarFont(ToolbarRecord* record, const QString& face, long size, const QPixmap&,
                    const QString&)
{
    // -1 means there was no bar to apply the font to; 1 means the bar was given it.
    if (!record || !record->owner())
        return -1;
    record->owner()->setCaptionFont(face, int(size));
    return 1;
}

void showToolbarText(ToolbarRecord* record, bool show)
{
    if (record && record->owner())
        record->owner()->showButtonTexts(show);
}

void drawEdge3d(QPainter& painter, const QRect& rect, int edge, int flags)
{
    constexpr int kLeft = 1, kTop = 2, kRight = 4, kBottom = 8, kMiddle = 0x800;
    const QPalette palette;
    // The fill covers the whole rectangle, so it has to come before the ring lines.
    if (flags & kMiddle)
        painter.fillRect(rect, palette.color(QPalette::Button));
    // Outer then inner ring; each raised ring is light on the top and left, dark on the others.
    struct Ring {
        bool raised;
        bool sunken;
        QColor light;
        QColor dark;
    };
    const Ring rings[2] = {
        {bool(edge & 1), bool(edge & 2), palette.color(QPalette::Midlight),
         palette.color(QPalette::Shadow)},
        {bool(edge & 4), bool(edge & 8), palette.color(QPalette::Light),
         palette.color(QPalette::Dark)},
    };
    QRect ring = rect.adjusted(0, 0, -1, -1);
    painter.save();
    for (const Ring& r : rings) {
        if (r.raised || r.sunken) {
            // Raised wins if both bits of a ring are set. Edge 6 (2 + 4) gives a sunken outer and
            // a raised inner ring, which reads as a ridge line.
            const QColor topLeft = r.raised ? r.light : r.dark;
            const QColor bottomRight = r.raised ? r.dark : r.light;
            if (flags & kLeft) {
                painter.setPen(topLeft);
                painter.drawLine(ring.topLeft(), ring.bottomLeft());
            }
            if (flags & kTop) {
                painter.setPen(topLeft);
                painter.drawLine(ring.topLeft(), ring.topRight());
            }
            // Right and bottom come after left and top, so their colour takes the corners they
            // share.
            if (flags & kRight) {
                painter.setPen(bottomRight);
                painter.drawLine(ring.topRight(), ring.bottomRight());
            }
            if (flags & kBottom) {
                painter.setPen(bottomRight);
                painter.drawLine(ring.bottomLeft(), ring.bottomRight());
            }
        }
        // The step inward is taken even for a ring that was not drawn, which keeps the inner ring
        // in its place.
        ring.adjust(1, 1, -1, -1);
    }
    painter.restore();
}

} // namespace chrome

#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>

#include <map>

namespace chrome {

class uo_toolbar;

// The settings record of a tool bar, as the tool-bar text service reaches it: 32-bit fields at
// byte offsets, written whole or by their lowest byte, and bitmaps held at offsets. What the
// fields mean is the bar's own business; the record keeps what it is given.
class ToolbarRecord {
public:
    explicit ToolbarRecord(uo_toolbar* owner = nullptr) : m_owner(owner) {}

    uo_toolbar* owner() const { return m_owner; }

    // 0 for a field never written.
    quint32 field(int offset) const;
    void writeField(int offset, quint32 value);
    // Sets the lowest byte of the field and keeps its other three.
    void writeByte(int offset, quint8 value);

    QPixmap bitmap(int offset) const;
    void setBitmap(int offset, const QPixmap& bitmap);

private:
    uo_toolbar* m_owner;
    std::map<int, quint32> m_fields;
    std::map<int, QPixmap> m_bitmaps;
};

// The three operations the window runtime offers for its tool bars, for our own tool bar: set
// the captions' font (the bitmap and `extent` are kept with the record), show or hide the
// button texts, and draw a three-dimensional edge as Windows' DrawEdge draws it (edge bits 1
// raised outer, 2 sunken outer, 4 raised inner, 8 sunken inner; flags 1 left, 2 top, 4 right,
// 8 bottom, 0x800 fill the middle).
long setToolbarFont(ToolbarRecord* record, const QString& face, long size, const QPixmap& bitmap,
                    const QString& extent);
void showToolbarText(ToolbarRecord* record, bool show);
void drawEdge3d(QPainter& painter, const QRect& rect, int edge, int flags);

} // namespace chrome

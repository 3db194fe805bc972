/*
 * Paints small icons for stock picture names. A name is looked up in one table that gives its
 * glyph and pixel size, and the glyph is then drawn with vector shapes on a transparent pixmap.
 * Two cases leave that path: the program's own icon comes from applicationIcon, and a name not in
 * the table gets the neutral glyph at 16 pixels. Adding a picture takes a table row and, for a new
 * shape, a Glyph value with its case in drawGlyph.
 */
#include "stock_icon_painter.h"

#include "application_icon.h"

#include <QPainter>

#include <array>

namespace rt::pictures {
namespace {

enum class Glyph {
    Program, Question, Document, Eraser, Table, Squares, AlignBottom, AlignCentre,
    FolderClosed, FolderOpen, Box, Tree, Neutral,
};

struct StockIcon {
    const char16_t* name;
    Glyph glyph;
    int size;
};

// The array length must grow with each row added: too many rows do not compile, and too few leave
// a blank entry that knownStockNames would list. Several names may share one glyph.
constexpr std::array<StockIcon, 16> kStockIcons{{
    {u"AppIcon!", Glyph::Program, 32},
    {u"Help!", Glyph::Question, 32},
    {u"Blob!", Glyph::Document, 16},
    {u"Clear!", Glyph::Eraser, 16},
    {u"ArrangeTables!", Glyph::Table, 16},
    {u"ArrangeTables5!", Glyph::Table, 16},
    {u"ArrangeIcons!", Glyph::Squares, 16},
    {u"AlignBottom!", Glyph::AlignBottom, 16},
    {u"AlignHCenter!", Glyph::AlignCentre, 16},
    {u"Custom038!", Glyph::FolderOpen, 16},
    {u"Custom039!", Glyph::FolderClosed, 16},
    {u"Custom050!", Glyph::Document, 16},
    {u"BorderBox!", Glyph::Box, 16},
    {u"Structure5!", Glyph::Tree, 16},
    {u"DataWindow5!", Glyph::Table, 16},
    {u"DataWindow1!", Glyph::Table, 16},
}};

const QColor kLine(0x3c, 0x5a, 0x82);
const QColor kFill(0xdc, 0xe8, 0xf6);
const QColor kFolder(0xe8, 0xb8, 0x4a);

// Every glyph is drawn on a 16 × 16 grid and scaled to the icon's size.
void drawGlyph(QPainter& p, Glyph glyph)
{
    // The pen is one grid unit wide and scales with the icon. Most outlines sit on half units for
    // this reason: a line centred on 3.5 covers exactly 3 to 4, which stays sharp at 16 pixels.
    p.setPen(QPen(kLine, 1.0));
    p.setBrush(kFill);
    switch (glyph) {
    case Glyph::Program:   // the program's own icon, painted apart
        break;
    case Glyph::Question: {
        p.setBrush(QColor(0x3b, 0x78, 0xc8));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        QFont font = p.font();
        // In grid units like the shapes, so the 32-pixel icon shows the mark at 22 pixels.
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Glyph::Document:
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF{{3.5, 1.5}, {10, 1.5}, {12.5, 4}, {12.5, 14.5}, {3.5, 14.5}});
        for (qreal y : {6.0, 8.5, 11.0})
            p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
        break;
    case Glyph::Eraser:
        p.setBrush(QColor(0xf0, 0x9a, 0x9a));
        p.drawPolygon(QPolygonF{{2, 10}, {8, 4}, {14, 10}, {10, 14}, {6, 14}});
        p.drawLine(QPointF(5, 7), QPointF(11, 13));
        break;
    case Glyph::Table:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        // Starts at 2 and 3, the inner edge of the outline drawn at 1.5 and 2.5, so the header
        // band does not paint over it.
        p.fillRect(QRectF(2, 3, 12, 2.5), kFill);
        for (qreal y : {5.5, 8.5, 11.0})
            p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
        p.drawLine(QPointF(6, 2.5), QPointF(6, 13.5));
        break;
    case Glyph::Squares:
        for (qreal x : {2.5, 9.0})
            for (qreal y : {2.5, 9.0})
                p.drawRect(QRectF(x, y, 4.5, 4.5));
        break;
    case Glyph::AlignBottom:
        p.drawRect(QRectF(3.5, 5.5, 3, 8));
        p.drawRect(QRectF(9.5, 8.5, 3, 5));
        p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
        break;
    case Glyph::AlignCentre:
        p.drawRect(QRectF(3.5, 3.5, 9, 3));
        p.drawRect(QRectF(5.5, 9.5, 5, 3));
        p.drawLine(QPointF(8, 1), QPointF(8, 15));
        break;
    case Glyph::FolderClosed:
        p.setBrush(kFolder);
        p.drawPolygon(QPolygonF{{1.5, 4.5}, {6, 4.5}, {7.5, 6}, {14.5, 6}, {14.5, 13.5}, {1.5, 13.5}});
        break;
    case Glyph::FolderOpen:
        // The darker back goes first, and the lighter front leaf is painted over its lower part.
        p.setBrush(kFolder.darker(115));
        p.drawPolygon(QPolygonF{{1.5, 4.5}, {6, 4.5}, {7.5, 6}, {13.5, 6}, {13.5, 13.5}, {1.5, 13.5}});
        p.setBrush(kFolder.lighter(115));
        p.drawPolygon(QPolygonF{{3.5, 8.5}, {15.5, 8.5}, {13.5, 13.5}, {1.5, 13.5}});
        break;
    case Glyph::Box:
        // Without a brush only the two frames show, and the space inside them stays transparent.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.drawRect(QRectF(4.5, 4.5, 7, 7));
        break;
    case Glyph::Tree:
        p.drawRect(QRectF(1.5, 1.5, 5, 4));
        p.drawRect(QRectF(8.5, 6.5, 5, 3.5));
        p.drawRect(QRectF(8.5, 11.5, 5, 3.5));
        // The trunk runs down from the parent box, and the branches at 8.5 and 13 each meet the
        // side of a child box.
        p.drawLine(QPointF(4, 5.5), QPointF(4, 13));
        p.drawLine(QPointF(4, 8.5), QPointF(8.5, 8.5));
        p.drawLine(QPointF(4, 13), QPointF(8.5, 13));
        break;
    // No table row uses this glyph; it is reached only for an unknown name.
    case Glyph::Neutral:
        p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
        break;
    }
}

const StockIcon* findStockIcon(QStringView name)
{
    // Case does not matter but the "!" does: "help!" finds the Help! row, "Help" finds none.
    for (const StockIcon& icon : kStockIcons)
        if (name.compare(QStringView(icon.name), Qt::CaseInsensitive) == 0)
            return &icon;
    return nullptr;
}

} // namespace

QPixmap paintStockIcon(QStringView stockName)
{
    const StockIcon* icon = findStockIcon(stockName.trimmed());
    // Must return before the drawing below, as drawGlyph paints nothing for Program and the icon
    // would come out empty.
    if (icon && icon->glyph == Glyph::Program)
        return rt::widgets::applicationIcon().pixmap(icon->size, icon->size);
    const int size = icon ? icon->size : 16;
    QPixmap pixmap(size, size);
    // A new QPixmap holds undefined pixels, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 16-unit grid to the icon: a 32-pixel icon gets a factor of 2, so a shape from 1 to
    // 15 covers 2 to 30.
    painter.scale(size / 16.0, size / 16.0);
    drawGlyph(painter, icon ? icon->glyph : Glyph::Neutral);
    return pixmap;
}

QStringList knownStockNames()
{
    QStringList names;
    for (const StockIcon& icon : kStockIcons)
        names << QString::fromUtf16(icon.name);
    return names;
}

} // namespace rt::pictures

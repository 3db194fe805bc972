/*
 * Paints small pictures in code onto a transparent pixmap: captioned panels and tiles, arrows,
 * sort marks and a silhouette. paintPlaceholder prepares the pixmap and the painter and hands them
 * to one paint function chosen by the look. Captions are measured first and drawn at the largest
 * size that fits, so the measuring and the drawing must use the same font and wrap flags.
 */
#include "placeholder_painter.h"

#include "font_faces.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace rt::pictures {
namespace {

constexpr int kSmallestCaptionPixels = 6;
const QColor kInk(0x2f, 0x4a, 0x6d);
const QColor kArrow(0x4a, 0x78, 0xb5);

QFont captionFont()
{
    QFont font;
    font.setFamilies(rt::widgets::installedFamilies(u"Arial"));
    return font;
}

// Chinese captions may break between any two characters, Latin ones between words.
int wrapFlag(const QString& caption)
{
    const bool latinOnly = std::all_of(caption.begin(), caption.end(),
                                       [](QChar c) { return c.unicode() < 0x100; });
    return latinOnly ? Qt::TextWordWrap : Qt::TextWrapAnywhere;
}

// The largest pixel size (up to a third of the height) at which the caption fits
// into `box`; 0 when it does not fit even at the smallest size.
int fittingPixelSize(const QString& caption, const QRect& box)
{
    // A box 60 pixels high is tried from 20 down to 6; one lower than 21 is tried at 6 alone.
    for (int pixels = qMax(kSmallestCaptionPixels, box.height() / 3); pixels >= kSmallestCaptionPixels;
         --pixels) {
        QFont font = captionFont();
        font.setPixelSize(pixels);
        const QRect needed = QFontMetrics(font).boundingRect(
            box, Qt::AlignCenter | wrapFlag(caption), caption);
        if (needed.width() <= box.width() && needed.height() <= box.height())
            return pixels;
    }
    return 0;
}

void drawCaption(QPainter& painter, const QString& caption, const QRect& box, const QColor& color,
                 Qt::Alignment alignment = Qt::AlignCenter)
{
    QString shown = caption;
    int pixels = fittingPixelSize(shown, box);
    // A caption that does not fit even at the smallest size is cut to its first character and
    // measured again; if that fails too, nothing is drawn.
    if (pixels == 0 && !shown.isEmpty()) {
        shown = shown.left(1);
        pixels = fittingPixelSize(shown, box);
    }
    if (pixels == 0)
        return;
    QFont font = captionFont();
    font.setPixelSize(pixels);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, int(alignment) | wrapFlag(shown), shown);
}

void paintPanel(QPainter& painter, const QRect& area, const QString& caption, bool highlighted)
{
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, highlighted ? QColor(0xff, 0xf4, 0xd6) : QColor(0xf2, 0xf5, 0xfa));
    fill.setColorAt(1, highlighted ? QColor(0xf8, 0xd7, 0x8c) : QColor(0xd3, 0xdd, 0xea));
    painter.fillRect(area, fill);
    const QRect edge = area.adjusted(0, 0, -1, -1);
    painter.setPen(QColor(Qt::white));
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    // The dark lines come after the white ones and so take the two corners they share, which makes
    // the panel look raised.
    painter.setPen(highlighted ? QColor(0xb0, 0x80, 0x20) : QColor(0x8a, 0x9b, 0xb3));
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
    drawCaption(painter, caption, area.adjusted(3, 2, -3, -2), kInk);
}

QColor tileColor(const QString& caption, bool highlighted)
{
    // The hue depends on the caption alone, so the plain and the highlighted tile of one caption
    // differ in saturation and brightness but not in hue. The remainder stays within 0 to 359, the
    // range fromHsv accepts.
    const int hue = int(qHash(caption) % 360);
    return QColor::fromHsv(hue, highlighted ? 110 : 90, highlighted ? 235 : 190);
}

void paintTile(QPainter& painter, const QRect& area, const QString& caption, bool highlighted)
{
    // Half a pixel of inset puts the one-pixel outline on pixel centres, so it stays sharp and
    // inside the pixmap.
    const QRectF tile = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = qMax<qreal>(1.5, qMin(area.width(), area.height()) / 6.0);
    const QColor color = tileColor(caption, highlighted);
    painter.setPen(color.darker(130));
    painter.setBrush(color);
    painter.drawRoundedRect(tile, radius, radius);
    drawCaption(painter, caption, area.adjusted(2, 2, -2, -2), Qt::white);
}

void paintArrow(QPainter& painter, const QRect& area, PlaceholderLook look, bool highlighted)
{
    const QRectF box = QRectF(area).adjusted(1, 1, -1, -1);
    // A right-pointing arrow in a unit square, turned for the other directions.
    QPolygonF arrow{{0.0, 0.35}, {0.6, 0.35}, {0.6, 0.1}, {1.0, 0.5},
                    {0.6, 0.9}, {0.6, 0.65}, {0.0, 0.65}};
    // Degrees clockwise, since y runs downwards: 45 points down right, 135 down left. ArrowRight
    // keeps 0.
    qreal turn = 0;
    switch (look) {
    case PlaceholderLook::ArrowLeft: turn = 180; break;
    case PlaceholderLook::ArrowDownLeft: turn = 135; break;
    case PlaceholderLook::ArrowDownRight: turn = 45; break;
    default: break;
    }
    // The last call acts on a point first: centre the unit square on the origin, scale, turn, then
    // move to the box's centre. For ArrowLeft in a 20 x 20 area the tip (1, 0.5) goes to (0.5, 0),
    // (9, 0), (-9, 0) and ends at (1, 10), the left edge of the box.
    QTransform transform;
    transform.translate(box.center().x(), box.center().y());
    transform.rotate(turn);
    // Slanted arrows are drawn at 0.7 of the box's width and height, the level ones at full size.
    const qreal side = (turn == 0 || turn == 180) ? 1.0 : 0.7;
    transform.scale(box.width() * side, box.height() * side);
    transform.translate(-0.5, -0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(highlighted ? kArrow.lighter(125) : kArrow);
    painter.drawPolygon(transform.map(arrow));
}

void paintSortMark(QPainter& painter, const QRect& area, bool up)
{
    const QRectF box = QRectF(area).adjusted(1.5, 2.5, -1.5, -2.5);
    const QPolygonF triangle = up ? QPolygonF{{box.center().x(), box.top()}, box.bottomRight(), box.bottomLeft()}
                                  : QPolygonF{box.topLeft(), box.topRight(), {box.center().x(), box.bottom()}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x60, 0x60, 0x60));
    painter.drawPolygon(triangle);
}

void paintPhoto(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, QColor(0xe4, 0xe7, 0xec));
    painter.setPen(QColor(0xb8, 0xbe, 0xc8));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xa9, 0xb1, 0xbd));
    const qreal w = area.width();
    const qreal h = area.height();
    // Both radii come from the width, so the head stays a circle whatever the height.
    painter.drawEllipse(QPointF(w / 2, h * 0.38), w * 0.2, w * 0.2);
    painter.save();
    // The shoulders run past the lower edge on purpose: at 100 x 120 they reach from 74.4 to
    // 134.4. The clip cuts them off inside the frame drawn before.
    painter.setClipRect(area.adjusted(1, 1, -1, -1));
    painter.drawRoundedRect(QRectF(w * 0.15, h * 0.62, w * 0.7, h * 0.5), w * 0.3, w * 0.3);
    painter.restore();
}

} // namespace

QPixmap paintPlaceholder(const QString& caption, QSize size, PlaceholderLook look, bool highlighted)
{
    // At least 1 x 1, because a painter cannot draw on a null pixmap.
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    // A new pixmap's content is undefined, so it is cleared first; this fill is also the whole
    // result for Blank.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect area = pixmap.rect();
    // The caption matters to Panel and Tile alone, and the sort marks and the photo look the same
    // when highlighted.
    switch (look) {
    case PlaceholderLook::Panel: paintPanel(painter, area, caption, highlighted); break;
    case PlaceholderLook::Tile: paintTile(painter, area, caption, highlighted); break;
    case PlaceholderLook::ArrowLeft:
    case PlaceholderLook::ArrowRight:
    case PlaceholderLook::ArrowDownLeft:
    case PlaceholderLook::ArrowDownRight: paintArrow(painter, area, look, highlighted); break;
    case PlaceholderLook::SortUp: paintSortMark(painter, area, true); break;
    case PlaceholderLook::SortDown: paintSortMark(painter, area, false); break;
    case PlaceholderLook::Photo: paintPhoto(painter, area); break;
    default: break;   // blank, or drawn by the backdrop painter
    }
    return pixmap;
}

} // namespace rt::pictures

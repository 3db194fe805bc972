/*
 * Paints each backdrop look with QPainter into a pixmap of the requested size. drawBackdrop sets
 * up the painter and hands it to one paint function per look, which lays out its picture in
 * proportion to the area it gets. Captions go through drawText, which shrinks the font until the
 * line fits its box, and theme icons through paintThemedIcon, whose empty result leaves the icon
 * out. The switches in isBackdropLook, iconsDrawnIn and drawBackdrop list looks separately, so a
 * new look has to be entered in each one that concerns it.
 */
#include "backdrop_painter.h"

#include "font_faces.h"
#include "icon_theme.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace rt::pictures {
namespace {

const QColor kDeepBlue(0x1f, 0x4e, 0x8c);
const QColor kMidBlue(0x3f, 0x7c, 0xc4);
const QColor kPaleBlue(0xf4, 0xf8, 0xfd);
const QColor kMistBlue(0xd6, 0xe4, 0xf3);
const QColor kInk(0x1f, 0x3a, 0x5f);
const QColor kWarmLight(0xff, 0xf4, 0xd2);
const QColor kWarm(0xff, 0xcf, 0x31);

// The icon beside the system's name.
constexpr char16_t kSystemIcon[] = u"smartphone";

QString systemName() { return QString::fromUtf16(kSystemName); }
QString versionText() { return QStringLiteral("版本 ") + QString::fromUtf16(kSystemVersion); }
QString purposeText() { return QStringLiteral("手机 · 数码产品进销存管理"); }

// The size is held at 1 or more because Qt refuses a pixel size of zero or less, which a small
// area can yield after scaling.
QFont chineseFont(int pixels, bool bold = false)
{
    QFont font;
    font.setFamilies(rt::widgets::installedFamilies(u"黑体"));
    font.setPixelSize(qMax(1, pixels));
    font.setBold(bold);
    return font;
}

// The font at `pixels`, made smaller until `text` fits `width`.
QFont fittedFont(const QString& text, int pixels, int width, bool bold)
{
    QFont font = chineseFont(pixels, bold);
    // Steps down one pixel at a time and stops at 6, even if the text is still too wide there; a
    // font asked for at 6 or less comes back at the size asked.
    while (pixels > 6 && QFontMetrics(font).horizontalAdvance(text) > width)
        font = chineseFont(--pixels, bold);
    return font;
}

// Leaves its font and pen set on the painter, so whoever draws lines afterwards must set a pen
// first.
void drawText(QPainter& p, const QRect& box, const QString& text, int pixels, bool bold,
              const QColor& color, Qt::Alignment alignment)
{
    p.setFont(fittedFont(text, pixels, box.width(), bold));
    p.setPen(color);
    p.drawText(box, int(alignment) | Qt::TextSingleLine, text);
}

void fillVertical(QPainter& p, const QRect& area, const QColor& top, const QColor& bottom)
{
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.fillRect(area, fill);
}

void drawIcon(QPainter& p, const IconTheme& theme, const QString& icon, const QRect& box)
{
    if (icon.isEmpty())
        return;
    // The icon is asked for at the box's size, so it is drawn at the corner without scaling.
    if (const auto pixmap = paintThemedIcon(theme, icon, box.size(), false))
        p.drawPixmap(box.topLeft(), *pixmap);
}

// A few faint circles in a corner: enough texture for a large plain area.
void drawRings(QPainter& p, QPointF centre, qreal radius, const QColor& color)
{
    // Callers go on drawing with their own pen and brush, so both are put back at the end.
    p.save();
    p.setBrush(Qt::NoBrush);
    // The rings get fainter as they widen: opacity 0.10, 0.07 and 0.04 at 1, 1.45 and 1.9 times
    // the radius. A fourth would still have 0.01, a fifth a negative opacity.
    for (int ring = 0; ring < 3; ++ring) {
        QColor shade = color;
        shade.setAlphaF(0.10f - 0.03f * float(ring));
        p.setPen(QPen(shade, radius * 0.18));
        const qreal r = radius * (1.0 + 0.45 * ring);
        p.drawEllipse(centre, r, r);
    }
    p.restore();
}

// The log-in window (546 × 253 at its own size): the system's name on a blue panel to
// the left; to the right, the heading and the labels of the name list and password
// box, which the window places at x 299 from y 92 and y 129 (24 high), with the two
// buttons below them at y 177.
void paintLogIn(QPainter& p, const QRect& area, const IconTheme& theme)
{
    const qreal sx = area.width() / 546.0;
    const qreal sy = area.height() / 253.0;
    // Turns coordinates of the 546 × 253 layout into pixels of the area. In an area of 1092 × 506,
    // at(18, 28, 48, 48) gives 36, 56, 96, 96. No offset is added, so the area must begin at 0, 0,
    // as a pixmap's own rectangle does.
    auto at = [&](int x, int y, int w, int h) {
        return QRect(qRound(x * sx), qRound(y * sy), qRound(w * sx), qRound(h * sy));
    };
    fillVertical(p, area, kPaleBlue, kMistBlue);
    const QRect panel = at(0, 0, 214, 253);
    QLinearGradient blue(panel.topLeft(), panel.bottomRight());
    blue.setColorAt(0, kMidBlue);
    blue.setColorAt(1, kDeepBlue);
    p.fillRect(panel, blue);
    // Centred on the panel's lower right corner and not clipped to it, so the rings also run over
    // the pale side; the labels are drawn later and lie on top.
    drawRings(p, QPointF(panel.right(), panel.bottom()), panel.width() * 0.35, Qt::white);
    drawIcon(p, theme, QString::fromUtf16(kSystemIcon), at(18, 28, 48, 48));
    // Font sizes follow the height alone; where the area is relatively narrow, drawText shrinks
    // the line to its box.
    drawText(p, at(18, 92, 186, 26), systemName(), qRound(18 * sy), true, Qt::white,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, at(18, 122, 186, 20), purposeText(), qRound(12 * sy), false, QColor(0xe4, 0xee, 0xfa),
             Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, at(18, 214, 186, 18), versionText(), qRound(11 * sy), false, QColor(0xc8, 0xda, 0xf0),
             Qt::AlignLeft | Qt::AlignVCenter);

    drawText(p, at(240, 40, 260, 30), QStringLiteral("用户登录"), qRound(18 * sy), true, kInk,
             Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QPen(kMidBlue, 1));
    // The rectangle of height 0 only serves to scale the two ends: at the layout's own size the
    // line runs from x 240 to 499, since a QRect's right edge is left + width - 1.
    p.drawLine(at(240, 74, 260, 0).topLeft(), at(240, 74, 260, 0).topRight());
    drawText(p, at(228, 92, 64, 24), QStringLiteral("用户名"), qRound(13 * sy), false, kInk,
             Qt::AlignRight | Qt::AlignVCenter);
    drawText(p, at(228, 129, 64, 24), QStringLiteral("密  码"), qRound(13 * sy), false, kInk,
             Qt::AlignRight | Qt::AlignVCenter);
    p.setPen(QColor(0x8a, 0xa4, 0xc6));
    p.setBrush(Qt::NoBrush);
    // drawRect strokes its right and bottom lines at left + width and top + height; without the -1
    // they would fall outside the pixmap.
    p.drawRect(area.adjusted(0, 0, -1, -1));
}

void paintSplash(QPainter& p, const QRect& area, const IconTheme& theme)
{
    QLinearGradient blue(area.topLeft(), area.bottomRight());
    blue.setColorAt(0, kMidBlue);
    blue.setColorAt(1, kDeepBlue);
    p.fillRect(area, blue);
    drawRings(p, QPointF(area.right() - area.width() * 0.08, area.top() + area.height() * 0.12),
              area.height() * 0.22, Qt::white);
    drawRings(p, QPointF(area.left(), area.bottom()), area.height() * 0.3, Qt::white);
    // The icon and the text lines are measured in this unit, so they keep their proportions at
    // other heights. At 312 high it is 12: the icon takes y 48 to 120, the name 132 to 180, the
    // purpose 180 to 204.
    const int unit = qMax(1, area.height() / 26);   // 12 pixels at the splash's own size
    const int iconSide = unit * 6;
    drawIcon(p, theme, QString::fromUtf16(kSystemIcon),
             QRect(area.center().x() - iconSide / 2, unit * 4, iconSide, iconSide));
    const QRect lines(area.left() + unit * 2, unit * 11, area.width() - unit * 4, unit * 4);
    drawText(p, lines, systemName(), unit * 3, true, Qt::white, Qt::AlignCenter);
    // Moved down by the name's whole height, then cut to half of it, so the purpose starts exactly
    // where the name's box ends.
    drawText(p, lines.translated(0, unit * 4).adjusted(0, 0, 0, -unit * 2), purposeText(),
             qRound(unit * 1.4), false, QColor(0xe4, 0xee, 0xfa), Qt::AlignCenter);
    // One box serves both foot texts, the message aligned to its left end and the version to its
    // right.
    const QRect foot(area.left() + unit * 2, area.bottom() - unit * 3, area.width() - unit * 4, unit * 2);
    drawText(p, foot, QStringLiteral("正在启动，请稍候……"), unit, false, QColor(0xc8, 0xda, 0xf0),
             Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, foot, versionText(), unit, false, QColor(0xc8, 0xda, 0xf0), Qt::AlignRight | Qt::AlignVCenter);
}

// The strip below the tool bar: the name at the left, the rest quiet; the pages and
// the tree cover most of it once the frame is up.
void paintBanner(QPainter& p, const QRect& area)
{
    QLinearGradient fill(area.topLeft(), area.topRight());
    fill.setColorAt(0, kMidBlue);
    fill.setColorAt(0.45, QColor(0x8f, 0xb6, 0xe3));
    fill.setColorAt(1, kPaleBlue);
    p.fillRect(area, fill);
    // Three eighths of the height, so a strip 40 high sets the name at 15 pixels and the purpose
    // at 10.
    const int pixels = qMax(8, area.height() * 3 / 8);
    const QRect left(area.left() + pixels / 2, area.top(), area.width() / 3, area.height());
    p.setFont(chineseFont(pixels, true));
    // Measured in the same bold font drawText starts from, so the purpose can begin one letter
    // height after the name's end.
    const int nameWidth = QFontMetrics(p.font()).horizontalAdvance(systemName());
    drawText(p, left, systemName(), pixels, true, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    // Both edges move by the same amount, so the purpose gets a box as wide as the name's, a third
    // of the strip.
    drawText(p, left.adjusted(nameWidth + pixels, 0, nameWidth + pixels, 0), purposeText(),
             pixels * 2 / 3, false, QColor(0xf0, 0xf5, 0xfc), Qt::AlignLeft | Qt::AlignVCenter);
}

void paintLogo(QPainter& p, const QRect& area)
{
    // Half a pixel in on each side, so that the one-pixel outline, centred on the edge, covers
    // whole pixels and stays inside the area.
    const QRectF box = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, kMidBlue);
    fill.setColorAt(1, kDeepBlue);
    const qreal radius = qMin(box.width(), box.height()) / 5.0;
    p.setPen(QPen(kDeepBlue.darker(120), 1));
    p.setBrush(fill);
    p.drawRoundedRect(box, radius, radius);
    const int margin = qMax(2, area.height() / 8);
    const QRect inner = area.adjusted(margin, margin, -margin, -margin);
    const QRect top(inner.left(), inner.top(), inner.width(), inner.height() * 3 / 5);
    // The lower part takes what integer division left over, so no row is lost: an area 64 high has
    // a margin of 8, an inner height of 48, and parts of 28 and 20. The + 1 is needed because
    // QRect::bottom() is the last row inside.
    const QRect bottom(inner.left(), top.bottom() + 1, inner.width(), inner.height() - top.height());
    drawText(p, top, systemName(), top.height() * 4 / 5, true, Qt::white, Qt::AlignCenter);
    drawText(p, bottom, versionText(), bottom.height() * 4 / 5, false, QColor(0xd8, 0xe6, 0xf7),
             Qt::AlignCenter);
}

void paintTreeRow(QPainter& p, const QRect& area, bool pointed, bool current)
{
    // The current row is tested first, so it keeps its stronger colours while the pointer is on
    // it.
    if (current)
        fillVertical(p, area, kWarmLight, kWarm);
    else if (pointed)
        fillVertical(p, area, QColor(0xff, 0xfb, 0xee), QColor(0xff, 0xe6, 0x9c));
    else
        fillVertical(p, area, QColor(0xfb, 0xfc, 0xfe), QColor(0xdf, 0xe7, 0xf1));
    p.setPen(current || pointed ? QColor(0xd9, 0xa4, 0x1e) : QColor(0xb9, 0xc7, 0xd9));
    p.drawLine(area.bottomLeft(), area.bottomRight());
}

void paintButtonFace(QPainter& p, const QRect& area, bool highlighted, const QString& caption,
                     const QString& icon, const IconTheme& theme)
{
    const QRectF box = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = area.height() / 4.0;
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, highlighted ? QColor(0xff, 0xf1, 0xc4) : QColor(0x6e, 0x9f, 0xdc));
    fill.setColorAt(1, highlighted ? QColor(0xf8, 0xc4, 0x3c) : kDeepBlue);
    p.setPen(QPen(highlighted ? QColor(0xc0, 0x8a, 0x10) : kDeepBlue.darker(120), 1));
    p.setBrush(fill);
    p.drawRoundedRect(box, radius, radius);
    // A face 28 high gets an icon of 16 and letters of 12 pixels; the floor of 8 applies to low
    // faces.
    const int side = qMax(8, area.height() * 4 / 7);
    const int pixels = qMax(8, area.height() * 3 / 7);
    const QFont font = chineseFont(pixels, true);
    const int textWidth = QFontMetrics(font).horizontalAdvance(caption);
    // The icon is painted once, both to learn whether the theme has it and to draw it.
    const std::optional<QPixmap> iconPicture =
        icon.isEmpty() ? std::nullopt : paintThemedIcon(theme, icon, QSize(side, side), false);
    const int gap = side / 3;
    // Room for the icon and its gap is counted only when the theme delivered the icon, so a
    // caption without one is centred alone. With a face 100 wide, a text of 40, an icon of 16 and
    // a gap of 5, the whole is 61: the icon starts at 19 and the caption at 40.
    const int whole = textWidth + (iconPicture ? side + gap : 0);
    int x = area.left() + (area.width() - whole) / 2;
    if (iconPicture) {
        p.drawPixmap(QPoint(x, area.top() + (area.height() - side) / 2), *iconPicture);
        x += side + gap;
    }
    // The box reaches to the right edge, not just the measured width; left alignment keeps the
    // caption beside its icon.
    drawText(p, QRect(x, area.top(), area.right() - x, area.height()), caption, pixels, true,
             highlighted ? kInk : Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

// A look accepted here but without a case in drawBackdrop would come out as an empty, transparent
// picture.
bool isBackdropLook(PlaceholderLook look)
{
    switch (look) {
    case PlaceholderLook::LogInBackdrop:
    case PlaceholderLook::Splash:
    case PlaceholderLook::Banner:
    case PlaceholderLook::Logo:
    case PlaceholderLook::TreeRow:
    case PlaceholderLook::TreeRowCurrent:
    case PlaceholderLook::LogInButton:
        return true;
    default:
        return false;
    }
}

// The build tools stamp the files behind these names to tell when the made backdrops are out of
// date, so an icon added to a paint function must be named here too. A name is listed whether or
// not the theme has it.
QStringList iconsDrawnIn(const BackdropRequest& request)
{
    switch (request.look) {
    case PlaceholderLook::LogInBackdrop:
    case PlaceholderLook::Splash: return {QString::fromUtf16(kSystemIcon)};
    case PlaceholderLook::LogInButton: return request.icon.isEmpty() ? QStringList() : QStringList{request.icon};
    default: return {};
    }
}

QPixmap drawBackdrop(const BackdropRequest& request, const IconTheme& theme)
{
    // The names bind to the fields in the order BackdropRequest declares them; a field added or
    // moved there must be followed here.
    const auto& [look, size, highlighted, caption, icon] = request;
    // An empty size becomes at least 1 × 1, because a QPainter cannot draw on a null pixmap.
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    // A new pixmap's content is undefined, and the rounded faces leave their corners unpainted;
    // this fill is what makes those corners transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = pixmap.rect();
    switch (look) {
    case PlaceholderLook::LogInBackdrop: paintLogIn(p, area, theme); break;
    case PlaceholderLook::Splash: paintSplash(p, area, theme); break;
    case PlaceholderLook::Banner: paintBanner(p, area); break;
    case PlaceholderLook::Logo: paintLogo(p, area); break;
    case PlaceholderLook::TreeRow: paintTreeRow(p, area, highlighted, false); break;
    case PlaceholderLook::TreeRowCurrent: paintTreeRow(p, area, true, true); break;
    case PlaceholderLook::LogInButton: paintButtonFace(p, area, highlighted, caption, icon, theme); break;
    default: break;
    }
    return pixmap;
}

} // namespace rt::pictures

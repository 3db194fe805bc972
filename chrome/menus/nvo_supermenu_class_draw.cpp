// The drawing half of the owner-drawn menu service: one item in one of five styles.
#include "nvo_supermenu_class.h"

#include "menu_caption_text.h"
#include "menu_gradient.h"
#include "menu_system_colors.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPalette>

namespace chrome {
namespace {

// The right and bottom edges are exclusive here: {0, 0, 10, 5} covers columns 0 to 9 and rows 0 to
// 4. An empty or inverted rectangle paints nothing, so callers may shift edges without checking
// them first.
void fill(QPainter& painter, const ItemRect& rect, const QColor& color)
{
    if (rect.right > rect.left && rect.bottom > rect.top)
        painter.fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), color);
}

// A one-pixel edge inside `rect`: `topLeft` on the top row and left column, `bottomRight`
// on the last row and column.
void drawEdge(QPainter& painter, const ItemRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    // The order settles the corners: the later bottom and right strips overwrite the ends of the
    // first two, so the top right and bottom left pixels end in `bottomRight`.
    fill(painter, {rect.left, rect.top, rect.right, rect.top + 1}, topLeft);
    fill(painter, {rect.left, rect.top, rect.left + 1, rect.bottom}, topLeft);
    fill(painter, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
    fill(painter, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
}

void raisedEdge(QPainter& painter, const ItemRect& rect, const QPalette& palette)
{
    drawEdge(painter, rect, sysColor(palette, color_btnhighlight), sysColor(palette, color_btnshadow));
}

void sunkenEdge(QPainter& painter, const ItemRect& rect, const QPalette& palette)
{
    drawEdge(painter, rect, sysColor(palette, color_btnshadow), sysColor(palette, color_btnhighlight));
}

// `x` and `y` are the top left corner of a fixed 16 x 16 box. With the disabled mode QIcon derives
// the greyed picture itself, so a row needs to hold only one pixmap. A row without a loaded icon
// draws nothing.
void drawIcon(QPainter& painter, int x, int y, const QPixmap& icon, QIcon::Mode mode)
{
    if (!icon.isNull())
        QIcon(icon).paint(&painter, QRect(x, y, 16, 16), Qt::AlignCenter, mode);
}

void drawLine(QPainter& painter, const QString& text, const ItemRect& rect, const QColor& color)
{
    painter.setPen(color);
    painter.drawText(QRect(rect.left, rect.top, qMax(0, rect.right - rect.left), qMax(0, rect.bottom - rect.top)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, menuCaptionText(text));
}

// The box beside the caption where an icon stands: 21 x 21, one pixel in from the item's
// top left corner.
ItemRect iconBox(const ItemRect& item)
{
    // An item at 0, 0 gives {1, 1, 22, 22}, which is columns and rows 1 to 21, because the right
    // and bottom edges are exclusive.
    ItemRect box = item;
    box.top += 1;
    box.left += 1;
    box.bottom = box.top + 21;
    box.right = box.left + 21;
    return box;
}

} // namespace

// Finds the row by id, reads the live enabled and visible state from the menu item, then either
// hands over to drawSelected or paints the plain look here. An unknown id, a missing painter, a
// destroyed item (`menupt` is a QPointer and turns null) or a hidden one leaves the painter
// untouched.
void nvo_supermenu_class::of_drawitem(const DrawItemStruct& drawitemstruct)
{
    const int found = of_find_byid(drawitemstruct.itemid);
    if (found == 0 || !drawitemstruct.hdc)
        return;
    const ust_menuinfo& row = ist_menuinfo[std::size_t(found - 1)];
    const rt::MenuItem* item = row.menupt;
    if (!item || !item->isVisible())
        return;
    // Both branches end in a temporary QPalette, since QApplication::palette() returns by value;
    // binding it to a const reference keeps it alive to the end of the method.
    const QPalette& palette = drawitemstruct.palette ? *drawitemstruct.palette : QApplication::palette();
    QPainter& hdc = *drawitemstruct.hdc;
    // Font, pen and clip are changed from here on, and the caller goes on using the same painter,
    // for instance for a submenu arrow. An early return added below must restore it too.
    hdc.save();
    hdc.setFont(of_getmenufont());
    // Nothing of one item spills onto its neighbours, whose redraw would not cover it.
    const ItemRect& area = drawitemstruct.rcitem;
    // IntersectClip narrows whatever clip the caller has set instead of replacing it.
    hdc.setClipRect(QRect(area.left, area.top, area.right - area.left, area.bottom - area.top), Qt::IntersectClip);

    const ItemRect& rcitem = drawitemstruct.rcitem;
    // The 24 pixels on the left leave room for the icon, which begins 3 pixels in and is 16 wide,
    // so it ends at 19.
    const ItemRect textRect{rcitem.left + 24, rcitem.top + 4, rcitem.right, rcitem.bottom};
    const DrawItemState& state = drawitemstruct.itemstate;
    // A checked or default item under the mouse keeps the unselected look.
    const bool selected = item->isEnabled() && state.selected && !state.checked && !state.isDefault;
    if (selected) {
        drawSelected(drawitemstruct, row, textRect);
    } else if (item->isEnabled()) {
        // The background goes first because it covers the whole item, including the icon's place.
        fill(hdc, rcitem, sysColor(palette, color_menu));
        of_drawtext(hdc, row.itemname, textRect, true, palette);
        drawIcon(hdc, rcitem.left + 3, rcitem.top + 3, row.hicon, QIcon::Normal);
    } else {
        // A disabled item comes here even under the mouse, so it shows no highlight. It fills no
        // background and relies on the panel colour that SuperMenuStyle::drawPrimitive has laid
        // down.
        of_drawtext(hdc, row.itemname, textRect, false, palette);
        drawIcon(hdc, rcitem.left + 3, rcitem.top + 3, row.hicon, QIcon::Disabled);
    }
    hdc.restore();
}

// Paints the highlighted look for of_drawitem and depends on the menu font and the clip set there.
// `textRect` is the same caption place as in the unselected look, so the caption does not move
// when the mouse enters.
void nvo_supermenu_class::drawSelected(const DrawItemStruct& item, const ust_menuinfo& row,
                                       ItemRect textRect) const
{
    QPainter& hdc = *item.hdc;
    const QPalette& palette = item.palette ? *item.palette : QApplication::palette();
    const QColor highlight = sysColor(palette, color_highlight);
    const QColor highlightText = sysColor(palette, color_highlighttext);
    // This tests the file name, not the pixmap: a row whose icon was named but could not be loaded
    // still keeps its icon box clear of the band.
    const bool noIconName = row.icon.isEmpty();
    ItemRect rtmp = item.rcitem;

    switch (menustyle) {
    case style_normal:
        fill(hdc, rtmp, highlight);
        drawIcon(hdc, rtmp.left + 3, rtmp.top + 3, row.hicon, QIcon::Normal);
        drawLine(hdc, row.itemname, textRect, highlightText);
        break;
    case style_office2k:
    case style_style3:
    case style_gradient:
        // The raised icon box, then a band from just right of it to one pixel short of the
        // item's right edge over the rows of the box; from column 0 without an icon name.
        rtmp = iconBox(rtmp);
        raisedEdge(hdc, rtmp, palette);
        // For an item {0, 0, 200, 24} the box is {1, 1, 22, 22}; the band then starts at 23, one
        // column past the box, and has 199 as its right edge, with rows 1 to 21 kept from the box.
        rtmp.left += 22;
        rtmp.right = textRect.right - 1;
        if (menustyle == style_office2k) {
            sunkenEdge(hdc, rtmp, palette);
            drawLine(hdc, row.itemname, textRect, highlight);
        }
        // Column 0 is the painter's, not the item's; the clip set in of_drawitem keeps the band
        // from running out to the left. The band now also covers the raised box drawn above.
        if (noIconName)
            rtmp.left = 0;
        // The two fills treat the right edge differently: with right at 199 the gradient paints
        // column 199 as well, while the plain fill stops at 198.
        if (menustyle == style_gradient)
            of_fillwithgradient(hdc, rtmp, highlight, sysColor(palette, color_menu));
        else
            fill(hdc, rtmp, highlight);
        // The caption has to follow the band, which would otherwise cover it.
        drawLine(hdc, row.itemname, textRect, highlightText);
        break;
    case style_officexp:
        // of_xprect counts its right and bottom edges as part of the frame, so both step back by
        // one: an item with right 200 gets its outline on column 199, the last one inside the
        // clip.
        rtmp.bottom -= 1;
        rtmp.right -= 1;
        fill(hdc, rtmp, highlightText);
        of_xprect(hdc, rtmp);
        // The offset of 2 puts the icon one pixel up and left of its place in the unselected look,
        // which uses 3.
        drawIcon(hdc, rtmp.left + 2, rtmp.top + 2, row.hicon, QIcon::Normal);
        drawLine(hdc, row.itemname, textRect, QColor(20, 20, 20));
        break;
    default:
        break;
    }
}

void nvo_supermenu_class::of_drawtext(QPainter& hdc, const QString& as_text, ItemRect ast_rect,
                                      bool ab_enabled, const QPalette& palette) const
{
    if (ab_enabled) {
        drawLine(hdc, as_text, ast_rect, sysColor(palette, color_menutext));
        return;
    }
    // The etched look: a light copy one pixel down and right, the shadow where the text stands.
    ast_rect.left += 1;
    ast_rect.top += 1;
    // The light copy must come first so that the shadow text lies on top where the two overlap.
    // `ast_rect` is a copy, so shifting it does not reach the caller.
    drawLine(hdc, as_text, ast_rect, sysColor(palette, color_btnhighlight));
    ast_rect.left -= 1;
    ast_rect.top -= 1;
    drawLine(hdc, as_text, ast_rect, sysColor(palette, color_btnshadow));
}

void nvo_supermenu_class::of_fillwithgradient(QPainter& hdc, ItemRect rect, const QColor& colorfrom,
                                              const QColor& colorto)
{
    const int topix = rect.right;
    // `topix` is the divisor of the colour ratio, so zero must not get past this point.
    if (topix <= 0 || rect.bottom <= rect.top)
        return;
    // The ratio is taken from column 0, not from the band's left edge: a band from 23 to 199
    // already starts 23/199 of the way towards `colorto`. Only column `topix` reaches that colour
    // in full.
    for (int pix = rect.left; pix <= topix; ++pix) {
        const QColor color(gradientChannel(colorfrom.red(), colorto.red(), pix, topix),
                           gradientChannel(colorfrom.green(), colorto.green(), pix, topix),
                           gradientChannel(colorfrom.blue(), colorto.blue(), pix, topix));
        hdc.fillRect(QRect(pix, rect.top, 1, rect.bottom - rect.top), color);
    }
}

void nvo_supermenu_class::of_xprect(QPainter& hdc, ItemRect rect)
{
    if (rect.right < 1 || rect.right < rect.left || rect.bottom < rect.top)
        return;
    const QColor outline(80, 80, 165);
    // Both edges are included, hence the + 1: {0, 0, 199, 23} is 200 wide and 24 high.
    const int width = rect.right - rect.left + 1;
    const int height = rect.bottom - rect.top + 1;
    hdc.fillRect(QRect(rect.left, rect.top, width, 1), outline);
    hdc.fillRect(QRect(rect.left, rect.bottom, width, 1), outline);
    hdc.fillRect(QRect(rect.left, rect.top, 1, height), outline);
    hdc.fillRect(QRect(rect.right, rect.top, 1, height), outline);
    // The outline takes two pixels in each direction, so a frame of width or height 2 or less has
    // no inside to tint.
    if (width > 2 && height > 2)
        hdc.fillRect(QRect(rect.left + 1, rect.top + 1, width - 2, height - 2), QColor(195, 200, 225));
}

} // namespace chrome

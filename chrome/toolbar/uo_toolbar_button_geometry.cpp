/*
 * Computes the button's size from its picture, caption and triangle, then places those parts
 * inside it. of_setsize must run first, because of_setposition centres everything in the size it
 * finds and reads back the caption width set there. Both choose their formulas by textalign and by
 * whether the triangle is hidden, so a change to either calls for both again. The resting places
 * and edge lines are stored for later drawing.
 */
#include "uo_toolbar_button.h"

#include "toolbar_caption.h"
#include "uo_angle.h"
#include "uo_toolbar_icon.h"

#include "text/gbk.h"
#include "ui/unit_geometry.h"

#include <algorithm>

namespace chrome {
namespace {

constexpr int kCaptionHeight = 48;
constexpr int kLargestUnits = 32767;   // positions and sizes are 16-bit

// ½ × halved + whole, computed exactly and then cut toward zero (22.5 → 22, −3.5 → −3).
int half(int halved, int whole = 0)
{
    // Adding before the single division matters below zero: half(3, -2) is -1 / 2 = 0, while 3 / 2
    // - 2 would give -1.
    return (halved + 2 * whole) / 2;
}

int clampUnits(int value)
{
    return std::min(value, kLargestUnits);
}

} // namespace

void uo_toolbar_button::of_setsize()
{
    const rt::UnitRect picture = rt::layout::geometry(uo_ico);
    const int pw = picture.width;
    const int ph = picture.height;
    const int tw = rt::layout::geometry(uo_triangle).width;
    // isHidden reports the triangle's own flag; isVisible would be false for as long as the button
    // itself is not on screen.
    const bool triangle = !uo_triangle->isHidden();
    const int ch = kCaptionHeight;
    // The caption is not measured: every byte of its text is allowed ii_charwidth units.
    const int cw = clampUnits(rt::text::byteLength(buttontext) * ii_charwidth);
    rt::layout::resize(st_caption, cw, ch);

    const rt::UnitRect own = rt::layout::geometry(this);
    int w = own.width;
    int h = own.height;
    if (textalign == QLatin1String("Bottom")) {
        h = ch + ph + 35;
        w = cw >= pw ? cw + 34 : pw + 34;
        if (triangle && cw >= pw)
            w += 10;
    } else if (textalign == QLatin1String("Right")) {
        // With a picture of 100 by 100 and a caption of 224, the button is 379 wide, or 411 with a
        // triangle of 32, and 120 high.
        w = triangle ? cw + pw + tw + 55 : cw + pw + 55;
        h = ch >= ph ? ch + 20 : ph + 20;
    } else if (textalign == QLatin1String("None")) {
        // A picture alone is not raised to the least size.
        w = triangle ? pw + tw + 60 : pw + 30;
        h = ph + 30;
        rt::layout::resize(this, w, h);
        return;
    }
    // An unknown alignment arrives here with the current size, which is only raised to the minimum
    // and capped.
    w = clampUnits(std::max(w, ii_minwidth));
    h = clampUnits(std::max(h, ii_minheight));
    rt::layout::resize(this, w, h);
}

void uo_toolbar_button::of_setposition()
{
    const rt::UnitRect own = rt::layout::geometry(this);
    const int w = own.width;
    const int h = own.height;
    const rt::UnitRect picture = rt::layout::geometry(uo_ico);
    const int pw = picture.width;
    const int ph = picture.height;
    const rt::UnitRect caption = rt::layout::geometry(st_caption);
    const int cw = caption.width;
    const int ch = caption.height;
    const int tw = rt::layout::geometry(uo_triangle).width;
    const bool triangle = !uo_triangle->isHidden();

    if (textalign == QLatin1String("None")) {
        st_caption->hide();
        const int py = half(h - ph, 5);
        // The size for "None" left 60 spare units, so the picture starts at 30. For a picture 100
        // by 100 at y 20, the triangle lands at x 145, y 60.
        if (triangle) {
            const int px = half(w - pw - tw);
            rt::layout::move(uo_ico, px, py);
            rt::layout::move(uo_triangle, px + pw + 15, half(ph, py - 10));
        } else {
            rt::layout::move(uo_ico, half(w - pw, 4), py);
        }
    } else if (textalign == QLatin1String("Bottom")) {
        st_caption->show();
        const int px = half(w - pw);
        const int py = half(h - ph - ch - 8);
        rt::layout::move(uo_ico, px, py);
        if (triangle)
            rt::layout::move(uo_triangle, px + pw + 8, py + ph - 25);
        rt::layout::move(st_caption, half(w - cw, 5), py + ph + 6);
    } else if (textalign == QLatin1String("Right")) {
        st_caption->show();
        // In the 379-wide example 55 units are spare: the picture goes to (55 - 10) / 2 = 22 and
        // the caption to 22 + 100 + 8 = 130, ending at 354.
        const int px = triangle ? half(w - pw - cw - tw, -2) : half(w - pw - cw, -5);
        const int py = half(h - ph, 3);
        rt::layout::move(uo_ico, px, py);
        const int cx = px + pw + 8;
        const int cy = half(h - ch);
        rt::layout::move(st_caption, cx, cy);
        if (triangle)
            rt::layout::move(uo_triangle, cx + cw + 5, cy);
    }

    // Read back rather than reused from the branches, since a part that was not moved, such as a
    // hidden triangle, keeps its former place.
    const rt::UnitRect p = rt::layout::geometry(uo_ico);
    const rt::UnitRect c = rt::layout::geometry(st_caption);
    const rt::UnitRect t = rt::layout::geometry(uo_triangle);
    ii_px = p.x;
    ii_py = p.y;
    ii_cx = c.x;
    ii_cy = c.y;
    ii_tx = t.x;
    ii_ty = t.y;
    // The second set of positions is the resting one shifted 5 units right and down.
    ii_poffsetx = ii_px + 5;
    ii_poffsety = ii_py + 5;
    ii_coffsetx = ii_cx + 5;
    ii_coffsety = ii_cy + 5;
    ii_toffsetx = ii_tx + 5;
    ii_toffsety = ii_ty + 5;

    // The lines follow the size just read: at 379 by 120 the top runs from x 3 to 376 and the
    // bottom lies at y 116.
    ln_top.setEnds(3, 2, w - 3, 2);
    ln_bottom.setEnds(3, h - 4, w - 3, h - 4);
    ln_left.setEnds(3, 2, 3, h - 4);
    ln_right.setEnds(w - 4, 2, w - 4, h);
    update();
}

} // namespace chrome

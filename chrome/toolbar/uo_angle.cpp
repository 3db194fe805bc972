/*
 * Paints the arrow from four stored lines; of_setenabled swaps their colours and setBackColor the
 * ground, and both ask for a repaint.
 */
#include "uo_angle.h"

#include "ui/unit_geometry.h"

#include <QPainter>

namespace chrome {
namespace {

constexpr qint64 kBlack = 0;
constexpr qint64 kWhite = 16777215;
constexpr qint64 kGreyed = 10789024;   // rgb 160, 160, 164

} // namespace

uo_angle::uo_angle(QWidget* parent) : QWidget(parent)
{
    // Mouse events pass through to the button underneath, so the arrow does not block a click.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    rt::layout::resize(this, 32, 16);
    // These colours equal those of of_setenabled(false), so the arrow looks disabled until it is
    // enabled.
    ln_2 = {{0, 0}, {27, 0}, 4, kBlack};
    ln_4 = {{9, 8}, {18, 8}, 4, kGreyed};
    ln_1 = {{14, 12}, {32, -4}, 4, kWhite};
    ln_3 = {{5, 4}, {23, 4}, 4, kGreyed};
}

void uo_angle::of_setenabled(bool ab_enabled)
{
    if (ab_enabled) {
        ln_1.color = ln_2.color = ln_3.color = ln_4.color = kBlack;
    } else {
        ln_1.color = kWhite;
        ln_2.color = kBlack;
        ln_3.color = ln_4.color = kGreyed;
    }
    update();
}

void uo_angle::setBackColor(qint64 color)
{
    m_backcolor = color;
    update();
}

void uo_angle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackAndLines(painter, *this, m_backcolor, {&ln_2, &ln_4, &ln_1, &ln_3});
}

} // namespace chrome

#include "uo_toolbar_space.h"

#include "ui/unit_geometry.h"
#include "widgets/color_code.h"

#include <QPainter>

namespace chrome {

uo_toolbar_space::uo_toolbar_space(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    rt::layout::resize(this, 18, 500);
    ln_1 = {{5, 0}, {5, 492}, 4, 276856960};
    ln_2 = {{9, 0}, {9, 492}, 4, 1090519039};
}

void uo_toolbar_space::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), rt::widgets::ColorCode(backcolor).color(palette()));
    paintLine(painter, ln_1, palette());
    paintLine(painter, ln_2, palette());
}

} // namespace chrome

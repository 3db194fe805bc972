#include "uo_toolbar_space.h"

#include "ui/unit_geometry.h"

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
    paintBackAndLines(painter, *this, backcolor, {&ln_1, &ln_2});
}

} // namespace chrome

#include "uo_toolbar_menuseperator.h"

#include "ui/unit_geometry.h"
#include "widgets/color_code.h"

#include <QPainter>

namespace chrome {

uo_toolbar_menuseperator::uo_toolbar_menuseperator(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    rt::layout::resize(this, 8201, 8);
    ln_grey = {{0, 0}, {8201, 0}, 4, rt::widgets::rgb(128, 128, 128)};
    ln_white = {{0, 4}, {8201, 4}, 4, rt::widgets::rgb(255, 255, 255)};
}

void uo_toolbar_menuseperator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackAndLines(painter, *this, backcolor, {&ln_grey, &ln_white});
}

} // namespace chrome

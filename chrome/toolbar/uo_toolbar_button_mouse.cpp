#include "uo_toolbar_button.h"

#include "nvo_tooltips.h"
#include "submenu_popup.h"
#include "toolbar_caption.h"
#include "uo_angle.h"
#include "uo_toolbar.h"
#include "uo_toolbar_icon.h"

#include "ui/menu_item.h"
#include "ui/typed_text.h"
#include "ui/unit_geometry.h"
#include "ui/window_widget.h"
#include "widgets/color_code.h"
#include "widgets/mouse_event_reporter.h"

#include <QMouseEvent>

namespace chrome {
namespace {

constexpr qint64 kGrey = rt::widgets::rgb(128, 128, 128);
constexpr qint64 kWhite = rt::widgets::rgb(255, 255, 255);

// Where a Qt mouse event lies in the units the button's events take.
QPoint unitsOf(const QMouseEvent& event)
{
    return rt::pointToUnits(event.position().toPoint());
}

unsigned long flagsOf(const QMouseEvent& event)
{
    return rt::widgets::MouseEventReporter::keyFlags(event.buttons(), event.modifiers());
}

} // namespace

bool uo_toolbar_button::isInside(int xpos, int ypos) const
{
    const rt::UnitRect own = rt::layout::geometry(this);
    return xpos >= 0 && ypos >= 0 && xpos < own.width && ypos <= own.height;
}

// The button follows the pointer from the first move over it ("capture") until the first move
// outside; Qt reports the moves over the button and the leaving, and while the left button is
// held every move wherever it goes.
long uo_toolbar_button::ue_mousemove(unsigned long, int xpos, int ypos)
{
    if (!ib_captured) {
        ib_captured = true;
        ib_mousein = true;
        if (!ib_clicked)
            of_drawbutton(QStringLiteral("Up"));
        inv_tooltips().relaymsg(this, rt::pointToPixels({xpos, ypos}));
        return 0;
    }
    if (isInside(xpos, ypos)) {
        if (!ib_mousein) {
            ib_mousein = true;
            of_drawbutton(ib_clicked ? QStringLiteral("Down") : QStringLiteral("Flat"));
        }
        inv_tooltips().relaymsg(this, rt::pointToPixels({xpos, ypos}));
        return 0;
    }
    if (!ib_clicked)
        ib_captured = false;
    if (ib_mousein) {
        of_drawbutton(QStringLiteral("Flat"));
        ib_mousein = false;
    }
    return 0;
}

long uo_toolbar_button::ue_lbuttondown(unsigned long, int, int)
{
    if (ib_clicked)
        return 0;
    ib_clicked = true;
    ib_captured = false;
    of_drawbutton(QStringLiteral("Down"));
    return 0;
}

long uo_toolbar_button::ue_lbuttonup(unsigned long, int xpos, int ypos)
{
    if (!ib_clicked)
        return 0;
    ib_clicked = false;
    ib_captured = false;
    if (!isInside(xpos, ypos)) {
        of_drawbutton(QStringLiteral("Flat"));
        return 0;
    }
    if (buttontype == QLatin1String("Checked"))
        of_checked();
    if (buttontype == QLatin1String("RadioButton") && !checked)
        of_checked();
    if (!childmenu)
        of_drawbutton(QStringLiteral("Flat"));
    clicked();
    return 0;
}

void uo_toolbar_button::clicked()
{
    if (!im_menuid)
        return;
    if (buttontype == QLatin1String("Checked"))
        im_menuid->setChecked(checked);
    if (!childmenu) {
        // A command button of the frame: the text being typed in its sheet comes first.
        if (rt::Window* window = rt::WindowWidget::windowOf(this); window && !rt::takeTypedText(*window))
            return;
        im_menuid->triggerClicked();
        return;
    }
    const QPointer<uo_toolbar_button> self(this);
    popUpSubmenu();
    if (self)
        of_drawbutton(QStringLiteral("Flat"));
}

void uo_toolbar_button::popUpSubmenu()
{
    // Below the button, a little in from its left edge, in the units of the area it stands on.
    const rt::UnitRect own = rt::layout::geometry(this);
    const QPoint at = rt::pointToPixels({own.x + 25, own.y + own.height});
    QWidget* area = parentWidget();
    popUpItems(*im_menuid, this, area ? area->mapToGlobal(at) : mapToGlobal(QPoint(0, height())));
}

void uo_toolbar_button::of_checked()
{
    if (buttontype == QLatin1String("Checked")) {
        checked = !checked;
        of_drawbutton(checked ? QStringLiteral("Down") : QStringLiteral("Flat"));
        return;
    }
    if (buttontype != QLatin1String("RadioButton"))
        return;
    if (checked) {
        checked = false;
        of_drawbutton(QStringLiteral("Flat"));
        return;
    }
    checked = true;
    if (!iuo_parent)
        return;
    for (const QPointer<uo_toolbar_button>& other : iuo_parent->iuo_buttons) {
        if (other && other != this && other->radiogroup == radiogroup && other->checked) {
            other->of_checked();
            break;
        }
    }
}

void uo_toolbar_button::of_drawbutton(const QString& as_type)
{
    if (as_type == QLatin1String("Down")) {
        ln_top.color = ln_left.color = kGrey;
        ln_bottom.color = ln_right.color = kWhite;
        moveParts(true);
        return;
    }
    const bool up = as_type == QLatin1String("Up");
    if (!up && as_type != QLatin1String("Flat"))
        return;
    // A set toggle or radio button keeps its sunken look.
    if (checked && !childmenu)
        return;
    if (up) {
        ln_top.color = ln_left.color = kWhite;
        ln_bottom.color = ln_right.color = kGrey;
    } else {
        ln_top.color = ln_left.color = ln_bottom.color = ln_right.color = m_backcolor;
    }
    moveParts(false);
}

void uo_toolbar_button::moveParts(bool pressed)
{
    rt::layout::move(uo_ico, pressed ? ii_poffsetx : ii_px, pressed ? ii_poffsety : ii_py);
    rt::layout::move(st_caption, pressed ? ii_coffsetx : ii_cx, pressed ? ii_coffsety : ii_cy);
    rt::layout::move(uo_triangle, pressed ? ii_toffsetx : ii_tx, pressed ? ii_toffsety : ii_ty);
    update();
}

void uo_toolbar_button::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = unitsOf(*event);
    ue_mousemove(flagsOf(*event), at.x(), at.y());
}

void uo_toolbar_button::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPoint at = unitsOf(*event);
    ue_lbuttondown(flagsOf(*event), at.x(), at.y());
}

void uo_toolbar_button::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const QPoint at = unitsOf(*event);
    ue_lbuttonup(flagsOf(*event), at.x(), at.y());
}

void uo_toolbar_button::leaveEvent(QEvent* event)
{
    // Leaving is a move outside; right after a click the first such move takes the pointer
    // again and only the next one lets it go.
    if (ib_captured || ib_mousein)
        ue_mousemove(0, -1, -1);
    if (ib_captured && !ib_clicked)
        ue_mousemove(0, -1, -1);
    QWidget::leaveEvent(event);
}

} // namespace chrome

/*
 * Holds a button's state and hands it to its picture, caption and triangle. Callers set the
 * variables and then run constructor(), which applies them in a fixed order: texts and triangle
 * first, then size, positions and looks. of_enabled switches all the parts between their normal
 * and disabled state, and paintEvent renews the disabled one when the flag was changed without it.
 */
#include "uo_toolbar_button.h"

#include "nvo_tooltips.h"
#include "toolbar_caption.h"
#include "uo_angle.h"
#include "uo_toolbar_icon.h"
#include "widget_flags.h"

#include "ui/menu_item.h"
#include "ui/unit_geometry.h"
#include "ui/window.h"
#include "ui/window_widget.h"
#include "uo_toolbar.h"
#include "widgets/color_code.h"

#include <QCoreApplication>
#include <QPainter>

namespace chrome {
namespace {

constexpr qint64 kGrey = rt::widgets::rgb(128, 128, 128);
constexpr qint64 kWhite = rt::widgets::rgb(255, 255, 255);
constexpr qint64 kBlack = 0;

} // namespace

uo_toolbar_button::uo_toolbar_button(QWidget* parent)
    : QWidget(parent), uo_ico(new uo_toolbar_icon(this)), uo_triangle(new uo_angle(this)),
      st_caption(new ToolbarCaption(this))
{
    setObjectName(class_name);
    // Move events are needed with no mouse button held, or the button could not follow the pointer
    // at rest.
    setMouseTracking(true);
    setAutoFillBackground(false);
    rt::layout::resize(this, 311, 204);

    rt::layout::move(uo_ico, 105, 40);
    uo_ico->setBackColor(67108864);
    uo_ico->constructor();
    uo_ico->show();
    uo_triangle->setObjectName(QStringLiteral("uo_triangle"));
    rt::layout::move(uo_triangle, 215, 72);
    uo_triangle->show();
    ln_bottom = {{9, 200}, {315, 200}, 4, kGrey};
    ln_top = {{5, 0}, {306, 0}, 4, kWhite};
    ln_left = {{0, 0}, {0, 200}, 4, kWhite};
    ln_right = {{306, 4}, {306, 200}, 4, kGrey};
    rt::layout::setGeometry(st_caption, {14, 112, 279, 52});
    st_caption->setBackColor(12632256);
    st_caption->show();

    // This first run works on the default variables, with empty texts; the owner sets the real
    // ones and runs it again.
    constructor();
}

uo_toolbar_button::~uo_toolbar_button() = default;

nvo_tooltips& uo_toolbar_button::inv_tooltips()
{
    // One service is created on first use and owned by the application object. The guarded pointer
    // notices if it has been destroyed, and the next call makes a new one.
    static QPointer<nvo_tooltips> service;
    if (!service)
        service = new nvo_tooltips(QCoreApplication::instance());
    return *service;
}

void uo_toolbar_button::constructor()
{
    // of_buttontext stores what it shows, so a tag used as the caption becomes buttontext, and
    // later changes to the tag are no longer picked up.
    of_buttontext(buttontext.isEmpty() ? tag : buttontext);
    // Has to precede of_setsize and of_setposition, which both test whether the triangle is
    // hidden.
    if (!childmenu)
        uo_triangle->hide();
    of_setsize();
    of_setposition();
    of_settooltip(tooltip);
    of_setpicture(picture_name);
    of_drawbutton(QStringLiteral("Flat"));
    of_getparentwindow();
    of_enabled(enabledProperty());
}

bool uo_toolbar_button::enabledProperty() const
{
    return enabledFlag(this);
}

void uo_toolbar_button::of_buttontext(const QString& as_text)
{
    st_caption->setText(as_text);
    buttontext = as_text;
}

void uo_toolbar_button::of_setstyle(const QString& as_style)
{
    // The empty test is needed because every string contains the empty one. The match is
    // case-sensitive, so "checked" gives "Normal".
    const bool known = !as_style.isEmpty() && QStringLiteral("Checked;RadioButton;").contains(as_style);
    buttontype = known ? as_style : QStringLiteral("Normal");
}

void uo_toolbar_button::of_settooltip(const QString& as_tooltip)
{
    tooltip = as_tooltip;
    inv_tooltips().addtool(this, as_tooltip, 0);
}

void uo_toolbar_button::of_setpicture(const QString& as_picture)
{
    if (as_picture.isEmpty())
        return;
    picture_name = as_picture;
    uo_ico->of_loadicon(as_picture);
}

void uo_toolbar_button::of_setpicturesize(int ai_size)
{
    // Any size but 24 is stored as 16, so 32 becomes 16. The picture is not loaded again here.
    picture_size = ai_size == 24 ? 24 : 16;
}

void uo_toolbar_button::of_setalign(const QString& as_align)
{
    if (as_align == textalign)
        return;
    const bool known = !as_align.isEmpty() && QStringLiteral("None;Right;").contains(as_align);
    // "Bottom" is not in the list but is the fallback, so asking for it and passing an unknown
    // name give the same layout.
    textalign = known ? as_align : QStringLiteral("Bottom");
    of_setsize();
    of_setposition();
    // of_setposition has put the parts and edge lines back at rest, so a checked button must be
    // drawn sunken again.
    if (checked)
        of_drawbutton(QStringLiteral("Down"));
}

void uo_toolbar_button::of_getparentwindow()
{
    iw_parent = rt::WindowWidget::windowOf(this);
}

void uo_toolbar_button::of_enabled(bool ab_enabled)
{
    setEnabled(ab_enabled);
    if (!ab_enabled) {
        st_caption->setTextColor(kGrey);
        uo_triangle->of_setenabled(false);
        of_drawdisabled();
        return;
    }
    st_caption->setTextColor(kBlack);
    st_caption->clearEtched();
    // Undoes what of_drawdisabled set; the flag goes first so that the picture is painted with the
    // new state.
    uo_ico->ib_enabled = true;
    uo_ico->of_paint();
    uo_triangle->of_setenabled(true);
    update();
}

void uo_toolbar_button::of_drawdisabled()
{
    // The disabled look is a state of the caption and the picture, which draw it again at
    // every paint; setting it again changes nothing and starts no repaint.
    st_caption->setEtched(buttontext);
    // This runs during painting too, so the picture is repainted only on the change from enabled
    // to disabled.
    if (uo_ico->ib_enabled) {
        uo_ico->ib_enabled = false;
        uo_ico->of_paint();
    }
}

void uo_toolbar_button::of_setgroup(int ai_groupid)
{
    radiogroup = ai_groupid;
}

void uo_toolbar_button::of_setmenu(rt::MenuItem* am_menu)
{
    im_menuid = am_menu;
}

void uo_toolbar_button::of_setparent(uo_toolbar* auo_parent)
{
    iuo_parent = auo_parent;
}

rt::MenuItem* uo_toolbar_button::of_getmenu() const
{
    // Null once the menu item has been destroyed, because the pointer is guarded.
    return im_menuid;
}

void uo_toolbar_button::of_childmenu(bool ab_enabled)
{
    childmenu = ab_enabled;
    // False only clears the flag; a triangle already showing is hidden by the next constructor().
    if (ab_enabled)
        uo_triangle->show();
}

void uo_toolbar_button::of_enabledmenu(bool ab_enabled)
{
    // Changes the menu item alone; the button's own enabled flag is not touched here.
    if (im_menuid)
        im_menuid->setEnabled(ab_enabled);
}

void uo_toolbar_button::of_setbkcolor(qint64 al_color)
{
    m_backcolor = al_color;
    // Each part keeps a back colour of its own, so all of them must be told or they would stand
    // out as patches.
    uo_ico->setBackColor(al_color);
    st_caption->setBackColor(al_color);
    uo_triangle->setBackColor(al_color);
    update();
}

void uo_toolbar_button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackAndLines(painter, *this, m_backcolor, {&ln_bottom, &ln_top, &ln_left, &ln_right});
    if (!enabledProperty())
        of_drawdisabled();
}

} // namespace chrome

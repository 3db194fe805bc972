#include "uo_toolbar.h"

#include "toolbar_caption.h"
#include "uo_toolbar_button.h"
#include "uo_toolbar_menuseperator.h"
#include "uo_toolbar_space.h"

#include "text/string_functions.h"
#include "ui/menu_item.h"
#include "ui/unit_geometry.h"
#include "widgets/control_font.h"
#include "widgets/font_faces.h"

#include <algorithm>

namespace chrome {
namespace {

constexpr int kRowStart = 40;
constexpr int kButtonY = 10;
constexpr int kSpaceY = 15;

} // namespace

void uo_toolbar::of_setalign(const QString& as_align)
{
    if (as_align == textalign)
        return;
    if (rt::text::pos(QStringLiteral("Right;None;"), as_align) > 0) {
        textalign = as_align;
        if (textalign == QLatin1String("None"))
            uo_bottomline->hide();
    } else {
        textalign = QStringLiteral("Bottom");
    }

    const rt::UnitRect bar = rt::layout::geometry(this);
    int running = bar.x + kRowStart;
    if (!iuo_buttons.empty()) {
        buttonheight = 0;
        minwidth = 0;
        std::size_t spaceCount = 0;
        for (const QPointer<uo_toolbar_button>& button : iuo_buttons) {
            if (!button)
                return;
            button->of_setalign(textalign);
            rt::layout::setY(button, bar.y + kButtonY);
            rt::MenuItem* item = button->of_getmenu();
            if (!item)
                return;
            const rt::UnitRect placed = rt::layout::geometry(button);
            if (item->toolbarItemSpace() > 0) {
                ++spaceCount;
                if (spaceCount > iuo_spaces.size() || !iuo_spaces[spaceCount - 1])
                    return;
                uo_toolbar_space* gap = iuo_spaces[spaceCount - 1];
                rt::layout::move(gap, running, bar.y + kSpaceY);
                rt::layout::setHeight(gap, placed.height - 15);
                running += rt::layout::geometry(gap).width + il_space;
            }
            rt::layout::setX(button, running);
            running += placed.width + il_space;
            buttonheight = std::max(buttonheight, placed.height);
        }
        minwidth = running - bar.x;
    }
    of_setsize();
    of_setposition();
}

void uo_toolbar::fitToButtons()
{
    if (rt::layout::geometry(this).width < minwidth)
        rt::layout::setWidth(this, minwidth);
    if (textalign == QLatin1String("Bottom") || textalign == QLatin1String("Right")) {
        rt::layout::setHeight(this, buttonheight + 20);
        uo_bottomline->show();
    } else if (textalign == QLatin1String("None")) {
        rt::layout::setHeight(this, buttonheight + 20);
    }
}

void uo_toolbar::of_setsize()
{
    fitToButtons();
    const rt::UnitRect bar = rt::layout::geometry(this);
    setGripEnds(bar.height - 24);
    for (const QPointer<uo_toolbar_space>& gap : iuo_spaces)
        if (gap)
            rt::layout::setHeight(gap, bar.height - rt::layout::geometry(gap).y - 20);
    rt::layout::setWidth(uo_topline, bar.width);
    rt::layout::setWidth(uo_bottomline, bar.width);
}

void uo_toolbar::of_resize()
{
    fitToButtons();
    const rt::UnitRect bar = rt::layout::geometry(this);
    setGripEnds(bar.height - 20);
    rt::layout::setWidth(uo_topline, bar.width);
    rt::layout::setWidth(uo_bottomline, bar.width);
}

void uo_toolbar::setGripEnds(int endY)
{
    for (DrawnLine* line : {&ln_1, &ln_2, &ln_3, &ln_4})
        line->end.setY(endY);
    update();
}

void uo_toolbar::of_setposition()
{
    rt::layout::setY(uo_bottomline, rt::layout::geometry(this).height - 10);
}

void uo_toolbar::of_draw()
{
    of_setsize();
    of_setposition();
}

void uo_toolbar::of_showbottom()
{
    of_setsize();
    of_setposition();
    uo_bottomline->show();
}

void uo_toolbar::of_hidebottom()
{
    uo_bottomline->hide();
}

void uo_toolbar::of_minwidth()
{
    rt::layout::setWidth(this, minwidth);
}

void uo_toolbar::of_setbuttonsize(int ai_size)
{
    picture_size = ai_size == 24 ? 24 : 16;
}

void uo_toolbar::of_setenabled(int ai_index, bool ab_enabled)
{
    if (ai_index < 1 || std::size_t(ai_index) > iuo_buttons.size())
        return;
    uo_toolbar_button* button = iuo_buttons[std::size_t(ai_index) - 1];
    if (!button)
        return;
    button->of_enabled(ab_enabled);
    button->of_enabledmenu(ab_enabled);
}

void uo_toolbar::of_setenabled(rt::MenuItem* am_menu, bool ab_enabled)
{
    if (!am_menu || am_menu->isEnabled() == ab_enabled)
        return;
    am_menu->setEnabled(ab_enabled);
    for (const QPointer<uo_toolbar_button>& button : iuo_buttons) {
        if (button && button->of_getmenu() == am_menu) {
            button->of_enabled(ab_enabled);
            break;
        }
    }
}

void uo_toolbar::setCaptionFont(const QString& face, int points)
{
    rt::widgets::ControlFont declared;
    declared.face = face;
    declared.points = points > 0 ? points : declared.points;
    const QFont font = rt::widgets::systemFont(declared);
    for (const QPointer<uo_toolbar_button>& button : iuo_buttons)
        if (button)
            button->st_caption->setFont(font);
}

void uo_toolbar::showButtonTexts(bool show)
{
    if (!show) {
        if (textalign != QLatin1String("None"))
            m_alignWithTexts = textalign;
        of_setalign(QStringLiteral("None"));
        return;
    }
    if (textalign == QLatin1String("None"))
        of_setalign(m_alignWithTexts.isEmpty() ? QStringLiteral("Bottom") : m_alignWithTexts);
}

} // namespace chrome

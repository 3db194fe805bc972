/*
 * Turns a menu into a row of buttons and gaps and paints the bar's own lines. of_readmenu walks
 * the top-level items and their children with a running x position, which makeSpace and makeButton
 * advance past each control they open. The controls go on the client area of the window found by
 * of_getparentwin, so the bar must already sit in a window when the menu is read. The lists hold
 * guarded pointers, which become null when the window destroys a control.
 */
#include "uo_toolbar.h"

#include "uo_toolbar_button.h"
#include "uo_toolbar_menuseperator.h"
#include "uo_toolbar_space.h"
#include "widget_flags.h"

#include "text/script_numbers.h"
#include "text/string_functions.h"
#include "ui/menu_item.h"
#include "ui/unit_geometry.h"
#include "ui/window.h"
#include "ui/window_widget.h"
#include "widgets/color_code.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace chrome {
namespace {

constexpr int kFirstButtonOffset = 30;   // right of the grip
constexpr int kTopLevelButtonY = 6;
constexpr int kItemButtonY = 8;
constexpr int kSpaceY = 20;

qint64 backColorOf(const rt::Window& window)
{
    const QColor color = window.clientArea()->palette().color(window.clientArea()->backgroundRole());
    return rt::widgets::rgb(color.red(), color.green(), color.blue());
}

} // namespace

uo_toolbar::uo_toolbar(QWidget* parent)
    : QWidget(parent), uo_topline(new uo_toolbar_menuseperator(this)),
      uo_bottomline(new uo_toolbar_menuseperator(this))
{
    setObjectName(QStringLiteral("uo_toolbar"));
    rt::layout::resize(this, 2386, 200);

    uo_topline->setObjectName(QStringLiteral("uo_topline"));
    rt::layout::setGeometry(uo_topline, {0, 0, 2208, 8});
    uo_topline->show();
    uo_bottomline->setObjectName(QStringLiteral("uo_bottomline"));
    rt::layout::setGeometry(uo_bottomline, {0, 176, 2203, 8});
    uo_bottomline->hide();

    ln_4 = {{-23, 20}, {-23, 168}, 4, 23553895};
    ln_1 = {{14, 20}, {14, 168}, 4, 8421504};
    ln_2 = {{27, 20}, {27, 168}, 4, 8421504};
    ln_3 = {{23, 20}, {23, 168}, 4, 16777215};
    ln_5 = {{9, 20}, {9, 168}, 8, 31910120};

    // Runs the same lookup that changeEvent repeats after a change of parent; without a window the
    // default back colour stays.
    constructor();
}

uo_toolbar::~uo_toolbar() = default;

void uo_toolbar::constructor()
{
    of_getparentwin();
    if (iw_parent)
        setBackColor(backColorOf(*iw_parent));
}

void uo_toolbar::of_getparentwin()
{
    iw_parent = rt::WindowWidget::windowOf(this);
}

void uo_toolbar::setBackColor(qint64 color)
{
    m_backcolor = color;
    update();
}

bool uo_toolbar::visibleProperty() const
{
    return visibleFlag(this);
}

QWidget* uo_toolbar::buttonHost() const
{
    // Null while the bar is in no window; makeSpace and makeButton then report false.
    return iw_parent ? iw_parent->clientArea() : nullptr;
}

void uo_toolbar::of_readmenu(rt::MenuItem* am_menu)
{
    const int left = rt::layout::geometry(this).x;
    int nextX = 0;
    int tallest = 0;
    if (!am_menu) {
        hide();
    } else {
        // Positions are in the window's coordinates, hence the bar's own x is added here and taken
        // off again for minwidth. With the bar at x 0 and a first button 311 wide, the next
        // control starts at 30 + 311 + 3 = 344.
        nextX = left + kFirstButtonOffset;
        const int topLevelCount = am_menu->itemCount();
        for (int t = 0; t < topLevelCount; ++t) {
            rt::MenuItem* top = am_menu->item(t);
            if (!top)
                return;
            uo_toolbar_space* gap = nullptr;
            // The gap depends on the item's space value alone, so an item that gets no button can
            // still open one.
            if (!makeSpace(*top, nextX, gap))
                return;
            const QString picture = top->toolbarItemName();
            if (!picture.isEmpty() && top->toolbarItemVisible()
                && !makeButton(*top, picture, gap, kTopLevelButtonY, nextX, tallest))
                return;
            for (int c = 0; c < top->itemCount(); ++c) {
                rt::MenuItem* item = top->item(c);
                gap = nullptr;
                if (!makeSpace(*item, nextX, gap))
                    return;
                if (!item->tag().isEmpty()
                    && !makeButton(*item, item->tag(), gap, kItemButtonY, nextX, tallest))
                    return;
            }
        }
    }
    // Reached only when every control could be opened; an early return leaves the old height and
    // width and skips the layout below.
    buttonheight = tallest;
    minwidth = nextX - left;
    of_setsize();
    of_setposition();
}

bool uo_toolbar::makeSpace(rt::MenuItem& item, int& nextX, uo_toolbar_space*& gap)
{
    // No gap wanted counts as success, with gap left null. The item's value only decides whether
    // there is a gap; the width comes from the gap control itself.
    if (item.toolbarItemSpace() <= 0)
        return true;
    QWidget* host = buttonHost();
    if (!host)
        return false;
    gap = new uo_toolbar_space(host);
    gap->setObjectName(QStringLiteral("uo_toolbar_space"));
    rt::layout::move(gap, nextX, rt::layout::geometry(this).y + kSpaceY);
    iuo_spaces.emplace_back(gap);
    gap->backcolor = backColorOf(*iw_parent);
    gap->show();
    nextX += rt::layout::geometry(gap).width + il_space;
    return true;
}

bool uo_toolbar::makeButton(rt::MenuItem& item, const QString& picture, uo_toolbar_space* gap,
                            int offsetY, int& nextX, int& tallest)
{
    QWidget* host = buttonHost();
    if (!host)
        return false;
    auto* button = new uo_toolbar_button(host);
    rt::layout::move(button, nextX, rt::layout::geometry(this).y + offsetY);
    iuo_buttons.emplace_back(button);
    // The variables are set directly because constructor() further down applies them together. The
    // enabled flag must also be set before it, since constructor() ends by drawing the state it
    // finds.
    button->buttontext = rt::text::trim(item.toolbarItemText());
    button->textalign = textalign;
    button->tooltip = rt::text::trim(item.microHelp());
    button->setEnabled(item.isEnabled());
    button->picture_name = picture;
    button->picture_size = picture_size;
    button->raise();
    button->setVisible(visibleProperty());
    button->of_setparent(this);
    button->of_setmenu(&item);
    button->of_setbkcolor(m_backcolor);
    // Must come before constructor(), which hides the triangle of a button without a submenu and
    // leaves room for one only if it shows.
    if (item.itemCount() > 0)
        button->of_childmenu(true);
    button->constructor();

    // The size is final only after constructor(), so the advance and the tallest height are read
    // here.
    const rt::UnitRect placed = rt::layout::geometry(button);
    nextX += placed.width + il_space;
    tallest = std::max(tallest, placed.height);

    // The whole tag must be "checked" in any case for a toggle, while a radio button needs only
    // the prefix: "RadioGroup12" joins group 12. The checked state is applied after constructor(),
    // which draws the flat look.
    const QString style = item.tag().toLower();
    if (style == QLatin1String("checked")) {
        button->buttontype = QStringLiteral("Checked");
        if (item.isChecked())
            button->of_checked();
    } else if (style.left(10) == QLatin1String("radiogroup")) {
        button->buttontype = QStringLiteral("RadioButton");
        button->of_setgroup(rt::text::toInteger(item.tag().mid(10)));
        if (item.isChecked())
            button->of_checked();
    }
    if (item.toolbarItemSpace() > 0 && gap) {
        // The gap was opened before its button's height was known; a button 120 high gives it 110.
        rt::layout::setHeight(gap, placed.height - 10);
        gap->raise();
    }
    return true;
}

void uo_toolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackAndLines(painter, *this, m_backcolor, {&ln_4, &ln_1, &ln_2, &ln_3, &ln_5});
    // The buttons are separate widgets, so painting the bar does not paint them; this only renews
    // their disabled state. The null test covers buttons already destroyed with the window.
    for (const QPointer<uo_toolbar_button>& button : iuo_buttons)
        if (button && !button->enabledProperty())
            button->of_drawdisabled();
}

void uo_toolbar::changeEvent(QEvent* event)
{
    // A new parent may mean another window, so both the window pointer and the back colour are
    // taken again.
    if (event->type() == QEvent::ParentChange)
        constructor();
    QWidget::changeEvent(event);
}

} // namespace chrome

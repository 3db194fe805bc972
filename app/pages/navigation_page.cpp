#include "navigation_page.h"

#include "page_entry_list.h"
#include "until_operator_input.h"

#include "common/globals/app_globals.h"
#include "common/rights/gf_qx_find.h"
#include "common/widgets/uo_pic1.h"

#include "ui/control_builder.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/mouse_event_reporter.h"
#include "widgets/picture_control.h"
#include "widgets/pointer_shape.h"
#include "widgets/static_text.h"

#include <QLayout>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace app {

namespace {

constexpr int kButtonAreaHeight = 1230;
constexpr int kBarGap = 30;
constexpr int kBarTopLimit = 30;
constexpr int kBarBottomGap = 50;
constexpr int kButtonAreaGap = 15;
constexpr qint64 kBlack = 0;
constexpr qint64 kWhite = 16777215;
constexpr uint kLeftButton = 1;

rt::widgets::StaticText* textLink(const PageItem& item)
{
    auto* link = new rt::widgets::StaticText(item.caption, item.captionText, item.captionRect);
    link->setFont(rt::widgets::systemFont({QStringLiteral("宋体"), 10}));
    link->setTextColor(rt::widgets::colors::kWindowText);
    link->setBackColor(kWhite);
    link->setPointer(QStringLiteral("HyperLink!"));
    link->setTextAlignment(rt::widgets::StaticText::Alignment::Centre);
    link->setFocusPolicy(Qt::NoFocus);
    return link;
}

} // namespace

NavigationPage::NavigationPage(PageDesign design)
    : Window(rt::WindowKind::Child)
    , m_design(std::move(design))
{
    setTitleBar(false);
    setControlMenu(false);
    setMinimizeBox(false);
    setMaximizeBox(false);
    setSize(m_design.width, m_design.height);
    build();
}

void NavigationPage::build()
{
    QWidget* page = clientArea();
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, rt::widgets::ColorCode(m_design.background).color());
    page->setPalette(palette);
    page->setMouseTracking(true);
    page->installEventFilter(this);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {0, 16, 3058, 1708}));
    gb_1->setVisible(false);
    for (const PageDecoration& decoration : m_design.decorations) {
        auto* picture = build.add(new rt::widgets::PictureControl(decoration.name, decoration.picture, decoration.rect));
        picture->setOriginalSize(true);
    }
    for (const PageItem& item : m_design.items) {
        const PageTarget target = item.target;
        if (item.kind == PageItem::Picture::Hover) {
            auto* button = build.add(new common::uo_pic1(item.button, item.picture, item.buttonRect));
            m_hoverButtons.push_back(button);
        } else if (item.kind == PageItem::Picture::Plain) {
            auto* button = build.add(new rt::widgets::PictureControl(item.button, item.picture, item.buttonRect));
            button->setOriginalSize(true);
            button->setCursor(rt::widgets::pointerShape(u"HyperLink!"));
        }
        if (item.kind != PageItem::Picture::None)
            on(item.button, QStringLiteral("clicked"), [this, target] { activate(target); });
        if (item.caption.isEmpty())
            continue;
        build.add(textLink(item));
        if (item.link == PageItem::Link::RaisesButton && item.kind != PageItem::Picture::None) {
            const QString button = item.button;
            on(item.caption, QStringLiteral("clicked"), [this, button] { triggerEvent(button, QStringLiteral("clicked")); });
        } else {
            on(item.caption, QStringLiteral("clicked"), [this, target] { activate(target); });
        }
    }

    st_vertical = build.add(new rt::widgets::StaticText(QStringLiteral("st_vertical"), QString(), {14, 1720, 1390, 36}));
    st_vertical->setPointer(QStringLiteral("SizeNS!"));
    // At the height the page gives it the bar is no taller than a border line, which would
    // cover its colour: it is drawn in its colour alone, the page's at rest, black while dragged.
    connect(&st_vertical->mouse(), &rt::widgets::MouseEventReporter::pressed, this,
            [this](uint flags, int, int) { barPressed(flags); });
    connect(&st_vertical->mouse(), &rt::widgets::MouseEventReporter::moved, this,
            [this](uint flags, int, int y) { barMoved(flags, y); });
    connect(&st_vertical->mouse(), &rt::widgets::MouseEventReporter::released, this,
            [this](uint flags, int, int) { barReleased(flags); });

    lv_1 = build.add(new PageEntryList(QStringLiteral("lv_1"), m_design.listRect), 10);
    lv_1->setFont(rt::widgets::systemFont({m_design.listFace, m_design.listPoints, 400, false,
                                            m_design.underlineEveryEntry}));
    lv_1->setUnderlineUnderPointer(!m_design.underlineEveryEntry);
    for (const PageEntry& entry : m_design.entries)
        if (entry.shown)
            lv_1->addEntry(entry.label, entry.withPicture);
    if (m_design.listActs) {
        connect(lv_1, &PageEntryList::entryClicked, this, &NavigationPage::entryClicked);
        connect(lv_1, &PageEntryList::doubleClickEnded, this, &NavigationPage::keepOpenedInFront);
    }
    lv_1->raise();
}

long NavigationPage::open()
{
    // A sheet is laid out when it is first shown, after its open event: the work space is
    // given its size now, and the layout is made again in the one the page shows (below).
    if (QLayout* frameLayout = widget()->layout())
        frameLayout->activate();
    il_hiddencolor = m_design.background;
    st_vertical->setBackColor(il_hiddencolor);
    rt::layout::setHeight(st_vertical, m_design.barHeight);
    rt::layout::setWidth(st_vertical, workspaceWidth());
    rt::layout::setX(st_vertical, rt::layout::geometry(lv_1).x);
    rt::layout::setHeight(gb_1, kButtonAreaHeight);
    wf_resizebar();
    wf_resizepanel();
    m_opening = new UntilOperatorInput(this);
    return 0;
}

int NavigationPage::wf_resizebar()
{
    rt::layout::move(st_vertical, rt::layout::geometry(st_vertical).x, rt::layout::geometry(gb_1).height + kBarGap);
    wf_refreshbar();
    return 1;
}

int NavigationPage::wf_refreshbar()
{
    st_vertical->raise();
    return 1;
}

int NavigationPage::wf_resizepanel()
{
    const rt::UnitRect bar = rt::layout::geometry(st_vertical);
    rt::layout::move(lv_1, bar.x, bar.y + kBarGap);
    rt::layout::resize(lv_1, bar.width, workspaceHeight() - bar.y - m_design.listBottomGap);
    rt::layout::resize(gb_1, bar.width, bar.y - kButtonAreaGap);
    keepListLayout();
    return 1;
}

void NavigationPage::keepListLayout()
{
    const rt::UnitRect list = rt::layout::geometry(lv_1);
    m_listHeight = list.height;
    m_listOverhang = std::max(0, list.y + list.height - workspaceHeight());
    fitListToPage();
}

// The page as the sheet area shows it is its work space: the bar, the list and the button area
// span it as it is seen, and follow the frame when it is resized.
void NavigationPage::spanWorkspace()
{
    if (!st_vertical || !lv_1 || !gb_1)
        return;
    const int width = workspaceWidth();
    for (QWidget* spanning : {static_cast<QWidget*>(st_vertical), static_cast<QWidget*>(lv_1), static_cast<QWidget*>(gb_1)})
        if (rt::layout::geometry(spanning).width != width)
            rt::layout::setWidth(spanning, width);
}

void NavigationPage::fitListToPage()
{
    const int room = workspaceHeight() - rt::layout::geometry(lv_1).y + m_listOverhang;
    rt::layout::setHeight(lv_1, std::clamp(room, 0, m_listHeight));
}

void NavigationPage::barPressed(uint flags)
{
    if (flags & kLeftButton)
        st_vertical->setBackColor(kBlack);
}

void NavigationPage::barMoved(uint flags, int ypos)
{
    int y = rt::layout::geometry(st_vertical).y;
    if (flags & kLeftButton)
        y += ypos;
    if (y > workspaceHeight() - kBarBottomGap)
        y = workspaceHeight() - kBarBottomGap;
    if (y < kBarTopLimit)
        y = kBarTopLimit;
    if (y != rt::layout::geometry(st_vertical).y)
        rt::layout::setY(st_vertical, y);
}

void NavigationPage::barReleased(uint flags)
{
    if (!(flags & kLeftButton))
        return;
    st_vertical->setBackColor(il_hiddencolor);
    wf_resizepanel();
}

long NavigationPage::m_move(unsigned long, int xpos, int ypos)
{
    bool& hovering = common::globals().u_ifmove;
    if (xpos <= 0 || ypos <= 0 || !hovering)
        return 0;
    for (common::uo_pic1* button : m_hoverButtons)
        button->showNormal();
    hovering = false;
    return 0;
}

bool NavigationPage::eventFilter(QObject* watched, QEvent* event)
{
    // The sheet area the page fills is sized by the window system after the open event (the
    // frame maximised, the sheet filling it): until the operator's first input the list is laid
    // out in the work space the page shows, as a release of the bar where it stands lays it out.
    // After that a page lower than its list would leave entries out of reach: the list ends at
    // its edge.
    if (watched == clientArea() && event->type() == QEvent::Resize) {
        spanWorkspace();
        if (m_opening && m_opening->stands())
            wf_resizepanel();
        else
            fitListToPage();
    }
    if (watched == clientArea() && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        const QPoint at = move->position().toPoint();
        // Moves over a control reach the page too; only its own background counts.
        if (!clientArea()->childAt(at)) {
            const QPoint units = rt::pointToUnits(at);
            m_move(rt::widgets::MouseEventReporter::keyFlags(move->buttons(), move->modifiers()), units.x(), units.y());
        }
    }
    return Window::eventFilter(watched, event);
}

bool NavigationPage::activate(const PageTarget& target)
{
    if (target.rightKey && common::gf_qx_find(*target.rightKey) <= 0)
        return false;
    return rt::open(target.window) == 1;
}

// The second press of a double-click lands on the page, which the window manager brings above
// the window its first click opened: that window is brought to the front again, with the focus.
void NavigationPage::keepOpenedInFront()
{
    const QString opened = std::exchange(m_openedByEntry, QString());
    if (!opened.isEmpty() && rt::findWindow(opened))
        rt::open(opened);
}

void NavigationPage::entryClicked(int index)
{
    m_openedByEntry.clear();
    if (index < 0 || index >= lv_1->count())
        return;
    const QString label = lv_1->item(index)->text();
    for (const PageEntry& entry : m_design.entries) {
        if (entry.label != label)
            continue;
        if (entry.target && activate(*entry.target))
            m_openedByEntry = entry.target->window;
        return;
    }
}

} // namespace app

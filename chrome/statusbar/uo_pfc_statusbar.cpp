/*
 * A status bar widget that keeps panel descriptions, lays them out and paints the result. Adding
 * panels completes their defaults and calls of_drawpanels, which stores positions and texts as a
 * snapshot in `m_shown` and `m_shownTexts`. Painting and hit testing work from that snapshot, so a
 * changed description shows its new place only after another of_drawpanels. of_resize moves the
 * bar first and lays out again when of_arrangeme answers 1. Panel numbers count from 1, and 0
 * stands for no panel.
 */
#include "uo_pfc_statusbar.h"

#include "status_panel_defaults.h"

#include "ui/unit_geometry.h"
#include "ui/units.h"
#include "ui/window.h"
#include "ui/window_widget.h"
#include "widgets/color_code.h"
#include "widgets/font_faces.h"
#include "widgets/picture_library.h"
#include "widgets/pointer_shape.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace chrome {
namespace {

QPoint toPixels(const QPointF& units)
{
    return {rt::units::xToPixels(int(std::lround(units.x()))), rt::units::yToPixels(int(std::lround(units.y())))};
}

// Width and height are converted by themselves, not as the difference of two converted corners, so
// rounding cannot make equal boxes differ in size with their position.
QRect toPixels(const QRectF& units)
{
    const QPoint topLeft = toPixels(units.topLeft());
    return {topLeft, QSize(rt::units::xToPixels(int(std::lround(units.width()))),
                           rt::units::yToPixels(int(std::lround(units.height()))))};
}

QFont panelFont(const us_font_statusbar& font)
{
    rt::widgets::ControlFont declared;
    declared.face = font.facename;
    declared.points = font.textsize;
    declared.weight = font.bold ? 700 : 400;
    declared.italic = font.italic;
    declared.underline = font.underline;
    QFont shown = rt::widgets::systemFont(declared);
    shown.setStrikeOut(font.strikethrough);
    return shown;
}

Qt::Alignment textAlignment(int code)
{
    switch (code) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

void drawLine(QPainter& painter, const QLineF& line, const QColor& color)
{
    // A pen of width 0 is cosmetic: it stays one pixel wide under any painter scaling.
    painter.setPen(QPen(color, 0));
    painter.drawLine(toPixels(line.p1()), toPixels(line.p2()));
}

} // namespace

uo_pfc_statusbar::uo_pfc_statusbar(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAutoFillBackground(false);
    // The height has to be set before of_arrangeme, which reads it back from the geometry and
    // keeps it.
    rt::layout::setGeometry(this, {0, 0, 0, kHeight});
    of_arrangeme(align);
    of_getparentwindow();
}

void uo_pfc_statusbar::of_getparentwindow()
{
    iw_parent = rt::WindowWidget::windowOf(this);
}

// Both ends of the range are included, and numbers without a panel are skipped.
void uo_pfc_statusbar::of_setdefault(int ai_init_from, int ai_init_to)
{
    for (int index = ai_init_from; index <= ai_init_to; ++index)
        if (index >= 1 && index <= int(panels.size()))
            completePanelDefaults(panels[std::size_t(index - 1)], kBackgroundColor);
}

// Answers the number of panels added, unlike of_addpanel, which passes on the total from
// of_drawpanels. An empty list changes nothing and answers 0.
int uo_pfc_statusbar::of_addpanels(const std::vector<us_statusbar_panel>& ast_panel_array)
{
    const int added = int(ast_panel_array.size());
    if (added < 1)
        return 0;
    const int before = int(panels.size());
    panels.insert(panels.end(), ast_panel_array.begin(), ast_panel_array.end());
    // With two panels present and three added, this completes numbers 3 to 5 and leaves the
    // earlier ones alone.
    of_setdefault(before + 1, before + added);
    // of_drawpanels lays out `panelscount` panels, so the count must be current before the call.
    panelscount = int(panels.size());
    of_drawpanels();
    return added;
}

int uo_pfc_statusbar::of_addpanel(const us_statusbar_panel& ast_panel)
{
    panels.push_back(ast_panel);
    panelscount = int(panels.size());
    of_setdefault(panelscount, panelscount);
    return of_drawpanels();
}

// Stores the text twice: in the description, so that the next layout keeps it, and in the snapshot
// that is painted. A panel that exists but is not laid out yet gets the first and still answers
// -1.
int uo_pfc_statusbar::of_settext(int ai_panel, const QString& as_text)
{
    if (ai_panel >= 1 && ai_panel <= int(panels.size()))
        panels[std::size_t(ai_panel - 1)].text = as_text;
    if (ai_panel < 1 || ai_panel > int(m_shownTexts.size()))
        return -1;
    m_shownTexts[std::size_t(ai_panel - 1)] = as_text;
    const PanelGeometry& shown = m_shown[std::size_t(ai_panel - 1)];
    // Text has no influence on the layout, so repainting the text box is enough.
    update(toPixels(shown.text));
    return 1;
}

QString uo_pfc_statusbar::shownText(int panel) const
{
    if (panel < 1 || panel > int(m_shownTexts.size()))
        return {};
    return m_shownTexts[std::size_t(panel - 1)];
}

// Answers 1 when the caller should lay the panels out again, which includes any alignment other
// than 1, where the bar itself is not moved. It answers 0 without a parent or when the bar already
// stands in place.
int uo_pfc_statusbar::of_arrangeme(int ai_align)
{
    if (ai_align != 1)
        return 1;
    QWidget* area = parentWidget();
    if (!area)
        return 0;
    const rt::UnitRect place = rt::layout::geometry(this);
    int workWidth = rt::units::xFromPixels(area->width());
    int workHeight = rt::units::yFromPixels(area->height());
    // Directly inside a window's client area, the window's workspace size and state count; in any
    // other parent, that parent's own pixel size is converted to units.
    if (rt::Window* window = rt::WindowWidget::windowOf(this); window && window->clientArea() == area) {
        ib_parentmaxmized = window->windowState() == rt::WindowState::Maximized;
        workWidth = window->workspaceWidth();
        workHeight = window->workspaceHeight();
    } else {
        ib_parentmaxmized = area->window()->isMaximized();
    }
    const int height = place.height;
    if (place.y == workHeight - height && place.width == workWidth)
        return 0;
    rt::layout::setGeometry(this, {0, workHeight - height, workWidth, height});
    return 1;
}

void uo_pfc_statusbar::of_resize()
{
    if (of_arrangeme(align) == 1)
        of_drawpanels();
}

int uo_pfc_statusbar::of_drawpanels()
{
    if (panelscount < 1)
        return 0;
    const rt::UnitRect place = rt::layout::geometry(this);
    // Positions and texts are rebuilt together, so both lists have the same length and entry i
    // belongs to panel i + 1. of_settext and paintEvent index them on that basis.
    m_shown = layOutPanels(panels, panelscount, place.width, place.height, ib_parentmaxmized);
    m_shownTexts.clear();
    for (const PanelGeometry& shown : m_shown)
        m_shownTexts.push_back(panels[std::size_t(shown.panel - 1)].text);
    of_drawresizeindicator(ib_parentmaxmized ? 0 : 1);
    update();
    return panelscount;
}

int uo_pfc_statusbar::of_drawresizeindicator(int ai_mode)
{
    m_gripShown = ai_mode != 0;
    update();
    return 1;
}

// A panel past 99 answers with its own number: the last two digits of its name would name
// another panel (112 would report 12).
int uo_pfc_statusbar::panelAt(const QPoint& pixels) const
{
    // Only the text box and the picture react to the mouse; the gaps between panels and the strip
    // left for the size grip answer 0.
    for (const PanelGeometry& shown : m_shown) {
        if (toPixels(shown.text).contains(pixels))
            return shown.panel;
        if (shown.picture && toPixels(*shown.picture).contains(pixels))
            return shown.panel;
    }
    return 0;
}

void uo_pfc_statusbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), rt::widgets::ColorCode(backgroundcolor).color(colours));
    const QColor light = rt::widgets::ColorCode(1090519039).color(colours);
    const QColor dark = rt::widgets::ColorCode(276856960).color(colours);
    for (const PanelGeometry& shown : m_shown) {
        const us_statusbar_panel& panel = panels[std::size_t(shown.panel - 1)];
        if (shown.picture) {
            const QRect place = toPixels(*shown.picture);
            // Loaded at the size of its place on each paint. If it cannot be loaded the place
            // stays empty, and the text keeps its indent because the layout has already reserved
            // the room.
            const QPixmap picture = rt::pictures::load(panel.picturename, place.size());
            if (!picture.isNull())
                painter.drawPixmap(place, picture);
        }
        const QRect textRect = toPixels(shown.text);
        // A bar too narrow for its panels gives a text width of zero or less; the frame lines are
        // still drawn.
        if (textRect.width() > 0) {
            // Without the save and restore the text clip would also cut off the frame lines drawn
            // below.
            painter.save();
            painter.setClipRect(textRect);
            painter.setFont(panelFont(panel.font));
            painter.setPen(rt::widgets::ColorCode(panel.font.textcolor).color(colours));
            painter.drawText(textRect, int(textAlignment(panel.font.alignment)) | Qt::TextSingleLine,
                             m_shownTexts[std::size_t(shown.panel - 1)]);
            painter.restore();
        }
        drawLine(painter, shown.bottom, light);
        drawLine(painter, shown.left, dark);
        drawLine(painter, shown.right, light);
        drawLine(painter, shown.top, dark);
    }
    // The grip is painted last so that it lies over the last panel. Its lines are computed from
    // the current geometry, not from the snapshot.
    if (m_gripShown) {
        const rt::UnitRect place = rt::layout::geometry(this);
        for (const GripLine& line : resizeGripLines(place.width, place.height))
            drawLine(painter, line.line, line.light ? light : dark);
    }
}

void uo_pfc_statusbar::mousePressEvent(QMouseEvent* event)
{
    // The signal goes out on the press, not on the release, and a press outside the panels' parts
    // emits nothing.
    if (event->button() == Qt::LeftButton)
        if (const int panel = panelAt(event->position().toPoint()))
            emit clicked(panel);
    QWidget::mousePressEvent(event);
}

// Qt delivers an ordinary press before the double click, so a listener gets clicked first and then
// doubleclicked for the same panel.
void uo_pfc_statusbar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        if (const int panel = panelAt(event->position().toPoint()))
            emit doubleclicked(panel);
    QWidget::mouseDoubleClickEvent(event);
}

void uo_pfc_statusbar::mouseMoveEvent(QMouseEvent* event)
{
    // Moves arrive without a pressed button because the constructor turns mouse tracking on.
    const int panel = panelAt(event->position().toPoint());
    const QString pointer = panel ? panels[std::size_t(panel - 1)].pointer : QString();
    // A blank pointer name, or no panel under the mouse, gives the cursor back to the parent's
    // choice, so one panel's shape does not linger over the next.
    if (pointer.trimmed().isEmpty())
        unsetCursor();
    else
        setCursor(rt::widgets::pointerShape(pointer));
    QWidget::mouseMoveEvent(event);
}

} // namespace chrome

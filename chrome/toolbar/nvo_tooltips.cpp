/*
 * Keeps a list of tools and answers Qt's tooltip events for their controls through an event
 * filter. Two paths show a tip: eventFilter picks the tool under the pointer, while settrack and
 * settipposition show one tracked tool at a set screen point. The hover path remembers the control
 * and rectangle it showed, and relaymsg uses them to hide the tip. Controls are held by QPointer,
 * so entries of a destroyed control stay in the list but no longer match a live one.
 */
#include "nvo_tooltips.h"

#include "text/gbk.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>

namespace chrome {

nvo_tooltips::nvo_tooltips(QObject* parent) : QObject(parent) {}

nvo_tooltips::~nvo_tooltips()
{
    // A control with several tools gets this call repeatedly; after the first it has no effect.
    for (const Tool& entry : m_tools)
        if (entry.window)
            entry.window->removeEventFilter(this);
}

int nvo_tooltips::addtool(QWidget* object, const QString& tiptext, int flags)
{
    if (!object)
        return -1;
    Tool entry;
    entry.window = object;
    entry.uid = toolid++;
    entry.flags = flags;
    entry.text = rt::text::byteLeft(tiptext, kAddedTextBytes);
    entry.rect = QRect(QPoint(0, 0), object->size());
    // One filter serves all tools of a control, so it is installed only with the first.
    const bool known = std::any_of(m_tools.begin(), m_tools.end(),
                                   [&](const Tool& t) { return t.window == object; });
    if (!known)
        object->installEventFilter(this);
    m_tools.push_back(entry);
    return int(entry.uid);
}

void nvo_tooltips::relaymsg(QWidget* object, const QPoint& position)
{
    if (!object || m_shownFor != object)
        return;
    if (!m_shownRect.contains(position)) {
        QToolTip::hideText();
        m_shownFor = nullptr;
    }
}

void nvo_tooltips::settiptext(QWidget* object, long uid, const QString& tiptext)
{
    // Only the stored text changes; a tip already on screen keeps the old one until it is shown
    // again.
    if (Tool* entry = findTool(object, uid))
        entry->text = rt::text::byteLeft(tiptext, kChangedTextBytes);
}

void nvo_tooltips::updatetiprect(QWidget* object, long uid, long left, long top, long right,
                                 long bottom)
{
    // Right and bottom are exclusive, while QRect's corner points are inclusive: left 0 and right
    // 100 cover pixels 0 to 99.
    if (Tool* entry = findTool(object, uid))
        entry->rect = QRect(QPoint(int(left), int(top)), QPoint(int(right) - 1, int(bottom) - 1));
}

void nvo_tooltips::settrack(QWidget* object, int uid, bool status)
{
    if (!object)
        return;
    if (!status) {
        // Only the pair being tracked can be switched off; a call for another tool leaves the
        // current tip alone.
        if (m_trackedWindow == object && m_trackedUid == uid) {
            m_trackedWindow = nullptr;
            m_trackedUid = 0;
            QToolTip::hideText();
        }
        return;
    }
    if (!findTool(object, uid))
        return;
    // A new tool replaces the tracked one and shows at once, at (0, 0) if settipposition has not
    // been called yet.
    m_trackedWindow = object;
    m_trackedUid = uid;
    showTracked();
}

void nvo_tooltips::settipposition(int x, int y)
{
    m_trackPosition = QPoint(x, y);
    showTracked();
}

void nvo_tooltips::setfont(const QFont& hfont)
{
    // Qt keeps one tooltip font for the application, so this changes tips outside this service
    // too.
    QToolTip::setFont(hfont);
}

// The result points into m_tools. A later addtool may move the entries, so do not keep it across a
// registration.
const nvo_tooltips::Tool* nvo_tooltips::tool(const QWidget* object, long uid) const
{
    for (const Tool& entry : m_tools)
        if (entry.window == object && entry.uid == uid)
            return &entry;
    return nullptr;
}

QString nvo_tooltips::tipTextAt(const QWidget* object, const QPoint& position) const
{
    const Tool* entry = toolAt(object, position);
    return entry ? entry->text : QString();
}

nvo_tooltips::Tool* nvo_tooltips::findTool(const QWidget* object, long uid)
{
    return const_cast<Tool*>(tool(object, uid));
}

const nvo_tooltips::Tool* nvo_tooltips::toolAt(const QWidget* object, const QPoint& position) const
{
    if (!object)
        return nullptr;
    // Searching backwards lets the latest registration win. Tools with ttf_track are skipped, so
    // hovering never shows them.
    for (auto it = m_tools.rbegin(); it != m_tools.rend(); ++it)
        if (it->window == object && !(it->flags & ttf_track) && it->rect.contains(position))
            return &*it;
    return nullptr;
}

void nvo_tooltips::showTracked()
{
    const Tool* entry = m_trackedWindow ? tool(m_trackedWindow, m_trackedUid) : nullptr;
    if (entry && !entry->text.isEmpty())
        QToolTip::showText(m_trackPosition, entry->text, m_trackedWindow);
}

bool nvo_tooltips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* help = static_cast<QHelpEvent*>(event);
    // The tip follows the mouse moves that reach the control, and a disabled control gets none.
    const Tool* entry = widget && widget->isEnabled() ? toolAt(widget, help->pos()) : nullptr;
    // Returning true even without a tip keeps the event from the control's own tooltip handling.
    if (!entry || entry->text.isEmpty()) {
        QToolTip::hideText();
        m_shownFor = nullptr;
        event->ignore();
        return true;
    }
    // The rectangle also lets Qt itself hide the tip once the pointer leaves the tool.
    QToolTip::showText(help->globalPos(), entry->text, widget, entry->rect);
    m_shownFor = widget;
    m_shownRect = entry->rect;
    return true;
}

} // namespace chrome

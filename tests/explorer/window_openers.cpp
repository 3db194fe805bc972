/*
 * Finds out how a window class is opened and opens it that way. openingOf looks in a small fixed
 * table, then among the pictures of the navigation pages, and otherwise gives an empty Opening.
 * openAsItsOpenersDo acts on the answer: it opens the window directly, or finds or opens the host
 * window and clicks the control there. Opening directly prefers an entry of the main window's menu
 * to the class name.
 */
#include "window_openers.h"

#include "operator_events.h"
#include "step_log.h"

#include "app/menu/m_main.h"
#include "app/pages/page_design.h"
#include "app/pages/w_display_c.h"
#include "app/pages/w_display_cw.h"
#include "app/pages/w_display_j.h"
#include "app/pages/w_display_jh.h"
#include "app/pages/w_display_kc.h"
#include "app/pages/w_display_wx.h"
#include "app/pages/w_display_xs.h"
#include "app/pages/w_display_xz.h"
#include "app/w_main.h"

#include "ui/menu_item.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QAbstractButton>
#include <QVariant>

#include <map>
#include <optional>

namespace explorer {

namespace {

// The windows that need more than their name, with what their openers give them.
const std::map<QString, Opening>& openings()
{
    // Keys must be in lower case, because openingOf lowers the class name before it looks here:
    // "W_Sort" finds "w_sort" and leads to a single click on cb_7 of w_cx_jhd.
    static const std::map<QString, Opening> table = {
        // Handed a list of the opener's.
        {QStringLiteral("w_lcondition"), {QStringLiteral("w_cx_jhd"), QStringLiteral("cb_6"), false, {}, false}},
        {QStringLiteral("w_sort"), {QStringLiteral("w_cx_jhd"), QStringLiteral("cb_7"), false, {}, false}},
    };
    return table;
}

// The picture of a navigation page that opens the class, double-clicked as the operator does.
std::optional<Opening> pageOpening(const QString& className)
{
    const std::pair<const char*, app::PageDesign> pages[] = {
        {"w_display_xs", app::w_display_xs::pageDesign()}, {"w_display_jh", app::w_display_jh::pageDesign()},
        {"w_display_wx", app::w_display_wx::pageDesign()}, {"w_display_kc", app::w_display_kc::pageDesign()},
        {"w_display_cw", app::w_display_cw::pageDesign()}, {"w_display_j", app::w_display_j::pageDesign()},
        {"w_display_c", app::w_display_c::pageDesign()},   {"w_display_xz", app::w_display_xz::pageDesign()}};
    // The first match in the order of the pages above wins; an item without a button name is
    // passed over, as there would be nothing to click.
    for (const auto& [page, design] : pages)
        for (const app::PageItem& item : design.items)
            if (item.target.window.compare(className, Qt::CaseInsensitive) == 0 && !item.button.isEmpty())
                return Opening{QString::fromLatin1(page), item.button, true, {}, false};
    return std::nullopt;
}

rt::MenuItem* menuEntryOpening(const QString& className)
{
    // Without an open main window there is no menu to search, and openOnItsOwn falls back to
    // opening by name.
    auto* frame = rt::findWindow<app::w_main>(QStringLiteral("w_main"));
    if (!frame)
        return nullptr;
    rt::MenuItem* found = nullptr;
    frame->menu().forEachDescendant([&](rt::MenuItem& item) {
        // The callback cannot end the walk, so the test of found keeps the first match from being
        // overwritten by a later one.
        if (!found && item.property("opensWindow").toString().compare(className, Qt::CaseInsensitive) == 0)
            found = &item;
    });
    return found;
}

bool openOnItsOwn(const QString& className)
{
    // Once an entry is found its result is final; opening by name is not tried after a failed
    // select.
    if (rt::MenuItem* entry = menuEntryOpening(className))
        return entry->select();
    return rt::open(className) == 1;
}

} // namespace

Opening openingOf(const QString& className)
{
    // The table comes before the pages, so an entry there overrides a picture that opens the same
    // class.
    const auto found = openings().find(className.toLower());
    if (found != openings().end())
        return found->second;
    return pageOpening(className).value_or(Opening{});
}

bool openAsItsOpenersDo(const QString& className)
{
    const Opening how = openingOf(className);
    if (how.hasArgument)
        return rt::openWithParm(className, how.argument) == 1;
    if (how.host.isEmpty())
        return openOnItsOwn(className);
    // A host that is already open is used as it stands; otherwise it is opened directly, even if
    // it has an opener of its own.
    rt::Window* host = rt::findWindow(how.host);
    if (!host) {
        StepLog::instance().note(QStringLiteral("opening its opener %1").arg(how.host));
        if (!openOnItsOwn(how.host))
            return false;
        // Lets the host finish opening before it is looked up again and its control is tested.
        settle();
        host = rt::findWindow(how.host);
    }
    auto* control = host ? host->control<QWidget>(how.hostButton) : nullptr;
    if (!control || !control->isVisible() || !control->isEnabled())
        return false;
    // Noted before the click, which for a response window returns only after that window has
    // closed. The true below means that the control was clicked, not that the window was seen to
    // open.
    StepLog::instance().note(QStringLiteral("%1: %2 %3").arg(how.host, how.doubleClick ? QStringLiteral("double-click") : QStringLiteral("click"), how.hostButton));
    if (how.doubleClick)
        doubleClick(control);
    else
        click(control);
    return true;
}

QStringList registeredClasses()
{
    QStringList names = rt::windowClasses().names();
    names.sort();
    return names;
}

} // namespace explorer

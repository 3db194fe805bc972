/*
 * Works out which windows a page can lead to, taking buttons before list entries and passing over
 * blank and unlisted entries.
 */
#include "page_design.h"

namespace app {

QStringList PageDesign::targetWindows() const
{
    QStringList windows;
    auto add = [&windows](const QString& window) {
        if (!window.isEmpty() && !windows.contains(window))
            windows << window;
    };
    for (const PageItem& item : items)
        add(item.target.window);
    for (const PageEntry& entry : entries)
        if (entry.target && entry.shown)
            add(entry.target->window);
    return windows;
}

} // namespace app

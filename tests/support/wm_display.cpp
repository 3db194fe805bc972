/*
 * Picks a display by slot, wrapping around: with two displays, slot 3 gets the second.
 */
#include "wm_display.h"

#include <QList>

namespace test {

QByteArray slotDisplay()
{
    const QList<QByteArray> displays = qgetenv("KESTRAVA_WM_DISPLAYS").simplified().split(' ');
    const int slot = qEnvironmentVariableIntValue("KESTRAVA_WM_SLOT");
    // Splitting an empty value still yields one empty item.
    if (displays.isEmpty() || displays.first().isEmpty())
        return qgetenv("KESTRAVA_WM_DISPLAY");
    return displays.at(slot % displays.size());
}

} // namespace test

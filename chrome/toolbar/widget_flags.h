#pragma once

#include <QWidget>

namespace chrome {

// A control's own visible flag: false only once it has been hidden, whether or not its
// parents are shown yet.
inline bool visibleFlag(const QWidget* widget)
{
    return !widget->isHidden() || !widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// A control's own enabled flag, whatever its parents say.
inline bool enabledFlag(const QWidget* widget)
{
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

} // namespace chrome

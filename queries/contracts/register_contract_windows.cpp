/*
 * Makes the contract list and its entry window known to the given window classes.
 */
#include "register_contract_windows.h"

#include "w_htxx.h"
#include "w_htxxlr.h"

#include "ui/window_classes.h"

namespace queries {

void registerContractWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_htxx);
    RT_WINDOW(classes, w_htxxlr);
}

} // namespace queries

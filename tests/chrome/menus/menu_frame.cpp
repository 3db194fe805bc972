#include "menu_frame.h"

#include "ui/window_functions.h"
#include "ui/window_classes.h"
#include "ui/testing/window_test_support.h"

namespace chrome_test {

w_menuframe* openMenuFrame()
{
    rt::windowClasses().add<w_menuframe>(QStringLiteral("w_menuframe"));
    rt::open(QStringLiteral("w_menuframe"));
    rt::testing::processEvents();
    return rt::findWindow<w_menuframe>(QStringLiteral("w_menuframe"));
}

} // namespace chrome_test

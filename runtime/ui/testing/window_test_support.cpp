#include "window_test_support.h"

#include "ui/open_windows.h"

#include <QCoreApplication>
#include <QEvent>

namespace rt::testing {

void processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void closeAllWindows()
{
    openWindows().closeAll(OpenWindows::CloseMode::Force);
    processEvents();
}

} // namespace rt::testing

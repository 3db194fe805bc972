/*
 * Thin free functions through which scripts open, close and find windows; they forward to the one
 * openWindows() object. Values travel beside the call: handOver() stores a parameter before the
 * opening, or a return value from a callback passed to close().
 */
#include "window_functions.h"

#include "frame_window.h"
#include "message_handover.h"
#include "open_windows.h"
#include "window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <QWindow>

namespace rt {

namespace {

int openCarrying(const QString& className, MessageField carried, FrameWindow* frame = nullptr,
                 SheetArrangement arrangement = SheetArrangement::Original)
{
    // The caller's handOver() is evaluated as an argument, so it has already run here, and its
    // result tells which field was just filled.
    clearLeftovers(carried);
    return openWindows().open(className, frame, arrangement);
}

} // namespace

int open(const QString& className)
{
    return openCarrying(className, MessageField::None);
}

int openWithParm(const QString& className, const QString& parm)
{
    return openCarrying(className, handOver(parm));
}

// Catches string literals, which could otherwise convert to std::any as well as to QString.
int openWithParm(const QString& className, const char* parm)
{
    return openWithParm(className, QString::fromUtf8(parm));
}

// An int lands here too, as a standard conversion beats one to std::any: 5 is handed over as 5.0.
int openWithParm(const QString& className, double parm)
{
    return openCarrying(className, handOver(parm));
}

int openWithParm(const QString& className, std::any parm)
{
    return openCarrying(className, handOver(std::move(parm)));
}

int openSheet(const QString& className, FrameWindow& frame, SheetArrangement arrangement)
{
    return openCarrying(className, MessageField::None, &frame, arrangement);
}

int close(Window* window)
{
    return openWindows().close(window);
}

int closeWithReturn(Window* window, const QString& value)
{
    // The callback holds `value` by reference, so it may run only while this call lasts.
    return openWindows().close(window, OpenWindows::CloseMode::AskFirst, [&] { handOver(value); });
}

int closeWithReturn(Window* window, const char* value)
{
    return closeWithReturn(window, QString::fromUtf8(value));
}

int closeWithReturn(Window* window, double value)
{
    return openWindows().close(window, OpenWindows::CloseMode::AskFirst, [&] { handOver(value); });
}

int closeWithReturn(Window* window, std::any value)
{
    // Moves the value out, so the callback can deliver it only once.
    return openWindows().close(window, OpenWindows::CloseMode::AskFirst,
                               [&] { handOver(std::move(value)); });
}

bool isValid(const QString& className)
{
    return openWindows().find(className) != nullptr;
}

Window* findWindow(const QString& className)
{
    return openWindows().find(className);
}

void yield()
{
    // User input is included, so other handlers may run, and windows may close, before this
    // returns.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void paintNow(Window* window)
{
    if (!window || !window->isVisible())
        return;
    // For a window nested in another, this is the enclosing top-level widget, which is then
    // repainted whole.
    QWidget* shown = window->widget()->window();
    // A window is mapped by the window system after show() returns; painting before that
    // paints nothing.
    constexpr int kExposureWaitMs = 1000;
    const QDeadlineTimer deadline(kExposureWaitMs);
    // Ends on exposure, without a native window, or after 1000 ms; user input stays queued, so no
    // click or key is handled meanwhile.
    while (shown->windowHandle() && !shown->windowHandle()->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    shown->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace rt

#pragma once

#include "activation_history.h"
#include "opening_activation.h"
#include "window_types.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

namespace rt {

class FrameWindow;
class Window;

// The open windows of the program, at most one per class, and their life from open to close.
// The script-level calls (rt::open, rt::close, ...) go through here. A response window, and a
// popup opened over another window, stays above that window and is minimised with it.
class OpenWindows : public QObject {
    Q_OBJECT

public:
    enum class CloseMode { AskFirst, Force };

    // Opens the class, or brings its open window to the front without running open again.
    // A sheet opens inside `frame`. A response window returns only once it has closed.
    // 1 when the class exists, -1 (with one line on standard error) when it does not.
    int open(const QString& className, FrameWindow* frame = nullptr,
             SheetArrangement arrangement = SheetArrangement::Original);

    // Asks closequery of the windows opened over this one and then of the window itself
    // (AskFirst); when none keeps its window, closes them all, those opened over it first.
    // `beforeClose` runs once the close is certain, before the close events.
    // 1 closed, 0 kept open by a closequery, -1 not open (or already deciding a close).
    int close(Window* window, CloseMode mode = CloseMode::AskFirst,
              const std::function<void()>& beforeClose = {});
    // Closes every open window, the newest first.
    void closeAll(CloseMode mode);

    Window* find(const QString& className) const;
    // The open windows in the order they were opened.
    QList<Window*> windows() const;
    // The windows opened over `owner`, in opening order.
    QList<Window*> ownedBy(const Window* owner) const;
    // The innermost window whose event handler is running, or null.
    Window* runningWindow() const;

    // `window` has become the active window (called as its activation arrives).
    void noteActivated(Window* window);

    // Marks `window` as running a handler for the scope's lifetime.
    class Running {
    public:
        explicit Running(Window* window);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    };

signals:
    // The window has run its open event and is shown; a response window is about to wait.
    void opened(rt::Window* window);
    void closed(const QString& className);

private:
    friend class Window;

    Window* chooseOwner(WindowKind kind) const;
    bool agreesToClose(Window* window);
    void finish(Window* window);
    void bringToFront(Window* window);
    void handBack(const ActivationHistory::HandBack& back);
    void showAgainOverOwner(Window* owner);
    void waitWhileModal(Window* window);
    void forget(Window* window);
    void deleteWhenIdle(Window* window);

    std::vector<QPointer<Window>> m_open;
    std::vector<QPointer<Window>> m_running;
    ActivationHistory m_activation;
    OpeningActivation m_openingActivation;
};

// The open windows of the program.
OpenWindows& openWindows();

} // namespace rt

#pragma once

#include "event_table.h"
#include "window_types.h"

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QEventLoop;
class QKeyEvent;
class QMdiSubWindow;
class QMenuBar;
class QTimer;

namespace rt {

class ActivationHistory;
struct FrameDecorations;
class FrameWindow;
class OpenWindows;
class WindowClasses;
class WindowWidget;

// The base of every window of the system. A subclass builds its controls in its constructor
// (ControlBuilder), registers the handlers of its user events and controls with on(), and
// overrides the window events it has scripts for. The runtime opens it by class name (rt::open)
// and owns it from then on; it is destroyed soon after it closes.
//
// The window is not itself a widget: widget() is the Qt window, clientArea() the parent of the
// controls. Positions and sizes here are layout units; x and y are screen positions for windows
// of their own, positions in the owner's client area for child windows and in the sheet area for
// sheets. The window's size is the size of its content, title bar and border not counted.
class Window : public QObject {
    Q_OBJECT

public:
    explicit Window(WindowKind kind);
    ~Window() override;

    // The name the window class is registered under ("w_xsd"); empty for a window made directly.
    const QString& className() const { return m_className; }
    WindowKind kind() const { return m_kind; }
    bool isSheet() const;
    // True from the start of its open event until it closes; its close event already sees false.
    bool isOpen() const { return m_stage == Stage::Opening || m_stage == Stage::Open; }
    // The window this one was opened over; it closes with it. Null for windows of their own.
    Window* owner() const { return m_owner; }
    // The frame a sheet lives in.
    FrameWindow* frame() const;
    // True while the window is modal and its opener waits.
    bool isWaitingModal() const { return m_modalLoop != nullptr; }

    QWidget* widget() const;
    QWidget* clientArea() const;

    // The title bar, boxes and sizing border are fixed when the window opens: set them in the
    // constructor. A response window starts without minimise and maximise boxes, not resizable.
    void setTitle(const QString& title);
    QString title() const;
    void setTitleBar(bool shown);
    void setControlMenu(bool shown);    // the close box and the system menu
    void setMinimizeBox(bool shown);
    void setMaximizeBox(bool shown);
    void setResizable(bool resizable);
    bool hasTitleBar() const { return m_titleBar; }
    bool hasControlMenu() const { return m_controlMenu; }
    bool hasMinimizeBox() const { return m_minimizeBox; }
    bool hasMaximizeBox() const { return m_maximizeBox; }
    bool isResizable() const { return m_resizable; }
    // A window of its own without a control menu has no close box: the window manager cannot
    // close it.
    bool takesCloseRequests() const { return m_titleBar && m_controlMenu; }
    // A window that takes no activation (a notice shown while work runs) stands above the
    // others and leaves the active window its activation and its focus, opening and closing.
    void setTakesActivation(bool takes);
    void setMenuBar(QMenuBar* menuBar); // the window takes it over
    QMenuBar* menuBar() const;
    void setWindowState(WindowState state);
    WindowState windowState() const;
    void setVisible(bool visible);
    bool isVisible() const;
    void setEnabled(bool enabled);
    bool isEnabled() const;

    int x() const;
    int y() const;
    int width() const;
    int height() const;
    void setPosition(int x, int y);
    void setSize(int width, int height);
    void setX(int x);
    void setY(int y);
    void setWidth(int width);
    void setHeight(int height);
    // The frame the window manager draws around a window of its own (title bar and borders), in
    // pixels; none for a sheet or a child window.
    QMargins frameMargins() const;
    int workspaceWidth() const;
    int workspaceHeight() const;

    // The control of this window with that object name, null when there is none or it is not a T.
    // Controls of other windows (sheets, windows opened over this one) are never found.
    template <class T = QWidget>
    T* control(const QString& name) const { return dynamic_cast<T*>(findControl(name)); }
    // What a walk over the window's controls does after one: looks inside it, passes it by, or
    // ends there.
    enum class ControlWalk { Inside, Past, Stop };
    // The window's own controls, breadth first, so that a control of the window itself comes
    // before one nested in a container; never into another window's widget (sheets, windows
    // opened over this one). False when `visit` stopped the walk.
    bool walkControls(const std::function<ControlWalk(QWidget*)>& visit) const;

    // Handler of a window event: "open", "closequery", ... or a user event ("ue_retrieve").
    // A registered handler takes the place of the overridden virtual event of the same name.
    template <class F>
    void on(const QString& event, F&& handler)
    {
        m_events.set(event, EventTable::makeHandler(std::forward<F>(handler)));
    }
    // Handler of a control's event. A signal of the control named like the event, in any letter
    // case and whatever its arguments (a button's clicked(), a list's selectionChanged(int)),
    // runs the handler when the control emits it; getfocus and losefocus run when the input
    // focus enters or leaves the control.
    template <class F>
    void on(const QString& control, const QString& event, F&& handler)
    {
        m_events.set(control, event, EventTable::makeHandler(std::forward<F>(handler)));
        connectControlEvent(control, event);
    }

    // Runs the handler now, whatever state the control is in (disabled, hidden), and returns its
    // result; -1 when there is no such event or the window has closed. A runtime error (an
    // exception) abandons the handler: it is reported on standard error and the result is -1.
    long triggerEvent(const QString& event);
    long triggerEvent(const QString& control, const QString& event);
    // Queues the event to run after the current chain of handlers; 1 when queued, -1 when there
    // is no such event. A queued event of a window that has closed in between does not run.
    long postEvent(const QString& event);
    long postEvent(const QString& control, const QString& event);
    // Queues a call the same way, for events that take arguments: post([=]{ uo_ch(ls_ch); }).
    void post(std::function<void()> call);

    // Whether the open event runs, at the opening or run again (a new document in place of one
    // deleted). `call` runs once that open event has ended, at once when none runs.
    bool isRunningOpen() const { return m_openRuns > 0; }
    void afterOpen(std::function<void()> call);

    // Runs the timer event every `seconds` (fractions allowed), also while a modal dialog is
    // open; 0 stops it.
    void setTimer(double seconds);

    // The button whose clicked runs on Enter (also while the button is hidden) and on Esc, by
    // control name; one of each per window (a command button's own setDefaultButton sets these).
    // A disabled button does not answer. A window-manager close of a window with an exit button
    // runs that button's clicked instead of closing: the window closes with whatever that button
    // hands back. A window that takes no close requests ignores them, exit button or not.
    void setDefaultButton(const QString& name) { m_defaultButton = name; }
    void setCancelButton(const QString& name) { m_cancelButton = name; }
    void setExitButton(const QString& name) { m_exitButton = name; }
    const QString& defaultButton() const { return m_defaultButton; }
    const QString& cancelButton() const { return m_cancelButton; }
    const QString& exitButton() const { return m_exitButton; }

signals:
    // After every resize event has run.
    void resized();

protected:
    // The window events. Each returns what its script returns; only closequery's result is read
    // by the runtime: 1 keeps the window open.
    virtual long open() { return 0; }
    virtual long close() { return 0; }
    virtual long closequery() { return 0; }
    // The window's new size in layout units; sizeType is one of SizeType.
    virtual long resize(unsigned long sizeType, int newWidth, int newHeight);
    virtual long timer() { return 0; }
    virtual long activate() { return 0; }
    virtual long deactivate() { return 0; }
    // A key pressed in the window that the control with the focus left unused.
    virtual long key(int key, Qt::KeyboardModifiers modifiers);

private:
    friend class ActivationHistory;
    friend class FrameWindow;
    friend class OpenWindows;
    friend class WindowClasses;
    friend class WindowWidget;

    enum class Stage { Created, Opening, Open, Closing, Closed };

    QWidget* outer() const;
    QWidget* findControl(const QString& name) const;
    void connectControlEvent(const QString& control, const QString& event);
    void connectControlEvents();
    long runWindowEvent(const QString& event);
    long runOpenEvent(const QString& event);
    long dispatch(const QString& label, const EventTable::Handler& handler);
    unsigned long sizeType() const;
    Qt::WindowFlags topLevelFlags() const;
    void attach();
    void applyFixedSize();
    void giveFirstFocus();
    void showOpened(SheetArrangement arrangement);
    void hideClosed();

    // What the window manager may not make of the window: a minimise or maximise without its box.
    Qt::WindowStates statesRefused() const;

    FrameDecorations frameDecorations() const;
    void handleShow();
    void handleResize();
    void handleActivation(bool active);
    void handleKey(QKeyEvent* event);
    void handleCloseRequest();
    void handleWidgetDestroyed();

    QString m_className;
    WindowKind m_kind;
    Stage m_stage = Stage::Created;
    WindowWidget* m_widget;
    QPointer<QMdiSubWindow> m_subWindow;
    QPointer<Window> m_owner;
    // The window that was active when this one took the activation, and its focused control.
    QPointer<Window> m_activatedFrom;
    QPointer<QWidget> m_activatedFromFocus;
    QPointer<FrameWindow> m_frame;
    QEventLoop* m_modalLoop = nullptr;
    QTimer* m_timer = nullptr;
    EventTable m_events;
    QStringList m_connectedControlEvents;
    QString m_defaultButton;
    QString m_cancelButton;
    QString m_exitButton;
    bool m_titleBar = true;
    bool m_controlMenu = true;
    bool m_minimizeBox = true;
    bool m_maximizeBox = true;
    bool m_resizable = true;
    bool m_takesActivation = true;
    bool m_closeQueryRunning = false;
    bool m_deleteWhenIdle = false;
    WindowState m_requestedState = WindowState::Normal;
    int m_openRuns = 0;
    std::vector<std::function<void()>> m_afterOpen;
};

} // namespace rt

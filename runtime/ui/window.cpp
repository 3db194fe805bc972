/*
 * Runs one window: its place, state and flags, its events, and its life from opening to closing. A
 * Window works through a WindowWidget, which for a sheet sits in an MDI sub-window; outer() picks
 * the one that geometry, state and visibility act on. The handle methods turn what happens to the
 * widget into window events, and these end in dispatch(), where exceptions stop. m_stage decides
 * what still runs: resize and activation events need the Open stage, and the trigger, post and key
 * paths turn back once it is Closed.
 */
#include "window.h"

#include "control_event_relay.h"
#include "control_focus_relay.h"
#include "field_text.h"
#include "frame_extents.h"
#include "frame_window.h"
#include "keys.h"
#include "open_windows.h"
#include "refused_window_states.h"
#include "tab_stops.h"
#include "units.h"
#include "window_widget.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMetaMethod>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <queue>
#include <utility>

namespace rt {

namespace {

void reportRuntimeError(const QString& where, const char* what)
{
    // The byte array from toUtf8() is a temporary that lives until fprintf() has returned, so its
    // data pointer holds for the call.
    std::fprintf(stderr, "rt: runtime error in %s: %s; the script was abandoned\n",
                 where.toUtf8().constData(), what);
    std::fflush(stderr);
}

// Expects a lower-case name, since the list is matched letter for letter. The names have to agree
// with the chain of tests in runWindowEvent(): a name added here and not tested there would end in
// deactivate().
bool isBuiltinEvent(const QString& lowered)
{
    static const QStringList names = {QStringLiteral("open"),     QStringLiteral("close"),
                                      QStringLiteral("closequery"), QStringLiteral("resize"),
                                      QStringLiteral("timer"),    QStringLiteral("activate"),
                                      QStringLiteral("deactivate")};
    return names.contains(lowered);
}

// The control's signal named like the event, in any letter case ("doubleclicked" is
// doubleClicked(), "selectionchanged" selectionChanged(int)); of overloads the one with the
// fewest arguments. -1 when there is none.
int signalIndex(const QObject* object, const QString& event)
{
    const QMetaObject* meta = object->metaObject();
    int found = -1;
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal
            || QString::fromLatin1(method.name()).compare(event, Qt::CaseInsensitive) != 0)
            continue;
        // A signal with a default argument is listed in its shorter form as well: a button's
        // clicked(bool) also appears as clicked(), which wins with 0 arguments against 1. Among
        // equals the first one found stays.
        if (found < 0 || method.parameterCount() < meta->method(found).parameterCount())
            found = i;
    }
    return found;
}

// The events that follow the input focus rather than a signal.
std::optional<ControlFocusRelay::Direction> focusEvent(const QString& event)
{
    if (event.compare(QLatin1String("getfocus"), Qt::CaseInsensitive) == 0)
        return ControlFocusRelay::Direction::Enters;
    if (event.compare(QLatin1String("losefocus"), Qt::CaseInsensitive) == 0)
        return ControlFocusRelay::Direction::Leaves;
    return std::nullopt;
}

} // namespace

Window::Window(WindowKind kind)
    : m_kind(kind)
    , m_widget(new WindowWidget(this))
{
    installKeyRouting();
    // The watch hangs on the widget, so it asks through a QPointer: once the Window is gone,
    // nothing is refused.
    refuseWindowManagerStates(*m_widget, [window = QPointer<Window>(this)] {
        return window ? window->statesRefused() : Qt::WindowStates{};
    });
    // Starting values for a response window; the setters may still change them before attach()
    // turns them into window flags.
    if (kind == WindowKind::Response) {
        m_minimizeBox = false;
        m_maximizeBox = false;
        m_resizable = false;
    }
}

Window::~Window()
{
    // A window deleted while open, or halfway through closing, has to leave the window list before
    // the object goes.
    if (isOpen() || m_stage == Stage::Closing)
        openWindows().forget(this);
    // Set before the widget is deleted: in another stage handleWidgetDestroyed() would call
    // forget() again and ask for a second deletion of this object.
    m_stage = Stage::Closed;
    if (m_widget)
        m_widget->detach();
    // The sub-window holds the widget and takes it along, so one of the two is deleted here, not
    // both.
    if (m_subWindow)
        delete m_subWindow.data();
    else
        delete m_widget;
}

bool Window::isSheet() const
{
    return !m_subWindow.isNull();
}

FrameWindow* Window::frame() const
{
    return m_frame;
}

QWidget* Window::widget() const
{
    return m_widget;
}

QWidget* Window::clientArea() const
{
    return m_widget->clientArea();
}

// The widget that stands for the window on the outside: for a sheet the sub-window around it, else
// the window's own widget. Title, menu bar and enabling stay with the inner widget instead.
QWidget* Window::outer() const
{
    if (m_subWindow)
        return m_subWindow;
    return m_widget;
}

void Window::setTitle(const QString& title)
{
    m_widget->setWindowTitle(title);
}

QString Window::title() const
{
    return m_widget->windowTitle();
}

// This setter and the ones down to setTakesActivation() just store their value. topLevelFlags()
// reads the title bar, menu and box settings when attach() runs, so a later change does not alter
// flags already given to the widget, while statesRefused() and frameDecorations() see the new
// value at their next call.
void Window::setTitleBar(bool shown)
{
    m_titleBar = shown;
}

void Window::setControlMenu(bool shown)
{
    m_controlMenu = shown;
}

void Window::setMinimizeBox(bool shown)
{
    m_minimizeBox = shown;
}

void Window::setMaximizeBox(bool shown)
{
    m_maximizeBox = shown;
}

void Window::setResizable(bool resizable)
{
    m_resizable = resizable;
}

void Window::setTakesActivation(bool takes)
{
    m_takesActivation = takes;
}

void Window::setMenuBar(QMenuBar* menuBar)
{
    m_widget->setMenuBar(menuBar);
}

QMenuBar* Window::menuBar() const
{
    return m_widget->menuBar();
}

void Window::setWindowState(WindowState state)
{
    // Kept even while the window is hidden: windowState() returns it until the window is visible,
    // and showOpened() applies it.
    m_requestedState = state;
    QWidget* w = outer();
    if (!w->isVisible())
        return;
    switch (state) {
    case WindowState::Maximized: w->showMaximized(); break;
    case WindowState::Minimized: w->showMinimized(); break;
    case WindowState::Normal: w->showNormal(); break;
    }
}

WindowState Window::windowState() const
{
    const QWidget* w = outer();
    if (!w->isVisible())
        return m_requestedState;
    // A window minimised from the maximised state holds both states, so minimised is asked first.
    if (w->isMinimized())
        return WindowState::Minimized;
    if (w->isMaximized())
        return WindowState::Maximized;
    return WindowState::Normal;
}

void Window::setVisible(bool visible)
{
    outer()->setVisible(visible);
}

bool Window::isVisible() const
{
    return outer()->isVisible();
}

void Window::setEnabled(bool enabled)
{
    m_widget->setEnabled(enabled);
}

bool Window::isEnabled() const
{
    return m_widget->isEnabled();
}

// The place is held in pixels, so a value read may differ from the one set: 100 units become 22
// pixels, which read as 101.
int Window::x() const
{
    return units::xFromPixels(outer()->x());
}

int Window::y() const
{
    return units::yFromPixels(outer()->y());
}

// The toolkit's width() and height() leave out the frame of a top-level window, while its x() and
// y() include it.
int Window::width() const
{
    return units::xFromPixels(outer()->width());
}

int Window::height() const
{
    return units::yFromPixels(outer()->height());
}

void Window::setPosition(int x, int y)
{
    outer()->move(units::xToPixels(x), units::yToPixels(y));
}

void Window::setSize(int width, int height)
{
    const QSize size(std::max(0, units::xToPixels(width)), std::max(0, units::yToPixels(height)));
    QWidget* w = outer();
    // A fixed top-level window has its minimum and maximum pinned to its size, so resize() would
    // be held to the old one; setFixedSize() moves the pins and the size together. A sheet or a
    // child window is no top-level widget and takes the plain resize().
    if (!m_resizable && w->isWindow())
        w->setFixedSize(size);
    else
        w->resize(size);
}

void Window::setX(int x)
{
    // The coordinate that is kept goes from pixels to units and back without loss: 22 pixels read
    // as 101 units, which are 22 pixels again.
    setPosition(x, y());
}

void Window::setY(int y)
{
    setPosition(x(), y);
}

void Window::setWidth(int width)
{
    setSize(width, height());
}

void Window::setHeight(int height)
{
    setSize(width(), height);
}

int Window::workspaceWidth() const
{
    return units::xFromPixels(clientArea()->width());
}

int Window::workspaceHeight() const
{
    return units::yFromPixels(clientArea()->height());
}

// Goes breadth first, so a control near the top is met before one nested deeper. The visitor
// steers: Inside queues the control's children, Past leaves them out, Stop ends the walk and makes
// the result false. The widget of another window is passed over with everything in it, so a window
// meets just its own controls. With the widget gone, nothing is visited and the result is true.
bool Window::walkControls(const std::function<ControlWalk(QWidget*)>& visit) const
{
    std::queue<const QObject*> pending;
    if (m_widget)
        pending.push(m_widget);
    while (!pending.empty()) {
        const QObject* parent = pending.front();
        pending.pop();
        for (QObject* child : parent->children()) {
            if (!child->isWidgetType() || dynamic_cast<WindowWidget*>(child))
                continue;
            switch (visit(static_cast<QWidget*>(child))) {
            case ControlWalk::Stop:
                return false;
            case ControlWalk::Inside:
                pending.push(child);
                break;
            case ControlWalk::Past:
                break;
            }
        }
    }
    return true;
}

// The name has to match in letter case, unlike an event's name. When several controls share it,
// the breadth-first walk gives the least deeply nested one; null when there is none.
QWidget* Window::findControl(const QString& name) const
{
    QWidget* found = nullptr;
    (void)walkControls([&](QWidget* control) {
        if (control->objectName() != name)
            return ControlWalk::Inside;
        found = control;
        return ControlWalk::Stop;
    });
    return found;
}

void Window::connectControlEvent(const QString& control, const QString& event)
{
    // Lower-cased, so that Cb_1.Clicked and cb_1.clicked count as one connection and the handler
    // does not run twice for one signal.
    const QString key = control.toLower() + QLatin1Char('.') + event.toLower();
    if (m_connectedControlEvents.contains(key))
        return;
    QWidget* widget = findControl(control);
    if (!widget)
        return; // tried again when the window opens
    const int index = signalIndex(widget, event);
    if (index >= 0) {
        // Arguments of the signal are dropped: the handler reads the control's state.
        auto* relay = new ControlEventRelay(this, control, event);
        // The signal is known only at run time, so both ends are connected as meta-methods. The
        // slot is looked up by its exact signature: renamed or given an argument, it would no
        // longer be found.
        const QMetaMethod fire = relay->metaObject()->method(relay->metaObject()->indexOfSlot("fire()"));
        QObject::connect(widget, widget->metaObject()->method(index), relay, fire);
    } else if (const auto direction = focusEvent(event)) {
        // A signal named like the event has precedence; the focus is followed when the control has
        // none.
        new ControlFocusRelay(this, control, event, widget, *direction);
    } else {
        return;
    }
    // Noted only once something is connected, so an event that found no control or no signal can
    // be tried again.
    m_connectedControlEvents << key;
}

void Window::connectControlEvents()
{
    for (const auto& [control, event] : m_events.controlEvents())
        connectControlEvent(control, event);
}

// Runs a handler or a built-in event method and lets no exception out: an error ends that script,
// is reported under the label and gives -1, the same value as an event nobody handles. The running
// mark stands outside the try, so it still holds while the error is reported.
long Window::dispatch(const QString& label, const EventTable::Handler& handler)
{
    OpenWindows::Running running(this);
    try {
        return handler();
    } catch (const std::exception& error) {
        reportRuntimeError(label, error.what());
    } catch (...) {
        reportRuntimeError(label, "unknown error");
    }
    return -1;
}

long Window::runWindowEvent(const QString& event)
{
    // The first open event takes the way round through runOpenEvent(), which raises m_openRuns and
    // calls back here; with the count at 1 the event then goes on to its handler. An open event
    // triggered from within the first one skips the way round too, so the calls kept for
    // afterwards wait for the outermost.
    if (event.compare(QLatin1String("open"), Qt::CaseInsensitive) == 0 && m_openRuns == 0)
        return runOpenEvent(event);
    const QString label = m_className + QLatin1Char('.') + event;
    // A handler in the table replaces the built-in method: with one for resize, resize() is not
    // called from here.
    if (const EventTable::Handler* handler = m_events.find(event))
        return dispatch(label, *handler);
    const QString name = event.toLower();
    if (!isBuiltinEvent(name))
        return -1;
    return dispatch(label, [this, &name]() -> long {
        if (name == QLatin1String("open"))
            return open();
        if (name == QLatin1String("close"))
            return close();
        if (name == QLatin1String("closequery"))
            return closequery();
        if (name == QLatin1String("resize"))
            return resize(sizeType(), width(), height());
        if (name == QLatin1String("timer"))
            return timer();
        if (name == QLatin1String("activate"))
            return activate();
        // The one name left of those isBuiltinEvent() lets through.
        return deactivate();
    });
}

long Window::runOpenEvent(const QString& event)
{
    ++m_openRuns;
    const long result = runWindowEvent(event);
    // Reached after a failing script too, since dispatch() turns its exception into a result.
    --m_openRuns;
    // The list is emptied before it is walked, so a call may hand in new ones without disturbing
    // the loop. The stage is asked before each call, because an earlier one may have closed the
    // window.
    for (const std::function<void()>& call : std::exchange(m_afterOpen, {}))
        if (m_stage != Stage::Closed)
            call();
    return result;
}

// Outside the open event the call runs at once, before this method returns; during it, the call
// waits in the list and runs after the event, in the order the calls came.
void Window::afterOpen(std::function<void()> call)
{
    if (isRunningOpen())
        m_afterOpen.push_back(std::move(call));
    else
        call();
}

long Window::triggerEvent(const QString& event)
{
    if (m_stage == Stage::Closed)
        return -1;
    return runWindowEvent(event);
}

long Window::triggerEvent(const QString& control, const QString& event)
{
    if (m_stage == Stage::Closed)
        return -1;
    if (const EventTable::Handler* handler = m_events.find(control, event))
        return dispatch(m_className + QLatin1Char('.') + control + QLatin1Char('.') + event, *handler);
    // No handler here, but the control may announce the event to handlers connected elsewhere.
    QWidget* widget = findControl(control);
    const int index = widget ? signalIndex(widget, event) : -1;
    // A signal with arguments is not raised, as there are no values to send with it. The index is
    // tested first: without a widget it is -1 and the null pointer is not used.
    if (index < 0 || widget->metaObject()->method(index).parameterCount() != 0)
        return -1;
    return dispatch(m_className + QLatin1Char('.') + control + QLatin1Char('.') + event, [widget, index]() -> long {
        // Invoked at once rather than queued, so handlers connected directly have run by the time
        // 0 is returned. What they return does not come back here.
        widget->metaObject()->method(index).invoke(widget, Qt::DirectConnection);
        return 0;
    });
}

long Window::postEvent(const QString& event)
{
    // Refused at once when nothing would answer the event, so 1 means queued, not run. The stage
    // counts again later: triggerEvent() turns back when the window has closed in between.
    if (m_stage == Stage::Closed || (!m_events.find(event) && !isBuiltinEvent(event.toLower())))
        return -1;
    // With this window as the context object, Qt drops the queued call if the window is deleted
    // first, so the captured pointer holds whenever the call runs.
    QMetaObject::invokeMethod(this, [this, event] { triggerEvent(event); }, Qt::QueuedConnection);
    return 1;
}

long Window::postEvent(const QString& control, const QString& event)
{
    // Stricter than triggerEvent(): the control's event needs a handler in the table, a signal of
    // that name is not enough.
    if (m_stage == Stage::Closed || !m_events.find(control, event))
        return -1;
    QMetaObject::invokeMethod(this, [this, control, event] { triggerEvent(control, event); }, Qt::QueuedConnection);
    return 1;
}

void Window::post(std::function<void()> call)
{
    QMetaObject::invokeMethod(this, [this, call = std::move(call)] {
        // The stage is asked when the call runs, not when it is posted. Going through dispatch()
        // keeps an exception of the call from reaching Qt's event loop.
        if (m_stage != Stage::Closed)
            dispatch(m_className + QStringLiteral(" posted call"), EventTable::makeHandler(call));
    }, Qt::QueuedConnection);
}

void Window::setTimer(double seconds)
{
    // Zero or less stops the timer, and makes none when there was none.
    if (seconds <= 0) {
        if (m_timer)
            m_timer->stop();
        return;
    }
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, [this] {
            // A tick that finds the window not open runs no event.
            if (isOpen())
                triggerEvent(QStringLiteral("timer"));
        });
    }
    // Rounded to whole milliseconds, at least one: 0.25 seconds give 250, while 0.0004 round to 0
    // and are raised to 1, since an interval of 0 would fire on every pass of the event loop. A
    // running timer starts over with the new interval.
    m_timer->start(std::max(1, int(seconds * 1000 + 0.5)));
}

long Window::resize(unsigned long, int, int)
{
    return 0;
}

long Window::key(int, Qt::KeyboardModifiers)
{
    return 0;
}

// The first argument runWindowEvent() gives to resize(). Minimised is asked before maximised here
// too, as both can hold at once.
unsigned long Window::sizeType() const
{
    const QWidget* w = outer();
    if (w->isMinimized())
        return SizeMinimized;
    if (w->isMaximized())
        return SizeMaximized;
    return SizeRestored;
}

Qt::WindowFlags Window::topLevelFlags() const
{
    // A window opened over another is a dialog window to the window system, modal or not: that
    // keeps it above its owner and minimises it with it. A plain top-level window with a parent
    // is not bound to it everywhere; under X11 it falls behind its owner when that is clicked.
    // A window that takes no activation is one the window system never activates, on every
    // platform: one that is only asked not to be may still be activated where it is shown.
    if (!m_takesActivation)
        return Qt::ToolTip | Qt::FramelessWindowHint;
    const bool overOwner = m_kind == WindowKind::Response || (m_kind == WindowKind::Popup && m_owner);
    // The customise hint switches off the toolkit's default decorations, so just the ones added
    // below are asked for. A response window with title bar and control menu, its boxes left off,
    // becomes a dialog with title, system menu and close button.
    Qt::WindowFlags flags = (overOwner ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint;
    // Without a title bar there is nothing to carry a menu or boxes, so their settings are not
    // looked at.
    if (!m_titleBar)
        return flags | Qt::FramelessWindowHint;
    flags |= Qt::WindowTitleHint;
    if (m_controlMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (m_minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (m_maximizeBox)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// Puts the widget where it belongs: a child window with an owner into the owner's client area, any
// other window on the top level, over its owner when it has one. setParent() also moves and hides
// the widget, so the place is read before it and set again after it, and the size is pinned last,
// when it is the final one.
void Window::attach()
{
    const QRect place = m_widget->geometry();
    if (m_kind == WindowKind::Child && m_owner) {
        m_widget->setParent(m_owner->clientArea(), Qt::Widget);
    } else {
        // The owner may be a sheet, whose outer widget is no top-level window; window() goes up to
        // the frame that holds it.
        m_widget->setParent(m_owner ? m_owner->outer()->window() : nullptr, topLevelFlags());
        // Set while the window is still hidden, because Qt does not apply a change of modality to
        // a visible window.
        if (m_kind == WindowKind::Response)
            m_widget->setWindowModality(Qt::ApplicationModal);
    }
    m_widget->setGeometry(place);
    applyFixedSize();
}

void Window::applyFixedSize()
{
    if (!m_resizable && m_widget->isWindow())
        m_widget->setFixedSize(m_widget->size());
}

void Window::giveFirstFocus()
{
    // A control that the open event gave the focus to is the window's focus widget already. The
    // window shown after this activates with the focus where this puts it.
    QWidget* focus = m_widget->focusWidget();
    // A focus widget that is hidden does not count, and a start is looked for as if there were
    // none.
    if (!focus || !focus->isVisibleTo(m_widget)) {
        focus = firstTabStop(clientArea());
        // There is also none when a control without a number could take the focus; the start is
        // then left to the toolkit.
        if (!focus)
            return;
        focus->setFocus(Qt::ActiveWindowFocusReason);
        // Asked again, because the control may have passed the focus to its proxy: firstTabStop()
        // returns the control itself, and the field that needs its text selected is the one that
        // really got the focus.
        focus = m_widget->focusWidget();
    }
    // The field the window opens with the cursor in shows its text selected, as any field the
    // program puts the cursor in, so that what is typed first replaces it. A list puts the
    // cursor into its current cell now, not once the window manager has made the window active:
    // the keys typed as soon as the window shows reach that cell's editor, which shows its text
    // selected already.
    if (FieldHolder* holder = fieldHolderOf(focus))
        holder->takeCursor();
    else if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QAbstractSpinBox*>(focus) || qobject_cast<QComboBox*>(focus))
        selectFieldText(focus);
}

void Window::showOpened(SheetArrangement arrangement)
{
    // A sheet to be opened minimised goes on to the switch below, so it is neither arranged nor
    // made the active sheet.
    if (m_subWindow && m_requestedState != WindowState::Minimized) {
        // Layered sheets fill the area, so they are shown maximised even when the normal state was
        // asked for.
        if (arrangement == SheetArrangement::Layered || m_requestedState == WindowState::Maximized)
            m_subWindow->showMaximized();
        else
            m_subWindow->show();
        // Rearranges all the sheets of the area, not just the new one.
        if (arrangement == SheetArrangement::Cascaded && m_subWindow->mdiArea())
            m_subWindow->mdiArea()->cascadeSubWindows();
        if (m_subWindow->mdiArea())
            m_subWindow->mdiArea()->setActiveSubWindow(m_subWindow);
        return;
    }
    switch (m_requestedState) {
    case WindowState::Maximized: outer()->showMaximized(); break;
    case WindowState::Minimized: outer()->showMinimized(); break;
    case WindowState::Normal: outer()->show(); break;
    }
    // A child window lies within its owner and is not activated by itself, and a window that takes
    // no activation must not pull the focus away from where the operator types.
    if (outer()->isWindow() && m_takesActivation) {
        outer()->raise();
        outer()->activateWindow();
    }
}

// Takes a closed window off the screen. A sheet goes with its sub-window, which is just hidden;
// any other window has its widget closed, with the permission given first because close() sends
// the widget a close event.
void Window::hideClosed()
{
    if (m_subWindow) {
        m_subWindow->hide();
        return;
    }
    if (!m_widget || m_widget->isInCloseRequest())
        return; // the close request under way hides the widget
    m_widget->allowClose();
    m_widget->close();
}

FrameDecorations Window::frameDecorations() const
{
    // A window that takes no activation has no frame whatever its title bar setting says, in step
    // with the frameless flags topLevelFlags() gives it.
    const bool framed = m_titleBar && m_takesActivation;
    return {framed, m_controlMenu, m_minimizeBox, m_maximizeBox, m_resizable};
}

QMargins Window::frameMargins() const
{
    return frameExtents(*outer(), frameDecorations());
}

void Window::handleShow()
{
    writeWindowManagerHints(*m_widget, frameDecorations());
}

void Window::handleResize()
{
    // Size changes outside the Open stage, such as those made while the window is being set up,
    // run no script. The signal below comes after the event, so whoever listens finds the layout
    // the script has made.
    if (m_stage != Stage::Open)
        return;
    triggerEvent(QStringLiteral("resize"));
    emit resized();
}

void Window::handleActivation(bool active)
{
    // The list hears of the activation before the script runs. The two tests differ on purpose of
    // timing: the list is told whenever the window counts as open, while the events need the Open
    // stage itself.
    if (active && isOpen())
        openWindows().noteActivated(this);
    if (m_stage == Stage::Open)
        triggerEvent(active ? QStringLiteral("activate") : QStringLiteral("deactivate"));
}

// Tells the watch set up in the constructor which states to give back, read from the box settings
// at each call. An open response window with its starting settings refuses both; a window that is
// not open refuses none.
Qt::WindowStates Window::statesRefused() const
{
    Qt::WindowStates refused;
    if (!isOpen())
        return refused;
    if (!m_minimizeBox)
        refused |= Qt::WindowMinimized;
    if (!m_maximizeBox)
        refused |= Qt::WindowMaximized;
    return refused;
}

void Window::handleKey(QKeyEvent* event)
{
    if (m_stage == Stage::Closed)
        return;
    const int pressed = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Goes straight to key(), past the event table, and its result is dropped; dispatch() still
    // catches what the script throws.
    dispatch(m_className + QStringLiteral(".key"), [this, pressed, modifiers] { return key(pressed, modifiers); });
}

void Window::handleCloseRequest()
{
    // A sheet's close comes from the frame's sheet area, not from the window manager.
    if (!isOpen() || (!isSheet() && !takesCloseRequests()))
        return;
    // With an exit button named, the request becomes a click on it, and that button's script
    // decides whether the window closes.
    if (!m_exitButton.isEmpty())
        triggerEvent(m_exitButton, QStringLiteral("clicked"));
    else
        openWindows().close(this);
}

void Window::handleWidgetDestroyed()
{
    // Cleared first, so the destructor does not delete the widget a second time.
    m_widget = nullptr;
    // The widget was deleted by something other than ~Window(), for instance along with its
    // parent. A window cannot go on without it, so it leaves the list and deletes itself, but
    // later, as one of its own methods may still be on the call stack.
    if (m_stage != Stage::Closed) {
        openWindows().forget(this);
        deleteLater();
    }
}

} // namespace rt

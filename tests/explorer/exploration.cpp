#include "exploration.h"

#include "checks.h"
#include "operator_events.h"
#include "routes.h"
#include "step_log.h"

#include "ui/open_windows.h"
#include "ui/window.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace explorer {

namespace {

// Opening again after a route closed the window is bounded: a window that closes at once on
// every opening is explored as far as it stays.
constexpr int kMostOpenings = 12;

// Made active as a window manager makes a window active.
void activate(QWidget* window)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
    window->activateWindow();
    settle();
}

} // namespace

Exploration::Exploration(const QString& className, unsigned seed, const QString& databasePath)
    : m_className(className)
    , m_seed(seed)
    , m_databasePath(databasePath)
    , m_random(seed)
    , m_modals([this](rt::Window* window) { return window == m_target || m_standing.contains(window); })
{
    connect(&rt::openWindows(), &rt::OpenWindows::opened, this, &Exploration::opened);
    m_written = fingerprint(m_databasePath);
    m_halfWrittenBefore = headersWithoutLines(m_databasePath);
}

QWidget* Exploration::targetWidget() const
{
    return m_target ? m_target->widget() : nullptr;
}

bool Exploration::targetOpen() const
{
    return m_target && m_target->isOpen() && m_target->widget();
}

QString Exploration::freshText()
{
    return QStringLiteral("S%1").arg(++m_typed);
}

void Exploration::begin()
{
    for (rt::Window* window : rt::openWindows().windows())
        m_standing << window;
    reopen();
}

void Exploration::reopen()
{
    if (++m_opens > kMostOpenings) {
        StepLog::instance().note(QStringLiteral("opened %1 times: explored as far as it stays").arg(kMostOpenings));
        finish();
        return;
    }
    StepLog::instance().step(QStringLiteral("open %1").arg(m_className));
    // A window the frame keeps open (the frame itself, its first page) is explored as it stands.
    if (m_opens == 1)
        if (rt::Window* standing = rt::findWindow(m_className)) {
            StepLog::instance().note(QStringLiteral("%1 stands open").arg(m_className));
            m_standing.removeAll(standing);
            m_target = standing;
            QTimer::singleShot(0, this, &Exploration::runPhase);
            return;
        }
    m_openedNow = false;
    const bool started = openAsItsOpenersDo(m_className);
    if (m_openedNow) {
        // A response window's routes have run by now; any other's follow (or its opening again,
        // when the key typed at once closed it).
        if (!m_target || m_target->kind() != rt::WindowKind::Response)
            QTimer::singleShot(0, this, &Exploration::runPhase);
        return;
    }
    if (m_opens == 1 && !started) {
        StepLog::instance().note(QStringLiteral("could not be opened"));
        std::fflush(stdout);
        ::_exit(2);
    }
    // Opened and closed again within its opening (a file dialog cancelled first, a refusal).
    StepLog::instance().note(QStringLiteral("it closed within its opening"));
    QTimer::singleShot(0, this, &Exploration::finish);
}

void Exploration::opened(rt::Window* window)
{
    if (!window)
        return;
    if (window->className().compare(m_className, Qt::CaseInsensitive) != 0 || targetOpen()) {
        m_modals.opened(window);
        return;
    }
    m_target = window;
    m_openedNow = true;
    StepLog::instance().note(QStringLiteral("%1 open (%2)").arg(m_className,
                                                                  window->kind() == rt::WindowKind::Response ? QStringLiteral("modal")
                                                                                                             : QStringLiteral("modeless")));
    // A response window is explored from inside its loop; any other once its opener is done.
    typeSevenAtOnce(*this);
    if (window->kind() == rt::WindowKind::Response)
        QTimer::singleShot(0, this, &Exploration::runPhase);
}

void Exploration::runPhase()
{
    while (targetOpen() && m_phase < kRouteCount) {
        const int phase = m_phase++;
        runRoute(*this, phase);
        if (targetOpen())
            leave(*this, phase);
    }
    if (targetOpen() || m_phase >= kRouteCount) {
        QTimer::singleShot(0, this, &Exploration::finish);
        return;
    }
    // Closed by a route: opened again once its modal loop, if any, is left.
    QTimer::singleShot(0, this, &Exploration::reopen);
}

void Exploration::afterStep(const QString& step, bool pressed)
{
    settle();
    // Windows a step left open beside the explored one (a sheet, a preview) are closed.
    for (rt::Window* window : rt::openWindows().windows()) {
        if (window == m_target || m_standing.contains(window) || window->isWaitingModal())
            continue;
        if (m_target && m_target->owner() == window)
            continue;
        StepLog::instance().note(QStringLiteral("%1 left open: closed").arg(window->className()));
        rt::openWindows().close(window, rt::OpenWindows::CloseMode::Force);
        settle();
        // A window manager makes the window below active once that one has gone; offscreen
        // none does, and the keys typed next would reach no control.
        if (!QApplication::activeWindow() && targetOpen())
            activate(targetWidget()->window());
    }
    if (!pressed)
        return;
    const bool refused = m_boxes.refusedSinceTaken();
    const QStringList shown = m_boxes.takeShown();
    const Fingerprint now = fingerprint(m_databasePath);
    const QStringList changed = tablesChanged(m_written, now);
    m_written = now;
    if (changed.isEmpty())
        return;
    StepLog::instance().note(QStringLiteral("written: %1").arg(changed.join(u',')));
    if (savedAsDone(step, shown))
        for (const QString& number : headersWithoutLines(m_databasePath))
            if (!m_halfWrittenBefore.contains(number) && !m_savedWithoutLines.contains(number)) {
                StepLog::instance().note(QStringLiteral("document %1 saved without lines, the save reported as done").arg(number));
                m_savedWithoutLines << number;
            }
    if (refused)
        StepLog::instance().finding(QStringLiteral("%1 wrote %2 though its question was turned down (%3)")
                                        .arg(step, changed.join(u','), shown.join(QStringLiteral("; "))));
}

void Exploration::finish()
{
    StepLog::instance().step(QStringLiteral("close %1 and check the database").arg(m_className));
    if (m_target)
        rt::openWindows().close(m_target, rt::OpenWindows::CloseMode::Force);
    settle();
    afterStep(QStringLiteral("closing"), true);
    checkNothingHalfWritten(*this, m_halfWrittenBefore + m_savedWithoutLines);
    const int findings = StepLog::instance().findings();
    std::printf("done: %d steps, %d findings\n", StepLog::instance().steps(), findings);
    std::fflush(stdout);
    std::fflush(stderr);
    // The program's own teardown is no part of the window's exploration.
    ::_exit(findings ? 1 : 0);
}

} // namespace explorer

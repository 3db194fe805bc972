/*
 * Gets modal windows out of the way so that a step which opens one can return. Program windows
 * come in through opened(), which queues closeModal() to run inside the window's own loop; a timer
 * looks for other modal widgets and popups. The counters and the last choice are kept for the
 * routes, which compare the counts before and after a press.
 */
#include "modal_closer.h"

#include "operator_events.h"
#include "step_log.h"
#include "window_targets.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/open_windows.h"
#include "ui/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

#include <algorithm>

namespace explorer {

namespace {

// Compares top-level widgets, since a program window's own widget may sit inside another.
bool isProgramWindow(const QWidget* widget)
{
    for (rt::Window* window : rt::openWindows().windows())
        if (window->widget() && window->widget()->window() == widget)
            return true;
    return false;
}

// The first row of the first list by name that has one (dw_1 before dw_2): where a picker's
// choice is double-clicked; `shown` takes what its fields show.
bool chooseFirstRow(rt::Window& window, QStringList& shown)
{
    QList<rt::list::ListControl*> lists = window.widget()->findChildren<rt::list::ListControl*>();
    std::sort(lists.begin(), lists.end(), [](const QObject* a, const QObject* b) { return a->objectName() < b->objectName(); });
    for (auto* list : lists) {
        // Hidden and empty lists offer nothing to choose, so the next one is tried.
        if (!list->isVisible() || !list->store() || list->store()->rowCount() == 0)
            continue;
        const WindowTargets targets = readTargets(window.widget());
        for (const Place& cell : targets.cells) {
            if (cell.list != list || cell.row != 1)
                continue;
            QWidget* target = nullptr;
            QPoint at;
            if (!cell.locate(target, at))
                continue;
            // Read before the double-click, which may close the picker and take its fields along.
            // An earlier choice stays until a new one can be made.
            shown.clear();
            for (const Place& field : targets.cells)
                if (field.list == list && field.row == 1)
                    shown << shownText(field);
            StepLog::instance().note(QStringLiteral("%1: double-click %2").arg(window.className(), cell.name));
            doubleClick(target, at);
            return true;
        }
    }
    return false;
}

} // namespace

ModalCloser::ModalCloser(std::function<bool(rt::Window*)> isExplored)
    : m_isExplored(std::move(isExplored))
{
    connect(&m_watch, &QTimer::timeout, this, &ModalCloser::watch);
    m_watch.start(100);
}

void ModalCloser::opened(rt::Window* window)
{
    // Sheets and other windows that are not modal do not block the step, so they stay open.
    if (!window || m_isExplored(window) || window->kind() != rt::WindowKind::Response)
        return;
    StepLog::instance().note(QStringLiteral("%1 opened").arg(window->className()));
    // Acted on from inside its own modal loop, which it starts once this returns.
    QTimer::singleShot(0, this, [this, alive = QPointer<rt::Window>(window)] { closeModal(alive); });
}

void ModalCloser::closeModal(QPointer<rt::Window> window)
{
    // The window may be gone by the time the queued call runs. Each settle() below can destroy it
    // as well, which is why the pointer is tested again after every one.
    if (!window || !window->isOpen())
        return;
    const QString name = window->className();
    settle();
    if (window && m_choosing && chooseFirstRow(*window, m_lastChoice)) {
        ++m_chosen;
        settle();
    }
    // Goes from the mildest way out to the hardest and stops once the window has closed. Without a
    // named cancel button the second round only settles, and the third forces the window shut and
    // counts it.
    for (int attempt = 0; window && window->isOpen() && attempt < 3; ++attempt) {
        if (attempt == 0) {
            StepLog::instance().note(QStringLiteral("%1: Esc").arg(name));
            pressKey(Qt::Key_Escape);
        } else if (attempt == 1 && !window->cancelButton().isEmpty()) {
            auto* cancel = window->control<QAbstractButton>(window->cancelButton());
            StepLog::instance().note(QStringLiteral("%1: its cancel %2").arg(name, window->cancelButton()));
            if (cancel && cancel->isVisible() && cancel->isEnabled())
                click(cancel);
        } else if (attempt == 2) {
            StepLog::instance().note(QStringLiteral("%1: closed by the explorer").arg(name));
            rt::openWindows().close(window, rt::OpenWindows::CloseMode::Force);
            ++m_forced;
        }
        settle();
    }
    // Counted however the window went, by the choice, Esc, its button or force.
    ++m_closed;
}

void ModalCloser::watch()
{
    // Program windows are left to closeModal(), but a popup above one is still looked for.
    QWidget* foreign = QApplication::activeModalWidget();
    if (foreign && isProgramWindow(foreign))
        foreign = nullptr;
    if (!foreign)
        foreign = QApplication::activePopupWidget();
    if (!foreign) {
        m_lastForeign = nullptr;
        m_foreignTicks = 0;
        return;
    }
    // A different widget starts its own count, so time spent on the previous one is not held
    // against it.
    if (foreign != m_lastForeign) {
        m_lastForeign = foreign;
        m_foreignTicks = 0;
    }
    // A popup gets a second to be used by the step that opened it.
    if (++m_foreignTicks < 10)
        return;
    StepLog::instance().note(QStringLiteral("%1 left open: closed").arg(QString::fromLatin1(foreign->metaObject()->className())));
    if (auto* dialog = qobject_cast<QDialog*>(foreign))
        dialog->reject();
    else
        foreign->close();
    // A widget that refuses to close gets another ten ticks, about a second, before the next try,
    // which is counted again.
    m_foreignTicks = 0;
    ++m_closed;
}

} // namespace explorer

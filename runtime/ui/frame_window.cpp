/*
 * Ties a frame's sheets to the sub-windows of its MDI area. A sheet is an open window that names
 * this frame as its own, so the list is worked out from openWindows() at each call and not stored.
 * Openings, closings and activations lead to sheetsChanged, which rebuilds the window list, and an
 * entry chosen there activates a sub-window in turn.
 */
#include "frame_window.h"

#include "open_windows.h"
#include "window_widget.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace rt {

FrameWindow::FrameWindow()
    : Window(WindowKind::Frame)
    , m_mdiArea(new QMdiArea(clientArea()))
{
    m_mdiArea->setObjectName(QStringLiteral("mdi_1"));
    connect(this, &Window::resized, this, &FrameWindow::afterResize);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* activated) {
        // The other sheets hear that they are inactive before the new one hears that it is active.
        // With a null sub-window no sheet is activated.
        for (Window* sheet : sheets())
            if (sheet->m_subWindow != activated)
                sheet->handleActivation(false);
        if (Window* sheet = activated ? WindowWidget::windowOf(activated->widget()) : nullptr)
            sheet->handleActivation(true);
        emit sheetsChanged();
    });
    connect(&openWindows(), &OpenWindows::opened, this, [this](Window* window) {
        if (window->frame() == this)
            emit sheetsChanged();
    });
    connect(&openWindows(), &OpenWindows::closed, this, &FrameWindow::sheetsChanged);
    connect(this, &FrameWindow::sheetsChanged, this, &FrameWindow::rebuildWindowList);
}

Window* FrameWindow::activeSheet() const
{
    // The current sub-window, unlike the active one, is still reported while the application is
    // inactive.
    QMdiSubWindow* current = m_mdiArea->currentSubWindow();
    for (Window* sheet : sheets())
        if (sheet->m_subWindow == current)
            return sheet;
    return nullptr;
}

QList<Window*> FrameWindow::sheets() const
{
    QList<Window*> result;
    for (Window* window : openWindows().ownedBy(this))
        if (window->frame() == this)
            result << window;
    return result;
}

void FrameWindow::addSheet(Window* sheet)
{
    // Only the pointer changes here; the next rebuild removes the entries from the former menu and
    // fills this one.
    if (m_homeWindowList)
        m_windowListMenu = m_homeWindowList;
    // Read before addSubWindow gives the widget a new parent; the sub-window then takes this
    // place, its frame included.
    const QRect place = sheet->m_widget->geometry();
    Qt::WindowFlags flags = Qt::SubWindow;
    if (!sheet->m_titleBar) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint switches off the default title bar hints, so the sheet gets just the
        // buttons it declares.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (sheet->m_controlMenu)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (sheet->m_minimizeBox)
            flags |= Qt::WindowMinimizeButtonHint;
        if (sheet->m_maximizeBox)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    QMdiSubWindow* subWindow = m_mdiArea->addSubWindow(sheet->m_widget, flags);
    // The sheet's Window owns the sub-window and deletes it after the sheet has closed.
    subWindow->setAttribute(Qt::WA_DeleteOnClose, false);
    sheet->m_subWindow = subWindow;
    subWindow->setGeometry(place);
}

void FrameWindow::afterResize()
{
    if (m_sheetAreaFillsClient)
        m_mdiArea->setGeometry(clientArea()->rect());
    // Comes after the area has its new size, which the maximised sheet fills.
    if (QMdiSubWindow* current = m_mdiArea->currentSubWindow())
        current->showMaximized();
}

void FrameWindow::attachWindowList(QMenu* menu)
{
    m_windowListMenu = menu;
    rebuildWindowList();
}

void FrameWindow::setHomeWindowList(QMenu* menu)
{
    m_homeWindowList = menu;
    attachWindowList(menu);
}

void FrameWindow::rebuildWindowList()
{
    // An action deleted along with its menu leaves a null pointer here, and deleting null does
    // nothing.
    for (const QPointer<QAction>& action : m_windowListActions)
        delete action.data();
    m_windowListActions.clear();
    const QList<Window*> open = sheets();
    // Tested after the old entries are gone, so closing the last sheet leaves no separator behind.
    if (!m_windowListMenu || open.isEmpty())
        return;
    m_windowListActions << m_windowListMenu->addSeparator();
    const Window* active = activeSheet();
    for (qsizetype i = 0; i < open.size(); ++i) {
        Window* sheet = open.at(i);
        // The mnemonic is the first digit, so sheets 1 and 10 share the key 1. The title is filled
        // in last, which keeps a "%1" inside it untouched.
        QAction* action = m_windowListMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(sheet->title()));
        action->setCheckable(true);
        action->setChecked(sheet == active);
        // The sheet may close or be deleted before its entry is chosen, hence the weak pointer and
        // the test for being open.
        QPointer<Window> target = sheet;
        connect(action, &QAction::triggered, this, [this, target] {
            if (target && target->isOpen())
                m_mdiArea->setActiveSubWindow(target->m_subWindow);
        });
        m_windowListActions << action;
    }
}

} // namespace rt

#pragma once

#include "window.h"

#include <QAction>
#include <QList>
#include <QPointer>

class QMdiArea;
class QMenu;

namespace rt {

// The MDI frame: a window whose sheet area ("mdi_1") holds sheets opened by class name
// (rt::openSheet). After every resize event of the frame the active sheet is maximised again,
// so that the page shown always fills the sheet area.
class FrameWindow : public Window {
    Q_OBJECT

public:
    FrameWindow();

    QMdiArea* mdiArea() const { return m_mdiArea; }
    // The sheet in front, or null when the frame has none.
    Window* activeSheet() const;
    // The open sheets in the order they were opened.
    QList<Window*> sheets() const;

    // While true (the default) the sheet area fills the client area after each resize event;
    // a frame that places "mdi_1" in its own resize event turns it off.
    void setSheetAreaFillsClient(bool fills) { m_sheetAreaFillsClient = fills; }

    // Lists the open sheets at the end of `menu` (the window list); choosing one brings it to
    // the front.
    void attachWindowList(QMenu* menu);
    // The window list's usual menu: attached now, and again whenever a sheet opens, whatever
    // menu attachWindowList chose in between.
    void setHomeWindowList(QMenu* menu);

signals:
    void sheetsChanged();

private:
    friend class OpenWindows;

    void addSheet(Window* sheet);
    void afterResize();
    void rebuildWindowList();

    QMdiArea* m_mdiArea;
    bool m_sheetAreaFillsClient = true;
    QPointer<QMenu> m_windowListMenu;
    QPointer<QMenu> m_homeWindowList;
    QList<QPointer<QAction>> m_windowListActions; // the menu deletes them when it goes first
};

} // namespace rt

#pragma once

#include "chrome/menus/nvo_supermenu_class.h"
#include "app/navigation/uo_saptree.h"

#include "ui/frame_window.h"

#include <memory>

class QMenuBar;
class QWidget;

namespace chrome {
class uo_pfc_statusbar;
class uo_toolbar;
}

namespace rt {
class MenuBarView;
namespace widgets {
class PictureControl;
}
}

namespace app {

class m_main;

// The frame of the program, from the log-in to the exit. Its opening prepares the database
// (the default partner rows, the schema version and upgrade), applies the operator's rights
// to the main menu, builds the tool bar and the status bar, and opens the sales page as its
// first sheet. Closing it asks w_sjbf_tc first; only the answer "1" logs the operator out,
// commits, disconnects and lets it close.
class w_main : public rt::FrameWindow {
    Q_OBJECT

public:
    w_main();
    ~w_main() override;

    m_main& menu() const { return *m_menu; }
    rt::MenuBarView& menuView() const { return *m_menuView; }

    // The frame shows no micro-help line: the text goes nowhere.
    void wf_setmicrohelp(const QString& help);

    chrome::uo_toolbar* uo_toolbar_driver = nullptr;
    uo_saptree* dw_3 = nullptr;
    rt::widgets::PictureControl* p_1 = nullptr;
    rt::widgets::PictureControl* p_2 = nullptr;
    chrome::uo_pfc_statusbar* uo_statusbar_driver = nullptr;
    chrome::nvo_supermenu_class inv_supermenu;

protected:
    long open() override;
    long closequery() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;
    long timer() override;

private:
    void leaveAltEToTheRepairDropDown();
    void prepareDatabase();
    void buildToolbar();
    void enableAlwaysAvailableEntries();
    void setUpStatusBar();
    void openFirstPage();
    void openTestSheet();
    void markCurrentPage();
    void refreshClock();
    void registerTemplateEvents();

    std::unique_ptr<m_main> m_menu;
    QMenuBar* m_menuBar = nullptr;
    rt::MenuBarView* m_menuView = nullptr;
};

} // namespace app

#pragma once

#include "page_design.h"

#include "ui/window.h"

#include <vector>

namespace common {
class uo_pic1;
}

namespace rt::widgets {
class GroupBox;
class StaticText;
}

namespace app {

class PageEntryList;
class UntilOperatorInput;

// A navigation page: a sheet of the frame without title or border that offers one business
// area's work windows as picture buttons with text links, above a splitter bar, and as a list
// of entries below it. Every item first tests the operator's right (common::gf_qx_find) and
// then opens its window by class name, without a parameter.
//
// The layout is made when the page opens, in the work space the page shows (the window
// system sizes the sheet area until the operator's first input); the page does not follow later
// resizes, but for one thing: while the page is too low for the list as
// laid out, the list ends at the page's edge (reaching only as far below it as the layout
// made it), so that it wraps and scrolls to every entry instead of hiding the lower ones;
// it gets its laid-out height back when the page is high enough again. The operator drags the splitter bar st_vertical between 30
// and the work-space height − 50; on release the button area gb_1 and the list lv_1 are fitted
// to it. The picture buttons show their hover pictures under the pointer (common::uo_pic1);
// a move over the page's own background brings them all back (m_move).
class NavigationPage : public rt::Window {
    Q_OBJECT

public:
    explicit NavigationPage(PageDesign design);

    const PageDesign& design() const { return m_design; }

    int wf_resizepanel();
    int wf_refreshbar();
    int wf_resizebar();
    // The pointer moved over the page's background at (xpos, ypos), layout units.
    long m_move(unsigned long flags, int xpos, int ypos);

protected:
    long open() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    // Tests the right and opens the target's window; true when it opened or came forward.
    bool activate(const PageTarget& target);
    void entryClicked(int index);
    void keepOpenedInFront();
    void barPressed(uint flags);
    void barMoved(uint flags, int ypos);
    void barReleased(uint flags);
    // Notes the list's height from the layout just made and fits it to the page.
    void keepListLayout();
    void fitListToPage();
    void spanWorkspace();

    PageDesign m_design;
    qint64 il_hiddencolor = 0;
    rt::widgets::StaticText* st_vertical = nullptr;
    rt::widgets::GroupBox* gb_1 = nullptr;
    PageEntryList* lv_1 = nullptr;
    int m_listHeight = 0;    // as the last layout made it
    int m_listOverhang = 0;  // how far that layout let it reach below the work space
    std::vector<common::uo_pic1*> m_hoverButtons;
    UntilOperatorInput* m_opening = nullptr;
    QString m_openedByEntry;  // the window the last click on an entry opened
};

} // namespace app

#pragma once

#include "ui/unit_rect.h"
#include "ui/window.h"

namespace common {
class uo_dwsort;
}
namespace rt {
class Clock;
}
namespace rt::list {
class ListPreviewControl;
}
namespace rt::widgets {
class CommandButton;
class EditMask;
class StaticText;
class TabControl;
}

namespace reports {

// What one report window of the frame looks like: its title and size, the one tab page with
// its list, the two dates and their labels, and the query, print and exit buttons.
struct TabReportFrameLook {
    struct Button {
        const char* name;
        const char* caption;
        rt::UnitRect rect;
    };
    const char* title;
    int width;
    int height;
    rt::UnitRect tab;
    const char* page;
    const char* pageText;
    const char* list;
    const char* definition;
    rt::UnitRect listRect;
    const char* startLabel;
    rt::UnitRect startLabelRect;
    rt::UnitRect start;  // em_1
    const char* betweenName;  // what stands between the dates: a text, or without one a line
    const char* between;      // along the top of betweenRect
    rt::UnitRect betweenRect;
    rt::UnitRect end;    // em_2
    Button query;
    Button print;
    Button quit;
    int listHeightCut;   // the list is this much lower than the tab control
    bool listAsPrinted = false;  // the list shows its rows as printed pages (a composite report)
    const char* pagePicture = nullptr;  // the picture on the page's tab, if any
};

// The shape the report windows share: a pop-up window whose tab control and list follow its
// size, two date edits, and an exit button that closes it at once.
class TabReportFrame : public rt::Window {
    Q_OBJECT

public:
    TabReportFrame(const TabReportFrameLook& look, const rt::Clock& clock);

    rt::widgets::StaticText* st_2;
    rt::widgets::EditMask* em_1;
    QWidget* between;
    rt::widgets::EditMask* em_2;
    rt::widgets::TabControl* tab_1;
    rt::widgets::CommandButton* query;
    rt::widgets::CommandButton* print;
    rt::widgets::CommandButton* quit;
    common::uo_dwsort* list = nullptr;              // the list, unless it shows as printed
    rt::list::ListPreviewControl* printed = nullptr;  // the list when it shows as printed

protected:
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

    QWidget* page() const { return m_page; }
    // The dates as the edits show them: the end today, the start `daysBack` before it.
    void setPeriod(int daysBack);
    const rt::Clock& clock() const { return m_clock; }
    // Writes `text` into the list's layout text `object`.
    void setListText(const QString& object, const QString& text);
    // Hands the rows the list shows to the common preview in `definition` with mode `bz`, the
    // title `title` and the two dates as the edits show them.
    void printList(const QString& definition, int bz, const QString& title);
    // The notice "数据汇总中......." over a computation.
    static void showNotice();
    static void closeNotice();

private:
    const TabReportFrameLook& m_look;
    const rt::Clock& m_clock;
    QWidget* m_page;
};

} // namespace reports

/*
 * Builds a report window from a look: two date boxes above a tab control whose single page holds
 * three buttons and a list. Derived windows attach their own handlers to the query and print
 * buttons; only quit is wired here. The look also decides whether the page gets a sortable list or
 * a print-style one, and resize and setListText work with whichever was made. The remaining
 * methods serve derived windows in setting the period, showing a notice and opening the preview.
 */
#include "tab_report_frame.h"

#include "list/report/list_preview_control.h"

#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"

#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "ui/control_builder.h"
#include "ui/open_windows.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/edit_mask.h"
#include "widgets/line.h"
#include "widgets/picture_library.h"
#include "widgets/static_text.h"
#include "widgets/tab_control.h"

#include <QIcon>
#include <QTabBar>

#include <any>

namespace reports {

namespace {

// For control and definition names, which are plain ASCII; captions and titles go through fromUtf8
// because they may hold Chinese text.
QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

TabReportFrame::TabReportFrame(const TabReportFrameLook& look, const rt::Clock& clock)
    : Window(rt::WindowKind::Popup)
    , m_look(look)
    , m_clock(clock)
{
    setTitle(QString::fromUtf8(look.title));
    setResizable(true);
    setSize(look.width, look.height);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QString::fromUtf8(look.startLabel), look.startLabelRect));
    em_1 = build.add(new rt::widgets::EditMask(QStringLiteral("em_1"), QStringLiteral("yyyy-mm-dd"), look.start), 10);
    // Between the dates stands either a label or, when the look gives no text, a horizontal line.
    // The line uses only the position and width of the rectangle: x 900, y 100 and width 80 draw
    // it from (900, 100) to (980, 100).
    if (look.between) {
        between = build.add(new rt::widgets::StaticText(latin(look.betweenName), QString::fromUtf8(look.between),
                                                         look.betweenRect));
    } else {
        const rt::UnitRect& at = look.betweenRect;
        between = new rt::widgets::Line(latin(look.betweenName), {at.x, at.y}, {at.x + at.width, at.y}, 4, 0,
                                        clientArea());
    }
    em_2 = build.add(new rt::widgets::EditMask(QStringLiteral("em_2"), QStringLiteral("yyyy-mm-dd"), look.end), 20);
    tab_1 = build.add(new rt::widgets::TabControl(QStringLiteral("tab_1"), look.tab), 30);
    for (rt::widgets::EditMask* date : {em_1, em_2}) {
        date->setSpin(true);
        date->setClock(clock);
    }
    m_page = tab_1->addPage(latin(look.page), QString::fromUtf8(look.pageText));
    if (look.pagePicture)
        tab_1->setTabIcon(0, QIcon(rt::pictures::load(QString::fromLatin1(look.pagePicture), QSize(16, 16))));
    // A copy of the font is changed and set back, so only the underline differs from the tab bar's
    // own font.
    QFont tabText = tab_1->tabBar()->font();
    tabText.setUnderline(true);
    tab_1->tabBar()->setFont(tabText);
    tab_1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab:selected { font-weight: bold; }"));
    tab_1->setFocusOnButtonDown(true);
    rt::widgets::applyAreaBackColor(*m_page, rt::widgets::colors::kButtonFace);
    rt::ControlBuilder onPage(m_page);
    // The orders 10 to 40 count within the page, apart from the 10 to 30 used on the window.
    const auto button = [&onPage](const TabReportFrameLook::Button& b, int order) {
        return onPage.add(new rt::widgets::CommandButton(latin(b.name), QString::fromUtf8(b.caption), b.rect), order);
    };
    query = button(look.query, 10);
    print = button(look.print, 20);
    quit = button(look.quit, 30);
    // Exactly one of `printed` and `list` is created; code that serves both kinds of window has to
    // test which one exists.
    if (look.listAsPrinted) {
        printed = onPage.add(new rt::list::ListPreviewControl(latin(look.list), look.listRect), 40);
        printed->setDataObject(rt::list::programDefinitions(), latin(look.definition));
    } else {
        list = onPage.add(new common::uo_dwsort(latin(look.list), look.listRect), 40);
        list->setDataObject(rt::list::programDefinitions(), latin(look.definition));
    }
    tab_1->setCurrentIndex(0);
    on(look.quit.name, "clicked", [this] { rt::close(this); });
}

// A height of 2116 with the tab at y 168 makes the tab 2116 - 168 - 100 = 1848 high; a
// listHeightCut of 320 then leaves 1528 for the list. The cut covers the space the list does not
// use on the page.
long TabReportFrame::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    Window::resize(sizeType, newWidth, newHeight);
    rt::layout::setWidth(tab_1, width());
    rt::layout::setHeight(tab_1, height() - m_look.tab.y - 100);
    // The cast gives both branches a common type; the two list classes do not convert to each
    // other.
    QWidget* shown = list ? static_cast<QWidget*>(list) : printed;
    rt::layout::setWidth(shown, width() - 80);
    rt::layout::setHeight(shown, height() - m_look.tab.y - 100 - m_look.listHeightCut);
    return 0;
}

void TabReportFrame::setPeriod(int daysBack)
{
    // Read once, so both dates are counted from the same day even if midnight passes in between.
    const QDate today = m_clock.today();
    // In Qt's date formats MM is the month and mm the minutes, so the capitals matter here, unlike
    // in the edit mask.
    em_2->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    em_1->setText(today.addDays(-daysBack).toString(QStringLiteral("yyyy-MM-dd")));
}

// Hands the preview the list's own instance together with the title and the dates as they stand in
// the boxes. It needs a window built with `list`, not with `printed`.
void TabReportFrame::printList(const QString& definition, int bz, const QString& title)
{
    common::st_preview preview;
    preview.s_dataname = definition;
    preview.d_dataname = list->instance();
    preview.bz = bz;
    preview.text[1] = title;
    preview.text[2] = em_1->text();
    preview.text[3] = em_2->text();
    rt::openWithParm(QStringLiteral("w_preview"), std::any(preview));
}

void TabReportFrame::showNotice()
{
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("数据汇总中......."));
}

// Finds the notice by the name showNotice opened it under; when it is already gone, nothing
// happens.
void TabReportFrame::closeNotice()
{
    if (rt::Window* notice = rt::openWindows().find(QStringLiteral("w_message")))
        rt::close(notice);
}

void TabReportFrame::setListText(const QString& object, const QString& text)
{
    // Without an instance there is no object to set, so the text is dropped.
    if (rt::list::ListInstance* shown = list ? list->instance() : printed->instance())
        shown->setObjectProperty(object, QStringLiteral("text"), rt::Value(text));
}

} // namespace reports

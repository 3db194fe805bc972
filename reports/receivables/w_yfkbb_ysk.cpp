/*
 * Runs three balance reports side by side in one window, one per tab page, built in a loop from a
 * table of looks. All pages share the two dates, the progress bar, the work table and the
 * computing flag, so one computation runs at a time. The computation calls back for every step,
 * which moves the bar and handles waiting events, so the window can be asked to close in the
 * middle of a run. That request is noted, ends the run, and is carried out afterwards.
 */
#include "w_yfkbb_ysk.h"

#include "balance_list.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"
#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "db/transaction.h"
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/open_windows.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/static_text.h"
#include "widgets/tab_control.h"

#include <QApplication>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

#include <any>

namespace reports {

namespace {

// In Qt's date patterns MM is the month and mm the minutes, so the capitals matter here; the edit
// masks below have their own lower-case pattern.
const QString kDateForm = QStringLiteral("yyyy-MM-dd");
// Shared by the constructor and resize, which must agree on where the tab starts.
constexpr int kTabTop = 220;

struct PageLook {
    common::BalanceReport report;
    const char* page;
    const char* caption;
    const char* definition;
    const char* title;  // of the print, after the company's name
    std::array<const char*, 7> names;  // 检索, 打印, 退出, label, drop-down, 筛选, list
};

// The order must match that of the window's pages, since print finds the look by the page's
// position. The control names differ from page to page because the click handlers are tied by name
// within the whole window.
const std::array<PageLook, 3> kPages{{
    {common::BalanceReport::Receivables, "tabpage_1", "   应收款报表   ", "d_yskbb", "[应收款报表汇总]",
     {"cb_3", "cb_4", "cb_5", "st_1", "ddlb_2", "cb_1", "dw_2"}},
    {common::BalanceReport::Payables, "tabpage_2", "    应付款报表     ", "d_yfkbb", "[应付款报表汇总]",
     {"cb_2", "cb_6", "cb_7", "st_7", "ddlb_3", "cb_8", "dw_3"}},
    {common::BalanceReport::Combined, "tabpage_3", "  应收，应付合并报表", "d_yfkbb_hb", "[合并报表汇总]",
     {"cb_9", "cb_10", "cb_11", "st_8", "ddlb_4", "cb_12", "dw_4"}},
}};

QString name(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

w_yfkbb_ysk::w_yfkbb_ysk(const rt::Clock& clock)
    : Window(rt::WindowKind::Popup)
    , m_clock(clock)
{
    setTitle(QStringLiteral("应收,应付款报表"));
    setResizable(true);
    setSize(4018, 2104);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("日期:"), {60, 88, 180, 64}));
    em_1 = build.add(new rt::widgets::EditMask(QStringLiteral("em_1"), QStringLiteral("yyyy-mm-dd"), {250, 72, 421, 88}), 10);
    st_6 = build.add(new rt::widgets::StaticText(QStringLiteral("st_6"), QStringLiteral("到"), {690, 88, 78, 64}));
    em_2 = build.add(new rt::widgets::EditMask(QStringLiteral("em_2"), QStringLiteral("yyyy-mm-dd"), {780, 72, 421, 88}), 20);
    tab_1 = build.add(new rt::widgets::TabControl(QStringLiteral("tab_1"), {0, kTabTop, 4018, 1784}), 30);
    // Added after the tab and placed 8 units below its top edge, beside the page captions.
    hpb_1 = build.add(QStringLiteral("hpb_1"), {2200, kTabTop + 8, 1700, 72}, new QProgressBar);
    hpb_1->setTextVisible(false);
    for (rt::widgets::EditMask* date : {em_1, em_2}) {
        date->setSpin(true);
        date->setClock(clock);
    }

    for (std::size_t i = 0; i < kPages.size(); ++i) {
        const PageLook& look = kPages[i];
        QWidget* shown = tab_1->addPage(name(look.page), QString::fromUtf8(look.caption));
        rt::widgets::applyAreaBackColor(*shown, rt::widgets::colors::kButtonFace);
        rt::ControlBuilder onPage(shown);
        // The handlers below keep this reference. It stays valid because the pages are an array
        // inside the window, whose elements never move.
        Page& page = pages[i];
        page.report = look.report;
        page.retrieve = onPage.add(new rt::widgets::CommandButton(name(look.names[0]), QStringLiteral("检索[&F]"), {37, 40, 347, 104}), 10);
        page.print = onPage.add(new rt::widgets::CommandButton(name(look.names[1]), QStringLiteral("打印[&P]"), {402, 40, 347, 104}), 20);
        page.quit = onPage.add(new rt::widgets::CommandButton(name(look.names[2]), QStringLiteral("退出[&W]"), {767, 40, 347, 104}), 30);
        page.caption = onPage.add(new rt::widgets::StaticText(name(look.names[3]), QStringLiteral("快速检索(按单位名称)"), {1200, 60, 640, 64}));
        page.names = onPage.add(new rt::widgets::DropDownListBox(name(look.names[4]), {1850, 48, 900, 600}), 40);
        page.names->setSorted(true);
        page.names->setAllowEdit(true);
        page.filter = onPage.add(new rt::widgets::CommandButton(name(look.names[5]), QStringLiteral("筛选"), {2780, 40, 300, 104}), 50);
        page.list = onPage.add(new common::uo_dwsort(name(look.names[6]), {37, 180, 3938, 1424}), 60);
        // The list takes its columns from the page's own definition, so the three lists can differ
        // in layout while the rest of the page is alike.
        page.list->setDataObject(rt::list::programDefinitions(), name(look.definition));

        on(look.names[0], "clicked", [this, &page] { retrieve(page); });
        on(look.names[1], "clicked", [this, &page] { print(page); });
        on(look.names[2], "clicked", [this] { rt::close(this); });
        on(look.names[5], "clicked", [this, &page] { filterContaining(page); });
        // Picking an entry filters at once by the exact name; typed text waits for 筛选, which looks
        // for it as a part of the name.
        connect(page.names, &rt::widgets::DropDownListBox::selectionChanged, this,
                [this, &page](int) { filterExactly(page); });
    }
    tab_1->setCurrentIndex(0);
}

long w_yfkbb_ysk::open()
{
    hpb_1->hide();
    // Each page has its own choice of partners, read for its report: the names offered under
    // receivables need not be those under payables.
    for (Page& page : pages) {
        QStringList partners;
        common::readPartnerNames(rt::sqlca(), page.report, partners);
        for (const QString& partner : partners)
            page.names->addItem(partner);
        // The empty entry lets the operator go back to no partner, and the empty text starts the
        // page without one.
        page.names->addItem(QString());
        page.names->setText(QString());
    }
    common::centreOnScreen(*this);
    const QDate today = m_clock.today();
    em_2->setText(today.toString(kDateForm));
    // The period starts ten days before today: opened on the 15th, it runs from the 5th to the
    // 15th.
    em_1->setText(today.addDays(-10).toString(kDateForm));
    return 0;
}

long w_yfkbb_ysk::closequery()
{
    // A running computation is told to end; the window closes once it has.
    if (m_computing) {
        // The request is kept for the progress callback, which ends the run on it; returning 1
        // refuses this close, so the window is not destroyed under the running computation.
        m_closeAsked = true;
        return 1;
    }
    return 0;
}

long w_yfkbb_ysk::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    Window::resize(sizeType, newWidth, newHeight);
    rt::layout::setWidth(tab_1, newWidth);
    // Keeps the proportions of the constructor: a height of 2104 gives 2104 - 220 - 100 = 1784 for
    // the tab, and its list below gets 1784 - 360 = 1424.
    rt::layout::setHeight(tab_1, newHeight - kTabTop - 100);
    // Read back after both changes, so that the lists follow the size the tab really has; a tab
    // 4018 wide gives lists of 3938.
    const rt::UnitRect tab = rt::layout::geometry(tab_1);
    for (Page& page : pages) {
        rt::layout::setWidth(page.list, tab.width - 80);
        rt::layout::setHeight(page.list, tab.height - 360);
    }
    return 0;
}

void w_yfkbb_ysk::retrieve(Page& page)
{
    // The callback handles events during a run, so a call can arrive before the previous one has
    // returned; it is dropped.
    if (m_computing)
        return;
    const QDate begin = em_1->date();
    const QDate end = em_2->date();
    emptyBalanceWorkTable();

    m_computing = true;
    // The buttons of all pages are locked, not just this page's, because the pages share the bar
    // and the work table. 退出 stays enabled, so a long run can be left.
    for (Page& each : pages) {
        each.retrieve->setEnabled(false);
        each.print->setEnabled(false);
    }
    // Emptied before the run, so that neither a failed nor an abandoned computation leaves old
    // rows under the new dates.
    page.list->store()->reset();
    hpb_1->setValue(0);
    hpb_1->show();
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("数据汇总中......."));
    QPointer<w_yfkbb_ysk> alive(this);
    const common::BalanceRun run =
        common::computeBalances(rt::sqlca(), page.report, begin, end, [this](int i, int count) {
            hpb_1->setMaximum(count);
            hpb_1->setValue(i + 1);
            // Repaints the bar and lets a click on 退出 through during the run; without it
            // m_closeAsked could not change before the end.
            QApplication::processEvents();
            return !m_closeAsked;
        });
    // Looked up by name again, since the notice may have been closed while events were handled.
    if (rt::Window* notice = rt::openWindows().find(QStringLiteral("w_message")))
        rt::close(notice);
    hpb_1->hide();
    // Must be cleared before the postponed close below, which closequery would otherwise refuse
    // again.
    m_computing = false;
    for (Page& each : pages) {
        each.retrieve->setEnabled(true);
        each.print->setEnabled(true);
    }
    // Comes before the failure test, so that a run ended by the operator is not reported as a
    // failed one.
    if (m_closeAsked) {
        // The close waits for the next turn of the event loop, when this method and the click that
        // called it have returned; the window is then not taken down beneath its own code. With
        // the window as context, the timer does nothing if it is already gone.
        QTimer::singleShot(0, this, [this] { rt::close(this); });
        return;
    }
    // A failed computation is told: part of the balances would pass for all.
    if (run.failure.failed()) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据汇总失败!\n") + rt::warnedCause(run.failure),
                       rt::MessageIcon::StopSign);
        return;
    }
    showBalanceRows(*page.list, page.report, run.rows);
    // The heading can be set only when the list has an instance; without one the rows stay and the
    // period is left out.
    if (rt::list::ListInstance* shown = page.list->instance()) {
        shown->setObjectProperty(QStringLiteral("t_2"), QStringLiteral("text"), rt::Value(em_1->text()));
        shown->setObjectProperty(QStringLiteral("t_3"), QStringLiteral("text"), rt::Value(em_2->text()));
    }
}

void w_yfkbb_ysk::filterExactly(const Page& page)
{
    filterByName(*page.list->store(), page.names->text());
}

void w_yfkbb_ysk::filterContaining(const Page& page)
{
    filterByNamePart(*page.list->store(), page.names->text());
}

void w_yfkbb_ysk::print(const Page& page)
{
    // The distance from the first page is the index into kPages: the second page gives 1, the
    // payables look. This holds only for a page that is an element of this window's array, never
    // for a copy.
    const PageLook& look = kPages[std::size_t(&page - pages.data())];
    common::st_preview preview;
    preview.s_dataname = name(look.definition);
    preview.d_dataname = page.list->instance();
    preview.bz = 3;
    // The texts are filled from index 1: the title with the company's name in front, then the
    // start and the end of the period.
    preview.text[1] = common::globals().ugsmc + QString::fromUtf8(look.title);
    preview.text[2] = em_1->text();
    preview.text[3] = em_2->text();
    // The preview is opened by name and gets its own copy of the filled structure, as the local
    // one ends with this method.
    rt::openWithParm(QStringLiteral("w_preview"), std::any(preview));
}

} // namespace reports

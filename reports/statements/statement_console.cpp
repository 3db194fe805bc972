/*
 * Lays out and runs the query console that statement windows derive from: a period, a partner, the
 * command buttons and the result list. The constructor creates the controls and wires the buttons
 * whose action is common to all windows; search and print, cb_1 and cb_3, get no handler here and
 * are wired by the derived class. Opening fills the dates and drop-down lists and connects
 * dw_cx_qd to the database, so a derived window that replaces open without calling this one must
 * connect the list itself. The partner travels as plain text in ddlb_1, with "none" standing for
 * no choice, and partnerChosen tests it.
 */
#include "statement_console.h"

#include "reports/tab_frame/partner_name_picker.h"

#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "db/transaction.h"
#include "list/def/program_definitions.h"
#include "list/views/list_control.h"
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
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

#include <any>

namespace reports {

// The definition names the list shown in dw_cx_qd. The picker parameter is only stored and is read
// at each click on cb_4, so a derived constructor can still clear it. The clock is held by
// reference and must outlive the window.
StatementConsole::StatementConsole(const QString& title, const QString& definition, const QString& pickerParameter,
                                   const rt::Clock& clock)
    : Window(rt::WindowKind::Popup)
    , m_pickerParameter(pickerParameter)
    , m_clock(clock)
{
    setTitle(title);
    setResizable(true);
    setSize(3625, 2260);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QStringLiteral("查询控制台"), {23, 36, 3529, 516}), 20);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("开始日期"), {91, 132, 274, 64}));
    em_1 = build.add(new rt::widgets::EditMask(QStringLiteral("em_1"), QStringLiteral("yyyy-mm-dd"), {361, 120, 603, 96}), 40);
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("结束日期"), {1033, 140, 274, 64}));
    em_2 = build.add(new rt::widgets::EditMask(QStringLiteral("em_2"), QStringLiteral("yyyy-mm-dd"), {1335, 128, 608, 96}), 50);
    st_3 = build.add(new rt::widgets::StaticText(QStringLiteral("st_3"), QStringLiteral("单位名称"), {2112, 144, 315, 64}));
    ddlb_1 = build.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_1"), {2441, 124, 782, 632}), 60);
    ddlb_1->setSorted(true);
    ddlb_1->setText(QStringLiteral("none"));
    cb_4 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_4"), QStringLiteral("查单位"), {3241, 124, 251, 88}), 70);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("检索(&F)"), {2126, 408, 352, 96}), 100);
    cb_3 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_3"), QStringLiteral("打 印(&P)"), {2478, 408, 352, 96}), 110);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("返 回(&W)"), {2830, 408, 352, 96}), 140);
    st_4 = build.add(new rt::widgets::StaticText(QStringLiteral("st_4"), QStringLiteral("付款帐户 "), {59, 288, 325, 64}));
    st_4->setTextAlignment(rt::widgets::StaticText::Alignment::Right);
    ddlb_2 = build.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_2"), {361, 276, 599, 376}), 90);
    ddlb_2->setSorted(true);
    st_5 = build.add(new rt::widgets::StaticText(QStringLiteral("st_5"), QStringLiteral("经手人"), {1042, 284, 274, 64}));
    sle_1 = build.add(new rt::widgets::SingleLineEdit(QStringLiteral("sle_1"), {1335, 272, 768, 92}), 80);
    cb_5 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_5"), QStringLiteral("高级查询"), {91, 408, 352, 96}), 130);
    cb_6 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_6"), QStringLiteral("排序"), {443, 408, 352, 96}), 120);
    dw_cx_qd = build.add(new common::uo_dwsort(QStringLiteral("dw_cx_qd"), {27, 584, 3470, 1172}), 30);
    dw_cx_qd->setDataObject(rt::list::programDefinitions(), definition);
    dw_1 = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {800, 588, 745, 432}), 10);
    // These controls exist but are not shown; ddlb_2 is still filled in open, so it has to be
    // created even though it stays hidden.
    for (QWidget* hidden : std::initializer_list<QWidget*>{st_4, ddlb_2, st_5, sle_1, cb_5, cb_6, dw_1})
        hidden->hide();
    // Puts the group box beneath its sibling widgets, so that it does not cover the controls
    // standing inside its frame.
    gb_1->lower();
    // The console's texts are Arial 9 bold; the dates are 11 point and the partner list 9, both normal.
    for (QWidget* control : std::initializer_list<QWidget*>{gb_1, st_1, st_2, st_3, cb_4, cb_1, cb_3, cb_2, st_4,
                                                           ddlb_2, st_5, sle_1, cb_5, cb_6})
        control->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700}));
    for (QWidget* date : std::initializer_list<QWidget*>{em_1, em_2})
        date->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 11, 400}));
    ddlb_1->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
    // Both date boxes get the same spin limits and the window's clock, the one open also takes
    // today from.
    for (rt::widgets::EditMask* date : {em_1, em_2}) {
        date->setSpin(true);
        date->setAutoSkip(true);
        date->setSpinRange(QStringLiteral("1992.01.01~2200.01.01"));
        date->setClock(clock);
    }
    on("cb_4", "clicked", [this] { pickPartner(); });
    // The cast matters because std::any keeps the exact type it is given: a receiver asking for a
    // ListControl pointer would not find one if a uo_dwsort pointer were stored.
    on("cb_6", "clicked", [this] { rt::openWithParm(QStringLiteral("w_sort"), std::any(static_cast<rt::list::ListControl*>(dw_cx_qd))); });
    on("cb_5", "clicked", [this] {
        rt::openWithParm(QStringLiteral("w_lcondition"), std::any(static_cast<rt::list::ListControl*>(dw_cx_qd)));
    });
    on("cb_2", "clicked", [this] { rt::close(this); });
}

long StatementConsole::open()
{
    const QDate today = m_clock.today();
    // Seven days back with both ends named: on the 15th the boxes show the 8th and the 15th, eight
    // calendar days.
    em_1->setText(today.addDays(-7).toString(QStringLiteral("yyyy-MM-dd")));
    em_2->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    common::centreOnScreen(*this);
    // Leaves out the yhda row numbered 'zzsys'. By SQL's rules a null orderno fails the comparison
    // too, so such a row would not be listed either.
    rt::SqlCursor partners = rt::sqlca().query(u"SELECT unit FROM yhda WHERE orderno <> 'zzsys' ORDER BY unit");
    while (partners.next())
        ddlb_1->addItem(partners.value(0).toString());
    // An empty entry lets the operator blank the partner again; partnerChosen treats it as no
    // choice.
    ddlb_1->addItem(QString());
    // Set again after the list is filled, so the window starts in the state partnerChosen refuses.
    ddlb_1->setText(QStringLiteral("none"));
    rt::SqlCursor accounts = rt::sqlca().query(u"SELECT zh FROM yhzh ORDER BY zh");
    while (accounts.next())
        ddlb_2->addItem(accounts.value(0).toString());
    ddlb_2->addItem(QString());
    // Has to happen before the first search, since the derived windows retrieve through this list
    // or its store without connecting it first.
    dw_cx_qd->setTransaction(&rt::sqlca());
    return 0;
}

long StatementConsole::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    // The base class handles the new size first; the list is then fitted from the window's own
    // height and width, not from the arguments.
    Window::resize(sizeType, newWidth, newHeight);
    const rt::UnitRect group = rt::layout::geometry(gb_1);
    // The list takes the height below the group box less a margin of 200. With the box at 36 and
    // 516 high, a window height of 2260 gives 2260 - 552 - 200 = 1508, and a width of 3625 gives
    // 3545.
    rt::layout::setHeight(dw_cx_qd, height() - (group.y + group.height) - 200);
    rt::layout::setWidth(dw_cx_qd, width() - 80);
    return 0;
}

bool StatementConsole::partnerChosen() const
{
    // Blanks alone count as no choice because the text is trimmed for the first test. The
    // comparison with "none" uses the text as it stands, and callers also pass it on untrimmed.
    if (!ddlb_1->text().trimmed().isEmpty() && ddlb_1->text() != QLatin1String("none"))
        return true;
    rt::messageBox(QStringLiteral("提示:"), QStringLiteral("请选择单位"));
    return false;
}

void StatementConsole::showNotice()
{
    // Every path that follows in the caller needs a matching closeNotice, or the notice stays open
    // over the console.
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("查询中....."));
}

void StatementConsole::closeNotice()
{
    // Looks the notice up by its window name, so no pointer has to be kept; when none is open, the
    // call does nothing.
    if (rt::Window* notice = rt::openWindows().find(QStringLiteral("w_message")))
        rt::close(notice);
}

void StatementConsole::pickPartner()
{
    // No name or an empty one leaves the present partner as it is.
    if (const std::optional<QString> name = pickPartnerName(m_pickerParameter); name && !name->isEmpty())
        ddlb_1->selectItem(*name, 1);
}

} // namespace reports

/*
 * Shows the monthly report of materials received, issued and in stock, as quantities, as amounts
 * or summed by category. Opening the window, pressing cb_3 and switching the layout all lead to
 * run, which has p_ylkcbb refill the work table t_ylkcbb, retrieves it into dw_1 and then adds
 * department columns, category filter, headings and amounts in that order. Each of these steps
 * builds on the rows the one before has left. print hands the finished rows on without computing
 * them again.
 */
#include "w_kcbb.h"

#include "business_month.h"
#include "material_report_columns.h"
#include "report_fill.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/expr/literal_quoting.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/radio_button.h"
#include "widgets/static_text.h"

namespace masterdata {

namespace {

const QString kQuantities = QStringLiteral("d_ylkcbb_sl");
const QString kAmounts = QStringLiteral("d_ylkcbb_je");
const QString kByCategory = QStringLiteral("d_ylkcbb_sl_flhz");

} // namespace

w_kcbb::w_kcbb(const rt::Clock& clock)
    : w_kcbb(clock, {QStringLiteral("物资收，发，存月度报表")})
{
}

w_kcbb::w_kcbb(const rt::Clock& clock, MaterialReportLook look)
    : w_autosize(rt::WindowKind::Popup)
    , m_clock(clock)
    , m_look(std::move(look))
{
    // The layout for quantities depends on the look and serves twice, for the first display and
    // for rb_1, whose handler keeps its own copy because this local ends with the constructor.
    const QString quantities = m_look.byCategory ? kByCategory : kQuantities;
    setTitle(m_look.title);
    setResizable(true);
    setSize(3538, 1912);
    lowerTopLine(84);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
    const QFont label = rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700});
    const QFont buttonFont = rt::widgets::systemFont({QStringLiteral("Arial"), 10, 700});
    const QFont radioFont = rt::widgets::systemFont({QStringLiteral("宋体"), 10, 700});

    rt::ControlBuilder build(*this);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {50, 428, 3401, 1356}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), quantities);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), m_look.title, {1234, 48, m_look.headingWidth, 108}),
                     0);
    st_1->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 12, 700}));
    em_1 = build.add(new rt::widgets::EditMask(QStringLiteral("em_1"), QStringLiteral("yyyy年mm月"), {59, 288, 407, 92}),
                     20);
    em_1->setSpin(true);
    em_1->setAutoSkip(true);
    em_1->setClock(clock);
    em_1->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
    const auto button = [&](const char* name, const char* caption, const rt::UnitRect& place, int tabOrder) {
        auto* cb = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption), place),
                             tabOrder);
        cb->setFont(buttonFont);
        return cb;
    };
    cb_4 = button("cb_4", "退出", {2917, 272, 352, 112}, 50);
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("报表日期："), {69, 200, 343, 60}), 0);
    st_2->setFont(label);
    rb_1 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_1"), QStringLiteral("数量报表"), {1591, 244, 361, 80}),
                     0);
    rb_1->setFont(radioFont);
    // Matches the quantity layout already set on dw_1. run and reportTitle ask only rb_2 whether
    // amounts are wanted.
    rb_1->setChecked(true);
    rb_2 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_2"), QStringLiteral("金额报表"), {1591, 332, 361, 80}),
                     0);
    rb_2->setFont(radioFont);
    cb_1 = button("cb_1", "打印", {2519, 272, 352, 112}, 60);
    cb_3 = button("cb_3", "检索", {2121, 272, 352, 112}, 60);
    st_3 = build.add(new rt::widgets::StaticText(QStringLiteral("st_3"), QStringLiteral("原料类别："), {507, 196, 343, 60}), 0);
    st_3->setFont(label);
    ddlb_1 = build.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_1"), {480, 288, 553, 560}), 30);
    ddlb_1->setSorted(true);
    ddlb_1->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
    // run and print take "none", like a blank text, as no choice of category.
    ddlb_1->setText(QStringLiteral("none"));
    // Never shown: it supplies the departments that name the report's columns.
    dw_bmxx = build.add(new rt::list::ListControl(QStringLiteral("dw_bmxx"), {398, 8, 590, 280}), 10);
    dw_bmxx->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_bm"));
    dw_bmxx->setVisible(false);
    cb_5 = button("cb_5", "查看原料单价", {1056, 272, 526, 112}, 50);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {2011, 220, 1417, 184}), 20);
    gb_1->setFont(buttonFont);
    // The box covers the area of cb_1, cb_3 and cb_4 and was added after them, so it goes to the
    // back to leave them visible and clickable.
    gb_1->lower();
    // The category summary works in quantities over every category.
    for (QWidget* fixed : {static_cast<QWidget*>(rb_2), static_cast<QWidget*>(ddlb_1), static_cast<QWidget*>(cb_5)})
        fixed->setEnabled(!m_look.byCategory);

    on("cb_3", "clicked", [this] { run(); });
    on("cb_1", "clicked", [this] { print(); });
    on("cb_4", "clicked", [this] { rt::close(this); });
    on("cb_5", "clicked", [] { rt::open(QStringLiteral("w_yldj")); });
    on("rb_1", "clicked", [this, quantities] { showLayout(quantities); });
    on("rb_2", "clicked", [this] { showLayout(kAmounts); });
}

long w_kcbb::open()
{
    w_autosize::open();
    common::centreOnScreen(*this);
    dw_bmxx->setTransaction(&rt::sqlca());
    dw_bmxx->store()->retrieve();
    // Has to be set before the click triggered below, since run takes its month from em_1.
    em_1->setDate(lastBusinessMonth(m_clock.today()));
    QString error;
    if (auto categories = rt::list::ListStore::create(rt::list::programDefinitions(), QStringLiteral("d_ylfl"), &error)) {
        categories->setTransaction(&rt::sqlca());
        categories->retrieve();
        for (int row = 1; row <= categories->rowCount(); ++row)
            ddlb_1->addItem(categories->item(row, u"flmc").toString());
    }
    // The empty entry lets the operator return to all categories after choosing one.
    ddlb_1->addItem(QString());
    // Comes last, as the first report needs the month and the transaction to be in place.
    triggerEvent(QStringLiteral("cb_3"), QStringLiteral("clicked"));
    return 0;
}

void w_kcbb::showLayout(const QString& definition)
{
    // The new layout starts without this month's rows and headings, so the report is run again in
    // full.
    dw_1->setDataObject(rt::list::programDefinitions(), definition);
    triggerEvent(QStringLiteral("cb_3"), QStringLiteral("clicked"));
}

void w_kcbb::setText(const QString& object, const QString& text)
{
    // Without a report instance there is no object to carry the text, and the call does nothing.
    if (rt::list::ListInstance* report = dw_1->instance())
        report->setObjectProperty(object, QStringLiteral("text"), text);
}

void w_kcbb::run()
{
    const QDate ld_date = em_1->date();
    const QString ny = ld_date.toString(QStringLiteral("yyyyMM"));
    // Kept in a member because print shows the month of the last run, even if em_1 has been
    // changed since.
    m_ls_ny = ld_date.toString(QStringLiteral("yyyy年MM月"));
    rt::list::ListStore& report = *dw_1->store();
    // Bound on each run, which also covers a layout that showLayout has just set.
    dw_1->setTransaction(&rt::sqlca());
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("计算中......."));
    const QString lastny = monthBefore(ny);
    // A report month runs from the 26th of the month before to the 25th: for March 2024, ny is
    // 202403, lastny 202402, lastrq 2024.02.26 and rq 2024.03.25. The dots are needed, as p_ylkcbb
    // and the department queries compare days in this form.
    const QString rq = ny.left(4) + u'.' + ny.right(2) + QStringLiteral(".25");
    const QString lastrq = lastny.left(4) + u'.' + lastny.right(2) + QStringLiteral(".26");
    const QString& gsdm = common::globals().ugsdm;
    // On failure the notice is already closed and the operator told, so nothing is left to do; the
    // rows on display stay.
    if (!fillReportTable(QStringLiteral("p_ylkcbb"), {rq, lastrq, gsdm}))
        return;
    rt::Transaction& sqlca = rt::sqlca();
    // The department columns cover every row the new category filter can show.
    report.setFilter(QString());
    report.filter();
    // Must come before the department columns, which are written into the retrieved rows.
    report.retrieve();
    const QStringList departments = m_look.byCategory ? wf_getbmhf_flhz(rq, lastrq, *dw_1, *dw_bmxx)
                                                      : wf_getbmhf(rq, lastrq, *dw_1, *dw_bmxx);
    // Ten names always come back, empty ones for unused slots, so headings of an earlier run are
    // overwritten too. Each name is sent under all three naming patterns, whichever layout is
    // shown.
    for (int slot = 1; slot <= departments.size(); ++slot) {
        for (const QString& heading : {QStringLiteral("t_ylkcbb_hy%1_t"), QStringLiteral("t_ylkcbb_hy%1je_t"),
                                       QStringLiteral("hy%1_t")})
            setText(heading.arg(slot), departments[slot - 1]);
    }
    closeComputingNotice();

    const QString flmc = ddlb_1->text();
    const QString chosen = flmc.trimmed();
    if (!chosen.isEmpty() && chosen != u"none") {
        rt::Value fldm;
        // The report's column t_ylkcbb_flmc holds the category's code, so the chosen name is
        // turned into its code before it can serve as a filter. Trimming serves the test above
        // only; the lookup uses the text as it stands in the box.
        sqlca.selectInto(u"SELECT fldm FROM ylfl WHERE flmc = :flmc", {{QStringLiteral("flmc"), flmc}}, {&fldm});
        report.setFilter(QStringLiteral("t_ylkcbb_flmc=") + rt::expr::quoteLiteral(fldm.toString()));
        report.filter();
        setText(QStringLiteral("t_3"), QStringLiteral("原料类别: ") + flmc);
    } else {
        setText(QStringLiteral("t_3"), QStringLiteral(""));
    }
    setText(QStringLiteral("t_2"), m_ls_ny);
    setText(QStringLiteral("t_1"), reportTitle());
    // Last of all, because the amounts are worked out from the quantities in the rows, including
    // the department slots filled above. Only the rows the category filter leaves are priced.
    if (rb_2->isChecked())
        wf_getje(ny, *dw_1);
}

// The category summary has rb_2 disabled, so its title is the one for quantities.
QString w_kcbb::reportTitle() const
{
    const QString company = QStringLiteral("[") + common::globals().ugsmc + QStringLiteral("]");
    return company + (rb_2->isChecked() ? QStringLiteral("物资收，发，存(金额)月度报表")
                                        : QStringLiteral("物资收，发，存(数量)月度报表"));
}

// The rows as shown go to the preview, which does not retrieve them again; the category line
// is the box's text at the click, the period the month of the last run.
void w_kcbb::print()
{
    common::st_preview preview;
    preview.bz = 3;
    preview.s_dataname = dw_1->dataObject();
    preview.d_dataname = dw_1->instance();
    // The category summary says so in print only.
    preview.text[1] = reportTitle() + (m_look.byCategory ? QStringLiteral("(分类汇总)") : QString());
    preview.text[2] = m_ls_ny;
    const QString category = ddlb_1->text();
    const QString chosen = category.trimmed();
    preview.text[3] = !chosen.isEmpty() && chosen != u"none" ? QStringLiteral("原料类别: ") + category
                                                                 : QStringLiteral("");
    // std::any holds its own copy of the structure, so the local one may end with this method. The
    // receiver has to take it out as exactly common::st_preview.
    rt::openWithParm(QStringLiteral("w_preview"), std::any(preview));
}

} // namespace masterdata

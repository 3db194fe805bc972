/*
 * Retrieves the documents up to a cut-off date and then narrows them in the list by partner,
 * handler and kind. The search button, the kind buttons, the handler box and the partner picker
 * all end in retrieve, which fetches again and filters by what the controls hold at that moment. A
 * double-click takes the kind and number of the current row and opens the matching view window.
 */
#include "w_dqdj.h"

#include "reports/tab_frame/unshown_controls.h"

#include "reports/tab_frame/partner_name_picker.h"

#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "db/transaction.h"
#include "list/expr/literal_quoting.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/radio_button.h"
#include "widgets/static_text.h"

namespace reports {

namespace {

const TabReportFrameLook kLook{"到款期限提醒", 3845, 2104, {9, 216, 3781, 1680}, "tabpage_1", "   到款期限提醒  ",
                            "dw_2", "d_dqdj", {5, 284, 3712, 1268}, "截止日期:", {96, 64, 280, 64},
                            {366, 52, 434, 84}, "st_3", "终止日:", {820, 60, 200, 64}, {553, 52, 434, 92},
                            {"cb_3", "检索[&F]", {37, 60, 379, 96}}, {"cb_4", "打印[&P]", {416, 60, 379, 96}},
                            {"cb_5", "退出[&W]", {411, 60, 379, 96}}, 360, false, "Blob!"};

// The view window of each document kind.
QString viewOf(long long kind)
{
    switch (kind) {
    case 1: return QStringLiteral("w_ysd_v");
    case 2: return QStringLiteral("w_xsd_v");
    case 3: return QStringLiteral("w_addckdb_v");
    case 4: return QStringLiteral("w_addcktz_v");
    case 7: return QStringLiteral("w_addfkd_v");
    case 8: return QStringLiteral("w_addskd_v");
    case 9: return QStringLiteral("w_addfkd_qtfy_v");
    case 10: return QStringLiteral("w_addskd_qtfy_v");
    case 20: return QStringLiteral("w_bjd_v");
    case 30: return QStringLiteral("w_cpcf_v");
    default: return {};
    }
}

// Blanks alone and the word "none" both mean that no choice was made.
bool chosen(const QString& text)
{
    return !text.trimmed().isEmpty() && text != QLatin1String("none");
}

} // namespace

w_dqdj::w_dqdj(const rt::Clock& clock)
    : TabReportFrame(kLook, clock)
{
    st_2->setTextAlignment(rt::widgets::StaticText::Alignment::Right);
    // Only one date applies here, so the frame's start date, the text between the dates and the
    // print button are put out of sight; em_2 stays as the cut-off date.
    em_1->hide();
    between->hide();
    print->hide();
    print->setEnabled(false);
    rt::ControlBuilder build(*this);
    rb_3 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_3"), QStringLiteral("全部单据"), {1050, 64, 330, 72}), 40);
    rb_4 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_4"), QStringLiteral("进货单据"), {1400, 64, 330, 72}), 50);
    rb_5 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_5"), QStringLiteral("销售单据"), {1750, 64, 330, 72}), 60);
    // From here on the controls belong to the tab page, not to the window itself.
    rt::ControlBuilder onPage(page());
    st_5 = onPage.add(new rt::widgets::StaticText(QStringLiteral("st_5"), QStringLiteral("双击记录可查看单据"), {850, 76, 640, 64}));
    st_1 = onPage.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral(" 单位名称"), {1938, 60, 290, 64}));
    sle_1 = onPage.add(new common::sle_filter(QStringLiteral("sle_1"), {2235, 44, 805, 92}), 50);
    cb_1 = onPage.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("...."), {3050, 44, 120, 92}), 60);
    st_6 = onPage.add(new rt::widgets::StaticText(QStringLiteral("st_6"), QStringLiteral("经手人"), {1938, 172, 290, 64}));
    ddlb_2 = onPage.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_2"), {2235, 160, 805, 600}), 70);
    ddlb_2->setSorted(true);
    // Set before the click handlers exist, so chooseKind does not run: compute_1 and compute_2
    // keep the visibility their definition gives them until a kind is clicked.
    rb_3->setChecked(true);
    UnshownControls unshown;
    unshown.lookup = "d_ywyxx";
    unshown.quickSearch = true;
    unshown.salesman = true;
    addUnshownControls(*this, *page(), *list, unshown);

    on("cb_3", "clicked", [this] { retrieve(); });
    on("rb_3", "clicked", [this] { chooseKind(false); });
    on("rb_4", "clicked", [this] { chooseKind(true); });
    on("rb_5", "clicked", [this] { chooseKind(true); });
    on("cb_1", "clicked", [this] { pickPartner(); });
    on("dw_2", "doubleclicked", [this] {
        openDocument();
        return 0L;
    });
    connect(ddlb_2, &rt::widgets::DropDownListBox::selectionChanged, this, [this](int) { retrieve(); });
}

long w_dqdj::open()
{
    rt::SqlCursor staff = rt::sqlca().query(u"SELECT ywymc FROM ywyxx ORDER BY ywydm");
    while (staff.next())
        ddlb_2->addItem(staff.value(0).toString());
    // The blank item lets the user drop the handler condition again.
    ddlb_2->addItem(QString());
    common::centreOnScreen(*this);
    // The date and, below, the transaction must be in place before retrieve uses them.
    em_2->setText(clock().today().toString(QStringLiteral("yyyy-MM-dd")));
    sle_1->initdw(list, QStringLiteral("khmc"));
    list->setTransaction(&rt::sqlca());
    retrieve();
    return 0;
}

// Joins the conditions that apply with "and". Partner ABC, no handler and 进货单据 give khmc="ABC" and
// lx=1. The kind condition is present in every case, so the filter is never empty, and even 全部单据
// admits only kinds 1 and 2.
QString w_dqdj::queryFilter() const
{
    QStringList clauses;
    if (!sle_1->text().isEmpty() && sle_1->text() != QLatin1String("none"))
        clauses << QStringLiteral("khmc=") + rt::expr::quoteLiteral(sle_1->text(), u'"');
    if (chosen(ddlb_2->text()))
        clauses << QStringLiteral("jsr=") + rt::expr::quoteLiteral(ddlb_2->text(), u'"');
    if (rb_4->isChecked())
        clauses << QStringLiteral("lx=1");
    else if (rb_5->isChecked())
        clauses << QStringLiteral("lx=2");
    else
        clauses << QStringLiteral("(lx=1 or lx=2)");
    return clauses.join(QStringLiteral(" and "));
}

void w_dqdj::retrieve()
{
    rt::list::ListStore& rows = *list->store();
    // The cut-off is passed as midnight at the start of the chosen day.
    rows.retrieve({rt::Value(QDateTime(em_2->date(), QTime(0, 0)))});
    // Built anew each time, so a partner or handler changed since the last retrieval takes effect
    // here.
    rows.setFilter(queryFilter());
    rows.filter();
}

// Shows the two sums while a single kind is listed and hides them for both kinds together. The
// kind itself is not passed on: queryFilter reads it from the radio buttons during retrieve.
void w_dqdj::chooseKind(bool showSums)
{
    if (rt::list::ListInstance* shown = list->instance())
        for (const QString& sum : {QStringLiteral("compute_1"), QStringLiteral("compute_2")})
            shown->setObjectProperty(sum, QStringLiteral("visible"), rt::Value(showSums ? 1 : 0));
    retrieve();
}

void w_dqdj::pickPartner()
{
    // No name means the picker gave no choice; the partner text and the rows then stay as they
    // are.
    const std::optional<QString> name = pickPartnerName(QStringLiteral("1"));
    if (!name)
        return;
    sle_1->setText(*name);
    retrieve();
}

void w_dqdj::openDocument()
{
    const rt::list::ListStore& rows = *list->store();
    if (rows.rowCount() < 1) {
        rt::messageBox(QStringLiteral("提示框"), QStringLiteral("无单据可查看!"));
        return;
    }
    // A list without a current row falls back to its first row, which exists because an empty list
    // has already returned.
    const int row = std::max(1, list->getRow());
    // Text that is not a number converts to 0, which has no view window, so nothing opens.
    const QString view = viewOf(rows.item(row, u"lx").toString().toLongLong());
    if (!view.isEmpty())
        rt::openWithParm(view, rows.item(row, u"djhm").toString());
}

} // namespace reports

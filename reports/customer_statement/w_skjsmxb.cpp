/*
 * Keeps a partner's name and code in step and builds the statement from the two and the period.
 * Choosing a name looks up its code, and the picker goes the other way, from code to name. Neither
 * computes the statement: retrieval and printing read the controls at the moment they run, so the
 * code label has to be set before either of them.
 */
#include "w_skjsmxb.h"

#include "common/globals/app_globals.h"
#include "common/preview/customer_statement.h"
#include "common/preview/st_preview.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "db/transaction.h"
#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/control_font.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/static_text.h"

#include <any>

namespace reports {

namespace {

// The definition d_sk_js_print named here for the list on screen is also the one printStatement
// passes to the preview; changing only one of them makes the print differ from the screen.
const TabReportFrameLook kLook{"客户对帐单", 3799, 2648, {14, 280, 3538, 1788}, "tabpage_2", "   客户对帐明细单   ",
                            "dw_1", "d_sk_js_print", {0, 164, 3506, 1532}, "起始日:", {1746, 108, 270, 64},
                            {2021, 96, 434, 84}, "st_3", "终止日:", {2496, 104, 270, 64}, {2766, 92, 434, 92},
                            {"cb_1", "检索[&F]", {27, 32, 370, 100}}, {"cb_2", "打印[&P]", {398, 32, 370, 100}},
                            {"cb_6", "退出[&W]", {768, 32, 370, 100}}, 320, true, "Documents.ico"};

} // namespace

w_skjsmxb::w_skjsmxb(const rt::Clock& clock)
    : TabReportFrame(kLook, clock)
{
    rt::ControlBuilder build(*this);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("单位名称："), {105, 72, 402, 64}));
    ddlb_1 = build.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_1"), {407, 68, 965, 824}), 40);
    ddlb_1->setSorted(true);
    cb_3 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_3"), QStringLiteral("查单位"), {1399, 76, 233, 80}), 50);
    st_4 = build.add(new rt::widgets::StaticText(QStringLiteral("st_4"), QStringLiteral("单位代码："), {105, 180, 297, 64}));
    st_orderno = build.add(new rt::widgets::StaticText(QStringLiteral("st_orderno"), QString(), {402, 172, 809, 80}));
    const QFont bold = rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700});
    for (QWidget* control : std::initializer_list<QWidget*>{st_1, ddlb_1, cb_3, st_4, st_2, between})
        control->setFont(bold);
    // A copy, so that the underline reaches the code label only and not the controls set in plain
    // bold above.
    QFont underlined = bold;
    underlined.setUnderline(true);
    st_orderno->setFont(underlined);
    em_1->setAutoSkip(true);
    em_2->setAutoSkip(true);

    // The index is not needed, since chooseByName reads the text of the box.
    connect(ddlb_1, &rt::widgets::DropDownListBox::selectionChanged, this, [this](int) { chooseByName(); });
    on("cb_3", "clicked", [this] { pickPartner(); });
    on("cb_1", "clicked", [this] { retrieve(); });
    on("cb_2", "clicked", [this] { printStatement(); });
}

long w_skjsmxb::open()
{
    common::centreOnScreen(*this);
    // The partner with the code zzsys is kept out of the list.
    rt::SqlCursor partners = rt::sqlca().query(u"SELECT unit FROM yhda WHERE orderno <> 'zzsys' ORDER BY unit");
    while (partners.next())
        ddlb_1->addItem(partners.value(0).toString());
    ddlb_1->selectItem(1);
    // The period, like the code set by the next call, must stand before retrieve, which reads both
    // from the controls.
    setPeriod(30);
    chooseByName();
    retrieve();
    return 0;
}

void w_skjsmxb::chooseByName()
{
    // Of several partners of one name, the one with the lowest code.
    rt::Value orderno;
    // An aggregate without GROUP BY gives one row even when no partner matches; its value is then
    // null and the label goes blank. With the codes 003 and 007 under one name, the label shows
    // 003.
    rt::sqlca().selectInto(u"SELECT min(orderno) FROM yhda WHERE unit = :unit",
                           {{QStringLiteral("unit"), rt::Value(ddlb_1->text())}}, {&orderno});
    st_orderno->setText(orderno.isNull() ? QString() : orderno.toString());
}

void w_skjsmxb::pickPartner()
{
    // Set beforehand because the picker is opened without a parameter: if it closes without
    // writing a result, the "-1" is still there and counts as cancelled.
    rt::message().stringParm = QStringLiteral("-1");
    rt::open(QStringLiteral("w_sel_khxx"));
    const QString orderno = rt::message().stringParm.trimmed();
    if (orderno == QLatin1String("-1"))
        return;
    rt::Value unit;
    rt::sqlca().selectInto(u"SELECT unit FROM yhda WHERE orderno = :orderno",
                           {{QStringLiteral("orderno"), rt::Value(orderno)}}, {&unit});
    st_orderno->setText(orderno);
    ddlb_1->selectItem(unit.isNull() ? QString() : unit.toString(), 1);
}

void w_skjsmxb::retrieve()
{
    // Without a list instance nothing is computed.
    if (rt::list::ListInstance* statement = printed->instance())
        common::showCustomerStatement(*statement, {st_orderno->text(), ddlb_1->text(), em_1->date(), em_2->date()});
}

void w_skjsmxb::printStatement()
{
    // The heading, code and name travel in text 1 to 3.
    common::st_preview preview;
    preview.bz = -2;
    preview.s_dataname = QStringLiteral("d_sk_js_print");
    preview.text[1] = common::globals().ugsmc + QStringLiteral("[客户对帐明细单]");
    preview.text[2] = st_orderno->text();
    preview.text[3] = ddlb_1->text();
    preview.date_begin = em_1->date();
    preview.date_end = em_2->date();
    rt::openWithParm(QStringLiteral("w_preview"), std::any(preview));
}

} // namespace reports

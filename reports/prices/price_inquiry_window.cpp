/*
 * Lets the user pick a product and, if wanted, a partner, and shows six price figures for them.
 * One class serves two windows: the side given to the constructor sets the wording, which half
 * stands on the left and, in inquire(), which half the partner narrows. open() loads the partner
 * names, the two pick methods fill the input boxes, and inquire() checks the input, runs the
 * queries and fills the figure boxes.
 */
#include "price_inquiry_window.h"

#include "reports/tab_frame/partner_name_picker.h"

#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "db/transaction.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/message_box.h"
#include "ui/open_windows.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/group_box.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

namespace reports {

namespace {

// A missing price gives an empty box. The latest price is never missing, so a product without
// lines shows a zero there and blanks for the highest and lowest.
QString figureText(const std::optional<rt::Decimal>& value)
{
    return value ? QString::fromStdString(value->toTrimmedString()) : QString();
}

} // namespace

PriceInquiryWindow::PriceInquiryWindow(NarrowedSide side)
    : Window(rt::WindowKind::Popup)
    , m_side(side)
{
    const bool customers = side == NarrowedSide::Sale;
    setTitle(QStringLiteral("商品询价系统"));
    setResizable(true);
    setSize(3077, 1256);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QStringLiteral("查询条件"), {37, 16, 2990, 200}));
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("商品代码"), {80, 104, 260, 64}));
    sle_1 = build.add(new rt::widgets::SingleLineEdit(QStringLiteral("sle_1"), {350, 92, 900, 88}), 10);
    cb_5 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_5"), QStringLiteral("查商品"), {1270, 88, 240, 96}), 20);
    st_3 = build.add(new rt::widgets::StaticText(QStringLiteral("st_3"), customers ? QStringLiteral("客户名称") : QStringLiteral("供应商名称"),
                                                 {customers ? 1520 : 1520, 104, customers ? 270 : 311, 64}));
    ddlb_1 = build.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_1"), {customers ? 1801 : 1842, 92, customers ? 782 : 741, 600}), 30);
    // Sorting matters beyond looks: open() adds its empty entry last, and pickPartner() counts on
    // it standing first.
    ddlb_1->setSorted(true);
    // The word none is the starting text and means no partner. inquire() turns it into an empty
    // name, so it must be changed in both places.
    ddlb_1->setText(QStringLiteral("none"));
    cb_4 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_4"), QStringLiteral("查单位"), {2610, 88, 240, 96}), 40);
    st_6 = build.add(new rt::widgets::StaticText(
        QStringLiteral("st_6"),
        customers ? QStringLiteral("可查询指定商品（或指定客户）的历史销售,进货情况") : QStringLiteral("可查询指定商品（或指定供应商）的历史进货,销售情况"),
        {60, 256, customers ? 1394 : 1454, 64}));
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("检索(&F)"), {2170, 236, 400, 100}), 50);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("返 回(&W)"), {2600, 236, 400, 100}), 60);
    // The customer side shows its sales on the left, the supplier side its purchases.
    const int saleX = customers ? 37 : 1550;
    const int purchaseX = customers ? 1550 : 37;
    gb_3 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_3"), QStringLiteral("销售"), {saleX, 370, 1477, 780}));
    gb_2 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_2"), QStringLiteral("进货"), {purchaseX, 370, 1477, 780}));
    const std::array<const char*, 6> labels{"最近售价", "最高售价", "最低售价", "最近进价", "最高进价", "最低进价"};
    // Indexes 0 to 2 are the sale figures and 3 to 5 the purchase figures, three rows to a half.
    // In the customer window i = 4 gives x = 1550 + 80 = 1630 and y = 480 + 200 = 680, with the
    // label st_11 and the box sle_6.
    for (int i = 0; i < 6; ++i) {
        const int x = (i < 3 ? saleX : purchaseX) + 80;
        const int y = 480 + (i % 3) * 200;
        build.add(new rt::widgets::StaticText(QStringLiteral("st_%1").arg(7 + i), QString::fromUtf8(labels[i]), {x, y + 12, 300, 64}));
        figures[i] = build.add(new rt::widgets::SingleLineEdit(QStringLiteral("sle_%1").arg(2 + i), {x + 330, y, 900, 88}), 70 + i);
    }
    // The frames go beneath the other controls, so they neither cover the boxes inside them nor
    // take their mouse clicks.
    for (QWidget* frame : std::initializer_list<QWidget*>{gb_1, gb_2, gb_3})
        frame->lower();

    on("cb_1", "clicked", [this] { inquire(); });
    on("cb_5", "clicked", [this] { pickProduct(); });
    on("cb_4", "clicked", [this] { pickPartner(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
}

long PriceInquiryWindow::open()
{
    common::centreOnScreen(*this);
    // SQL's <> is not true for null, so a partner without an orderno is left out along with zzsys.
    rt::SqlCursor partners = rt::sqlca().query(u"SELECT unit FROM yhda WHERE orderno <> 'zzsys' ORDER BY unit");
    while (partners.next())
        ddlb_1->addItem(partners.value(0).toString());
    // Choosing the empty entry takes the partner off again, as inquire() treats an empty name as
    // every partner.
    ddlb_1->addItem(QString());
    return 0;
}

void PriceInquiryWindow::inquire()
{
    // Finds the notice by name each time and does nothing if it is already gone, so no pointer to
    // a closed window is kept. Every way out of inquire() after the notice opens has to call it.
    const auto closeNotice = [] {
        if (rt::Window* notice = rt::openWindows().find(QStringLiteral("w_message")))
            rt::close(notice);
    };
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("查询中....."));
    // Blanks alone count as no code. Without this check the queries would look for an empty code
    // and show a zero and blanks as if they were an answer.
    if (sle_1->text().trimmed().isEmpty() || sle_1->text() == QLatin1String("none")) {
        rt::messageBox(QStringLiteral("提示:"), QStringLiteral("请选择需要询价的商品代码"));
        closeNotice();
        return;
    }
    const QString partner = ddlb_1->text() == QLatin1String("none") ? QString() : ddlb_1->text().trimmed();
    const PriceFigures found = inquirePrices(rt::sqlca(), sle_1->text().trimmed(), partner, m_side);
    // The queries are finished here, so the notice goes before either the failure message or the
    // figures appear.
    closeNotice();
    // Figures of a failed query are not shown as if they were the prices.
    if (found.failure.failed()) {
        rt::messageBox(QStringLiteral("提示:"), QStringLiteral("价格查询失败!\n") + rt::warnedCause(found.failure),
                       rt::MessageIcon::StopSign);
        return;
    }
    // Must keep the order of `labels` in the constructor, since texts and boxes are matched by
    // index alone: sale latest, highest, lowest, then the same for purchases.
    const std::array<QString, 6> texts{figureText(found.sale.latest),     figureText(found.sale.highest),
                                       figureText(found.sale.lowest),     figureText(found.purchase.latest),
                                       figureText(found.purchase.highest), figureText(found.purchase.lowest)};
    for (int i = 0; i < 6; ++i)
        figures[i]->setText(texts[i]);
}

void PriceInquiryWindow::pickProduct()
{
    // The shared message carries the answer back. It is set to -1 first, so if that value is still
    // there afterwards, no product was chosen and the box keeps its text. Without this, a text
    // left by an earlier window could be taken for a code.
    rt::message().stringParm = QStringLiteral("-1");
    rt::open(QStringLiteral("w_sel_cpxx_1"));
    const QString code = rt::message().stringParm;
    if (code != QLatin1String("-1"))
        sle_1->setText(code);
}

void PriceInquiryWindow::pickPartner()
{
    // The entry after the first, empty one carrying the name; none leaves the choice as it was.
    if (const std::optional<QString> name = pickPartnerName(QStringLiteral("kh")); name && !name->isEmpty())
        ddlb_1->selectItem(*name, 1);
}

} // namespace reports

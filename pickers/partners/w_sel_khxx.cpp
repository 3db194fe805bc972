/*
 * Lets the operator find a partner and hands back its orderno. The constructor builds the controls
 * and connects their events; open() then ties each search box to its column and applies the nature
 * asked for by the opening parameter. The radio buttons fetch the list again through
 * retrieveNature(), while the boxes narrow the rows on the window. Confirming and double-clicking
 * both return the list's current row.
 */
#include "w_sel_khxx.h"

#include "pickers/support/pick_list.h"

#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "common/records/entry_dialog_protocol.h"
#include "common/records/st_return.h"

#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/group_box.h"
#include "widgets/radio_button.h"
#include "widgets/static_text.h"

namespace pickers {

namespace {

// Pairs the bh field of the record that the entry dialog returns with the orderno column, so that
// cb_3_clicked() can find the new partner's row.
const common::RecordKey kPartnerKey{common::RecordKey::Field::Bh, QStringLiteral("orderno")};

} // namespace

w_sel_khxx::w_sel_khxx()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("客户选择"));
    setControlMenu(false);
    setSize(3593, 2000);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    // The label is placed 12 units below the given y, so a label and its box can be passed the
    // same y: with 28, st_1 stands at 40, beside the taller sle_1 at 28.
    const auto label = [&](const char* name, const char* caption, int x, int y) {
        auto* text = build.add(
            new rt::widgets::StaticText(QString::fromLatin1(name), QString::fromUtf8(caption), {x, y + 12, 270, 64}), 0);
        text->setTextAlignment(rt::widgets::StaticText::Alignment::Right);
        return text;
    };
    const auto box = [&](const char* name, int x, int y, int tabOrder) {
        return build.add(new common::sle_filter(QString::fromLatin1(name), {x, y, 640, 84}), tabOrder);
    };
    const auto button = [&](const char* name, const char* caption, int x, int y, int tabOrder) {
        return build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption),
                                                        {x, y, 366, 100}),
                         tabOrder);
    };
    const auto radio = [&](const char* name, const char* caption, int x) {
        return build.add(new rt::widgets::RadioButton(QString::fromLatin1(name), QString::fromUtf8(caption),
                                                      {x, 280, 238, 72}),
                         0);
    };
    // The tab numbers do not follow the screen: sle_2 has the lowest (10), then come cb_4, cb_3,
    // sle_1, sle_5, sle_4, sle_3, cb_2, cb_1 and the list (100).
    st_1 = label("st_1", "按客户称:", 23, 28);
    sle_1 = box("sle_1", 302, 28, 40);
    st_4 = label("st_4", "联系电话:", 1010, 28);
    sle_4 = box("sle_4", 1289, 28, 60);
    cb_3 = button("cb_3", "新增单位", 2400, 20, 30);
    cb_4 = button("cb_4", "刷新", 2812, 20, 20);
    st_2 = label("st_2", "助记码:", 23, 148);
    sle_2 = box("sle_2", 302, 148, 10);
    st_5 = label("st_5", "所属行业:", 1010, 148);
    sle_5 = box("sle_5", 1289, 148, 50);
    cb_1 = button("cb_1", "确定[&Y]", 2400, 140, 90);
    cb_2 = button("cb_2", "取消[&Q]", 2812, 140, 80);
    st_3 = label("st_3", "联系人:", 23, 268);
    sle_3 = box("sle_3", 302, 268, 70);
    rb_5 = radio("rb_5", "全部", 1289);
    rb_6 = radio("rb_6", "客户", 1545);
    rb_7 = radio("rb_7", "货商", 1801);
    st_6 = build.add(new rt::widgets::StaticText(QStringLiteral("st_6"), QStringLiteral("双击记录可选择"),
                                                 {2400, 292, 778, 64}),
                     0);
    st_6->setTextColor(rt::widgets::rgb(128, 0, 0));
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {23, 380, 3547, 1596}), 0);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {46, 428, 3502, 1528}), 100);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_sel_khxx_2"));
    rb_5->setChecked(true);
    cb_1->setDefaultButton(true);
    // No close box; a close by the window system still hands back "-1", as cancel does.
    setExitButton(QStringLiteral("cb_2"));

    on("rb_5", "clicked", [this] { retrieveNature(Nature::All); });
    on("rb_6", "clicked", [this] { retrieveNature(Nature::Customers); });
    on("rb_7", "clicked", [this] { retrieveNature(Nature::Suppliers); });
    on("cb_1", "clicked", [this] { returnCurrentRow(*this, *dw_1, u"orderno"); });
    on("cb_2", "clicked", [this] { rt::closeWithReturn(this, "-1"); });
    on("cb_3", "clicked", [this] { cb_3_clicked(); });
    // Runs the definition's own query, with no nature condition and no notice window.
    on("cb_4", "clicked", [this] { dw_1->store()->retrieve(); });
    on("dw_1", "doubleclicked", [this] { dw_1_doubleclicked(); });
}

long w_sel_khxx::open()
{
    // Kept first: the notice opened below takes a text parameter of its own.
    const QString parameter = rt::message().stringParm;
    openPickList(*this, *dw_1,
                 {{sle_1, QStringLiteral("unit")},
                  {sle_2, QStringLiteral("zjm")},
                  {sle_3, QStringLiteral("deputy")},
                  {sle_4, QStringLiteral("phone")},
                  {sle_5, QStringLiteral("hydm_hymc")}});
    // The button and the retrieval are set together so that the marked nature matches the rows.
    // Any other text, the empty one included, leaves rb_5 checked as the constructor set it.
    if (parameter == u"gys") {
        rb_7->choose();
        retrieveNature(Nature::Suppliers);
    } else if (parameter == u"kh") {
        rb_6->choose();
        retrieveNature(Nature::Customers);
    }
    return 0;
}

// Shows a notice while the query runs. All uses the definition's query as it stands; the other two
// add a condition for this one retrieval.
void w_sel_khxx::retrieveNature(Nature nature)
{
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("查询中..."));
    if (nature == Nature::All) {
        dw_1->store()->retrieve();
    } else {
        rt::list::OneOffQuery query;
        // A partner that is both customer and supplier is stored as 客户|供应 and has to appear under
        // either button. Customers therefore finds 客户 and 客户|供应, and Suppliers finds 供应商 and
        // 客户|供应. The stored word is 供应商, although the button reads 货商.
        query.condition = QStringLiteral("yhda.khxz IN (:nature, '客户|供应')");
        query.values.set(QStringLiteral("nature"),
                         nature == Nature::Customers ? QStringLiteral("客户") : QStringLiteral("供应商"));
        dw_1->instance()->retrieveOnce(query);
    }
    // The notice is looked up by name, and nothing is closed if it is no longer open.
    if (rt::Window* notice = rt::findWindow(QStringLiteral("w_message")))
        rt::close(notice);
}

// The list is retrieved after the dialog returns and before the scroll, because the new row is not
// in the list until then. The retrieval carries no nature condition, so the new partner is not
// left out for its nature.
void w_sel_khxx::cb_3_clicked()
{
    const st_return added = common::openEntryDialog(QStringLiteral("w_khxxlr_sel"), st_appstyle{});
    dw_1->store()->retrieve();
    st_return trimmed = added;
    // Spaces around the key would keep it from matching: "0012  " is looked up as "0012".
    trimmed.bh = added.bh.trimmed();
    common::scrollToReturnedRow(*dw_1, trimmed, kPartnerKey);
}

void w_sel_khxx::dw_1_doubleclicked()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    // Rows count from 1, so a lower number means the click was on no row. Clicks on empty space or
    // on a text object are ignored too; otherwise they would return the current row, which the
    // operator did not point at.
    if (args.row < 1 || args.objectName.isEmpty() || args.objectType == u"text")
        return;
    returnCurrentRow(*this, *dw_1, u"orderno");
}

} // namespace pickers

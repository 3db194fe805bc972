#include "w_wxd_v.h"

#include "documents/family/window/document_member.h"
#include "documents/family/window/document_rows.h"
#include "documents/repair/window/repair_member.h"
#include "documents/repair/window/repair_numbers.h"

#include "common/globals/app_globals.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include <QWidget>

#include <cstring>
#include <vector>

namespace documents::repair {

namespace {

bool named(const DocumentControl& c, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (std::strcmp(c.name, name) == 0)
            return true;
    return false;
}

// The view's own tab order over the controls it can focus: 增加, 删除, 增行 and 删行 are
// disabled and the others hidden. Its ties (cb_10 with dw_1, the three arrows with 保存) go in
// reading order.
struct ViewTabStop {
    const char* name;
    int tabOrder;
};
constexpr ViewTabStop kViewTabOrder[] = {
    {"cb_10", 30}, {"dw_1", 30}, {"dw_2", 50},  {"cb_7", 110}, {"cb_4", 150},
    {"cb_13", 160}, {"cb_12", 160}, {"cb_11", 160}, {"cb_3", 160},
};

// The repair window's design with the product choice, the query and 单据修改 hidden, in the
// view's tab order; it numbers its documents WX-yymmdd…, its lines as the repair window does
// but gives them its state's kind (0 outside the four states), its receipt asks for an account
// in the view's words, and its save stamps nothing and logs the text alone.
const DocumentMember& viewMember()
{
    static const std::vector<DocumentControl> controls = [] {
        // The view's own st_3, a static text without text that nothing refers to.
        std::vector<DocumentControl> kept{{"st_3", DocumentControl::Kind::Text, "", {2350, 380, 457, 72}, 0, false}};
        kept.insert(kept.end(), repairMember().controls.begin(), repairMember().controls.end());
        for (DocumentControl& c : kept) {
            if (named(c, {"cb_8", "cb_9", "cb_14"}))
                c.visible = false;
            // The view's 商品选择 stands a row higher than the repair window's (it stays hidden).
            if (named(c, {"cb_14"}))
                c.place.y = 1028;
            for (const ViewTabStop& stop : kViewTabOrder)
                if (std::strcmp(c.name, stop.name) == 0)
                    c.tabOrder = stop.tabOrder;
        }
        return kept;
    }();
    static const DocumentMember member = [] {
        DocumentMember m = repairMember();
        m.className = "w_wxd_v";
        m.controls = controls;
        m.currentNumberRule = [] { return viewDocumentNumbers(); };
        m.texts.accountMissing = "收款帐户不能为空";
        m.stampsSave = false;
        m.numberInLogs = NumberInLogs::Neither;
        m.productLines = {};   // a view takes no products from a picker
        m.lineKinds = {.fromHeader = repairStateKind};
        return m;
    }();
    return member;
}

} // namespace

w_wxd_v::w_wxd_v(const rt::Clock& clock)
    : w_wxd(viewMember(), clock, TypedNumber::RewritesReceipt)
{
    for (const DocumentControl& c : member().controls)
        if (named(c, {"cb_1", "cb_2", "cb_5", "cb_6"}))
            control(QString::fromLatin1(c.name))->setEnabled(false);
}

long w_wxd_v::open()
{
    openFromNumberEditable(QDateTime(common::globals().unyr, QTime(0, 0)));
    // A new repair for a number not stored takes its date, handler and number; its due date
    // keeps the header's own initial value (none).
    if (dw_1->store()->rowCount() == 1 && !isStored(dw_1->store()->rowStatus(1)))
        (void)dw_1->store()->setItem(1, u"qx", rt::Value());   // No value fits every column.
    fillDocumentList();
    return 0;
}

std::optional<rt::Value> w_wxd_v::savedSummary() const
{
    if (dw_1->store()->item(1, u"wb3").isNull())
        return rt::Value();
    return w_wxd::savedSummary();
}

} // namespace documents::repair

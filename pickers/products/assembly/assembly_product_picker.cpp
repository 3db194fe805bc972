/*
 * Shows the product list for picking several products in a row. The kChoices table drives the
 * radio buttons twice, once to create them and once to connect each to the column that the search
 * box then filters. Enter and double-click both end in transfer(), which passes the current
 * product to the opening window and leaves the picker open. The exit button alone closes it from
 * here, with a cancelled st_spdm.
 */
#include "assembly_product_picker.h"

#include "pickers/products/transfer/product_transfer.h"

#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "common/records/st_spdm.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/radio_button.h"
#include "widgets/static_text.h"

#include <any>

namespace pickers {

namespace {

// One radio button and the list column it searches. The strings are literals, so the click
// handlers can keep a bare pointer to `column`.
struct SearchChoice {
    const char* name;
    const char* caption;
    const char* column;
    rt::UnitRect place;
};

// rb_1 to rb_3 in the first column, rb_4 and rb_5 in the second.
constexpr SearchChoice kChoices[] = {
    {"rb_1", "按型号", "xh", {1257, 16, 457, 72}},
    {"rb_2", "按商品名称", "spmc", {1257, 92, 457, 72}},
    {"rb_3", "按商品代码", "spdm", {1257, 168, 457, 72}},
    {"rb_4", "助记码", "spxx_zjm", {1751, 16, 402, 72}},
    {"rb_5", "按厂家", "yhda_unit", {1751, 92, 402, 72}},
};

QFont arial(bool bold)
{
    return rt::widgets::systemFont({QStringLiteral("Arial"), 9, bold ? 700 : 400});
}

} // namespace

// `lines` is kept as a pointer and read at each transfer, so it has to outlive the window, as a
// string literal does. `exitBelowList` moves the exit button and sets the list's height to match.
AssemblyProductPicker::AssemblyProductPicker(const char* lines, bool exitBelowList)
    : Window(rt::WindowKind::Response)
    , m_lines(lines)
{
    setTitle(QStringLiteral("商品选择"));
    setControlMenu(false);
    setSize(3017, 2200);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    const auto text = [&](const char* name, const char* caption, const rt::UnitRect& place) {
        auto* shown = build.add(new rt::widgets::StaticText(QString::fromLatin1(name), QString::fromUtf8(caption), place));
        shown->setFont(arial(true));
        return shown;
    };
    const auto button = [&](const char* name, const char* caption, const rt::UnitRect& place, int tabOrder) {
        auto* cb = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption), place),
                             tabOrder);
        cb->setFont(arial(true));
        return cb;
    };
    text("st_1", "检索:", {37, 60, 197, 64});
    sle_1 = build.add(new common::sle_filter(QStringLiteral("sle_1"), {242, 48, 951, 84}), 10);
    for (const SearchChoice& choice : kChoices) {
        auto* rb = build.add(new rt::widgets::RadioButton(QString::fromLatin1(choice.name),
                                                          QString::fromUtf8(choice.caption), choice.place), 0);
        rb->setFont(arial(false));
        // Compares the pointers, not the texts. That is enough here, because the loop runs over
        // kChoices itself, and it leaves just the first button, 按型号, checked.
        rb->setChecked(choice.name == kChoices[0].name);
    }
    text("st_2", "双击记录可选择", {242, 172, 905, 64})->setFont(arial(false));
    button("cb_3", "增加", {2601, 16, 352, 88}, 30);
    button("cb_4", "刷新", {2601, 112, 352, 88}, 40);
    button("cb_2", "退出[&Q]", exitBelowList ? rt::UnitRect{1321, 2012, 352, 88} : rt::UnitRect{2601, 208, 352, 88}, 50);
    // With the exit button below, the list ends at 312 + 1680 = 1992, which leaves 20 units above
    // the button at 2012. Otherwise it reaches down to 2096, and the button stands at the upper
    // right.
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {27, 312, 2949, exitBelowList ? 1680 : 1784}), 20);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_cpxx"));
    dw_1->setReadOnly(true);
    // Never seen, but as the default button it lets Enter run transfer(). It can share its place
    // with cb_2 because it is hidden.
    auto* cb_1 = button("cb_1", "确定[&Y]", {1321, 2012, 352, 88}, 0);
    cb_1->setVisible(false);
    cb_1->setDefaultButton(true);

    for (const SearchChoice& choice : kChoices) {
        const char* column = choice.column;
        // The handler copies the pointer, since `choice` and `column` are gone once the loop has
        // moved on. Calling initdw again points the same box at another column.
        on(QString::fromLatin1(choice.name), QStringLiteral("clicked"),
           [this, column] { sle_1->initdw(dw_1, QString::fromLatin1(column)); });
    }
    on(QStringLiteral("cb_1"), QStringLiteral("clicked"), [this] { transfer(); });
    on(QStringLiteral("dw_1"), QStringLiteral("doubleclicked"), [this] { transfer(); });
    on(QStringLiteral("cb_2"), QStringLiteral("clicked"),
       [this] { rt::closeWithReturn(this, std::any(st_spdm::cancelled())); });
    // Does not fetch the list again; a product added there shows up after 刷新.
    on(QStringLiteral("cb_3"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_spxx")); });
    on(QStringLiteral("cb_4"), QStringLiteral("clicked"), [this] { dw_1->store()->retrieve(); });
}

// The list needs its transaction before it can retrieve. The search box starts on xh to agree with
// rb_1, which the constructor checked; changing one means changing the other.
long AssemblyProductPicker::open()
{
    dw_1->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    common::centreOnScreen(*this);
    sle_1->initdw(dw_1, QStringLiteral("xh"));
    sle_1->setFocus();
    return 0;
}

void AssemblyProductPicker::transfer()
{
    const rt::list::ListStore& rows = *dw_1->store();
    const int row = dw_1->getRow();
    // Rows run from 1 to rowCount(), so with five rows 1 to 5 pass. An empty list has no valid
    // row, and Enter then does nothing.
    if (row < 1 || row > rows.rowCount())
        return;
    // Only the window that opened the picker gets the product: another open split or assembly
    // would take lines its operator never picked, unseen, and store them with its document. A
    // deleted product is skipped.
    transferProduct(owner(), QString::fromLatin1(m_lines), rows.item(row, u"spdm").toString());
}

} // namespace pickers

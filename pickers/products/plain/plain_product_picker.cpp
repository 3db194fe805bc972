/*
 * Builds a response window from a look record and runs it: the constructor creates the controls
 * and wires their events, then open() connects the lists to the database and fills them. The
 * current row of dw_1 is the state the handlers share. It decides which product's stock is
 * retrieved into dw_2, and which code a confirm hands to the opener's transfer. The click handlers
 * are reached through virtual calls, so a derived picker changes the outcome without wiring events
 * again.
 */
#include "plain_product_picker.h"

#include "pickers/products/opening/product_picker_opening.h"
#include "pickers/products/stock/stock_panel.h"
#include "pickers/products/transfer/product_transfer.h"

#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "common/records/st_spdm.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/radio_button.h"
#include "widgets/static_text.h"

namespace pickers {

namespace {

QFont arial(bool bold, int points = 9)
{
    return rt::widgets::systemFont({QStringLiteral("Arial"), points, bold ? 700 : 400});
}

} // namespace

// Looks are made by copying this one and overwriting fields, so a change here reaches every look
// that does not replace the field. The vertical bands must not collide: dw_1 ends at 388 + 1336 =
// 1724, above the frame at 1776, and dw_2 ends at 1836 + 696 = 2532, inside the frame's end at
// 2548. The rect of cb_1 overlaps dw_2, which goes unseen while cb_1 stays hidden; a look that
// shows it also moves it.
PlainProductPickerLook PlainProductPickerLook::standard()
{
    PlainProductPickerLook look;
    look.labels[0] = {"检索按型号:", {27, 48, 421, 64}};
    look.labels[1] = {"按商品名称:", {27, 164, 421, 64}};
    look.labels[2] = {"按商品代码:", {27, 288, 421, 64}};
    look.labels[3] = {"商品助记码:", {1248, 60, 421, 64}};
    look.labels[4] = {"按厂家助记码:", {1248, 188, 421, 64}};
    look.boxes[0] = {471, 40, 745, 84};
    look.boxes[1] = {471, 156, 745, 84};
    look.boxes[2] = {471, 272, 745, 84};
    look.boxes[3] = {1714, 44, 745, 84};
    look.boxes[4] = {1714, 168, 745, 84};
    look.hint = {"双击记录可选择商品", {1280, 288, 905, 60}};
    look.cb_3 = {"增加新商品", {2610, 48, 352, 88}, false};
    look.cb_4 = {"刷新", {2610, 148, 352, 88}, false};
    look.cb_2 = {"退出[&Q]", {2610, 248, 352, 88}};
    look.cb_1 = {"确定[&Y]", {681, 1876, 361, 108}};
    look.gb_1 = {"对应商品库存", {23, 1776, 2962, 772}};
    look.dw_1 = {27, 388, 2930, 1336};
    look.dw_2 = {46, 1836, 2917, 696};
    return look;
}

// Keeps its own copy of the look, because open() and cb_1_clicked() still read it after
// construction. No data is read here; the lists get their transaction in open().
PlainProductPicker::PlainProductPicker(const PlainProductPickerLook& look)
    : Window(rt::WindowKind::Response)
    , m_look(look)
{
    setTitle(QStringLiteral("商品选择"));
    setSize(look.width, look.height);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    const auto text = [&](const char* name, const PlainProductPickerLook::Caption& given) {
        auto* shown = build.add(
            new rt::widgets::StaticText(QString::fromLatin1(name), QString::fromUtf8(given.text), given.rect), 0);
        shown->setFont(arial(given.bold));
        return shown;
    };
    const auto label = [&](const char* name, const PlainProductPickerLook::Caption& given) {
        auto* shown = text(name, given);
        shown->setTextAlignment(rt::widgets::StaticText::Alignment::Right);
        return shown;
    };
    const auto button = [&](const char* name, const PlainProductPickerLook::Caption& given, int tabOrder) {
        auto* pressed = build.add(
            new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(given.text), given.rect),
            tabOrder);
        pressed->setFont(arial(given.bold));
        return pressed;
    };
    const auto radio = [&](const char* name, const char* caption, int x, int y) {
        auto* choice = build.add(
            new rt::widgets::RadioButton(QString::fromLatin1(name), QString::fromUtf8(caption), {x, y, 485, 80}), 0);
        choice->setVisible(false);
        return choice;
    };

    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString::fromUtf8(look.gb_1.text), look.gb_1.rect), 0);
    gb_1->setFont(arial(look.gb_1.bold));
    dw_2 = build.add(new rt::list::ListControl(QStringLiteral("dw_2"), look.dw_2), look.dw_2TabOrder);
    dw_2->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_sel_spxx_spkc"));
    dw_2->setReadOnly(true);
    for (int box = 0; box < 5; ++box)
        labels[box] = label(look.labelNames[box], look.labels[box]);
    const auto box = [&](const char* name, int index, int tabOrder) {
        return build.add(new common::sle_filter(QString::fromLatin1(name), look.boxes[index]), tabOrder);
    };
    sle_1 = box("sle_1", 0, 10);
    sle_2 = box("sle_2", 1, 10);
    sle_3 = box("sle_3", 2, 20);
    sle_4 = box("sle_4", 3, 20);
    sle_5 = box("sle_5", 4, 20);
    rb_1 = radio("rb_1", "按型号", 1518, 388);
    rb_2 = radio("rb_2", "按商品名称", 1518, 464);
    rb_3 = radio("rb_3", "按商品代码", 1522, 544);
    rb_4 = radio("rb_4", look.rb_4Caption, 1961, 396);
    rb_5 = radio("rb_5", look.rb_5Caption, 1961, 480);
    // Matches the column xh that open() first binds to sle_1.
    rb_1->setChecked(true);
    // A button left out keeps its null pointer, so code that touches cb_3 or cb_4 directly has to
    // check it first.
    if (look.cb_3.text[0] != '\0')
        cb_3 = button("cb_3", look.cb_3, 10);
    if (look.cb_4.text[0] != '\0')
        cb_4 = button("cb_4", look.cb_4, 10);
    hint = text(look.hintName, look.hint);
    // Replaces the 9-point font that text() has just set, since the hint has a size of its own.
    hint->setFont(arial(look.hint.bold, look.hintPoints));
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), look.dw_1), 20);
    dw_1->setDataObject(rt::list::programDefinitions(), QString::fromLatin1(look.list));
    cb_2 = button("cb_2", look.cb_2, 20);
    cb_1 = button("cb_1", look.cb_1, 0);
    cb_1->setVisible(look.cb_1Visible);
    cb_1->setDefaultButton(true);
    if (look.exitIsCancel)
        setCancelButton(QStringLiteral("cb_2"));

    // Runs after the boxes exist, as it asks each one for its object name. An edit in a box can
    // leave another product current, so the stock is retrieved again.
    for (common::sle_filter* filter : {sle_1, sle_2, sle_3, sle_4, sle_5})
        on(filter->objectName(), "modified", [this] { uo_sel_kc(); });
    // Only sle_1 changes its column; the other boxes keep theirs. After rb_2, for example, both
    // sle_1 and sle_2 search spmc.
    const auto rebind = [this](const char* column) { sle_1->initdw(dw_1, QString::fromLatin1(column)); };
    on("rb_1", "clicked", [rebind] { rebind("xh"); });
    on("rb_2", "clicked", [rebind] { rebind("spmc"); });
    on("rb_3", "clicked", [rebind] { rebind("spdm"); });
    on("rb_4", "clicked", [rebind] { rebind("spxx_zjm"); });
    on("rb_5", "clicked", [rebind] { rebind("yhda_unit"); });
    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_2", "clicked", [this] { cb_2_clicked(); });
    // Raises the click of cb_4 by name, so adding a product and refreshing share one reload.
    on("cb_3", "clicked", [this] {
        rt::open(QStringLiteral("w_spxxlr_sel"));
        triggerEvent(QStringLiteral("cb_4"), QStringLiteral("clicked"));
    });
    on("cb_4", "clicked", [this] {
        dw_1->store()->retrieve();
        uo_sel_kc();
    });
    on("dw_1", "doubleclicked", [this] { dw_1_doubleclicked(); });
    on("dw_1", "rowfocuschanged", [this] { showStockOf(*dw_2, *dw_1, dw_1->getRow()); });
    on("uo_sel_kc", [this] { uo_sel_kc(); });
}

// Both transactions are set before the first retrieve, and dw_2 needs its own by the closing
// uo_sel_kc(). Centring comes before the placement beside the opener, which replaces only x: the
// picker keeps its centred height, whereas the reverse order would lose the x just set.
long PlainProductPicker::open()
{
    dw_1->setTransaction(&rt::sqlca());
    dw_2->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    common::centreOnScreen(*this);
    if (m_look.besideOpener)
        placeBesideOpenersPrintButton(*this);
    bindProductSearchBoxes(dw_1, {sle_1, sle_2, sle_3, sle_4, sle_5});
    sle_1->setFocus();
    uo_sel_kc();
    return 0;
}

// Rows count from 1. With 10 rows, 1 to 10 give a code, while 0 and 11 give the empty string that
// the confirm handlers take as no choice.
QString PlainProductPicker::currentCode() const
{
    const rt::list::ListStore& rows = *dw_1->store();
    const int row = dw_1->getRow();
    if (rows.rowCount() < 1 || row < 1 || row > rows.rowCount())
        return {};
    return rows.item(row, u"spdm").toString();
}

// Without a current product nothing happens and the picker stays open. Otherwise the look alone
// decides whether it closes, not the outcome of the transfer.
void PlainProductPicker::cb_1_clicked()
{
    const QString code = currentCode();
    if (code.isEmpty())
        return;
    // Only the window that opened the picker receives the product, by its own rule: a picker
    // bound to the transfer window by its name would write into whichever transfer is open,
    // unseen by the operator who picked in another window, or into none when none is open.
    transferProduct(owner(), QString::fromLatin1(m_look.lines), code);
    if (m_look.closesAfterTransfer)
        rt::close(this);
}

void PlainProductPicker::cb_2_clicked()
{
    rt::closeWithReturn(this, std::any(st_spdm::cancelled()));
}

// Goes through the virtual confirm handler, so a double-click does what the button does, even
// while the button is hidden.
void PlainProductPicker::dw_1_doubleclicked()
{
    cb_1_clicked();
}

// Needed besides the row-focus event because a reload can put another product under the same row
// number.
void PlainProductPicker::uo_sel_kc()
{
    showStockOf(*dw_2, *dw_1, dw_1->getRow());
}

} // namespace pickers

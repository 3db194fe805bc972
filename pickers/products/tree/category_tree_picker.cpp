/*
 * Builds the product picker dialog from a look, loads its rows and turns a choice into either a
 * code handed back or lines written into the opener. The constructor creates the controls and
 * wires their events, and open() then connects to the database, retrieves the products and fills
 * the tree. After that the handlers meet in one shared place, the store behind dw_1: the tree, the
 * boxes and the check box change its filter, and the choosing handlers read its rows. The current
 * row of dw_1 also decides what the stock panel dw_2 shows. A choice ends in closeWithReturn when
 * the opener is one of the look's code readers, and in transfer() otherwise.
 */
#include "category_tree_picker.h"

#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "common/records/st_spdm.h"
#include "common/windows/centre_on_screen.h"
#include "pickers/products/opening/product_picker_opening.h"
#include "pickers/products/stock/stock_panel.h"
#include "pickers/products/transfer/product_transfer.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/expr/literal_quoting.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/message_box.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "widgets/check_box.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/picture_library.h"
#include "widgets/radio_button.h"
#include "widgets/split_bar.h"
#include "widgets/static_text.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <memory>
#include <utility>

namespace pickers {

namespace {

// Marks the root item. tv_1_selectionchanged compares against it to clear the list's filter
// instead of building a category condition.
const QString kRootData = QStringLiteral("100");
// wf_tree stores the category code under this role and itemData reads it back, so the visible
// caption can be any text.
constexpr int kDataRole = Qt::UserRole + 1;
// The system colour of an active title bar.
constexpr qint64 kActiveTitle = 134217728 + 2;

QFont arial(bool bold)
{
    return rt::widgets::systemFont({QStringLiteral("Arial"), 9, bold ? 700 : 400});
}

// An item's picture, and the one it shows while selected.
QIcon stockPicture(const char* name, const char* selectedName)
{
    const auto load = [](const char* picture) { return rt::pictures::load(QString::fromLatin1(picture), QSize(16, 16)); };
    QIcon icon(load(name));
    // Qt takes this pixmap when the item is drawn selected; the one given to the constructor
    // serves the other states.
    icon.addPixmap(load(selectedName), QIcon::Selected);
    return icon;
}

} // namespace

// The look is needed only while the constructor runs, and it may be a temporary. The four settings
// that handlers use later are therefore copied into members; a new setting read after construction
// needs a member too.
CategoryTreePicker::CategoryTreePicker(const CategoryTreePickerLook& look)
    : Window(rt::WindowKind::Response)
    , m_listTakesEnter(look.listTakesEnter)
    , m_opensWithNameFilter(look.opensWithNameFilter)
    , m_codeReaders(look.codeReaders)
    , m_alreadyOnLines(look.alreadyOnLines)
{
    setTitle(QStringLiteral("商品选择"));
    setSize(look.width, look.height);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), look.gb_1Caption, look.gb_1), 0);
    gb_1->setFont(arial(true));
    st_2 = build.add(new rt::widgets::StaticText(
                         QStringLiteral("st_2"),
                         QStringLiteral("可点击选择 再按【确定】键选择商品，也可以双击记录（或回车键）选择商品，【ESC】键退出"),
                         look.hint),
                     0);
    if (look.hintInTitleColour)
        st_2->setTextColor(kActiveTitle);
    if (look.hintPoints > 0)
        st_2->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), look.hintPoints, 400}));

    const auto label = [&](const char* name, const CategoryTreePickerLook::Label& given, bool bold) {
        auto* text = build.add(new rt::widgets::StaticText(QString::fromLatin1(name), given.caption, given.rect), 0);
        text->setFont(arial(bold));
        if (look.captionsRightAligned)
            text->setTextAlignment(rt::widgets::StaticText::Alignment::Right);
        return text;
    };
    const auto box = [&](const char* name, const rt::UnitRect& rect, int tabOrder) {
        auto* filter = build.add(new common::sle_filter(QString::fromLatin1(name), rect), tabOrder);
        filter->setFont(look.boxesInArial ? arial(false)
                                          : rt::widgets::systemFont({QStringLiteral("MS Sans Serif"), 8, 400}));
        return filter;
    };
    const auto button = [&](const char* name, const char* caption, const rt::UnitRect& rect, int tabOrder) {
        auto* pressed = build.add(
            new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption), rect), tabOrder);
        pressed->setFont(arial(false));
        return pressed;
    };
    // Label and box of a pair share one index in the look, but the names run apart because st_2 is
    // the hint: labels[1] becomes st_3 beside sle_2, and labels[4] becomes st_6 beside sle_5.
    st_1 = label("st_1", look.labels[0], look.firstLabelBold);
    sle_1 = box("sle_1", look.boxes[0], look.tabs.boxes[0]);
    st_3 = label("st_3", look.labels[1], false);
    sle_2 = box("sle_2", look.boxes[1], look.tabs.boxes[1]);
    st_4 = label("st_4", look.labels[2], false);
    sle_3 = box("sle_3", look.boxes[2], look.tabs.boxes[2]);
    st_5 = label("st_5", look.labels[3], false);
    sle_4 = box("sle_4", look.boxes[3], look.tabs.boxes[3]);
    st_6 = label("st_6", look.labels[4], false);
    sle_5 = box("sle_5", look.boxes[4], look.tabs.boxes[4]);
    // Without a caption for rb_5 all five pointers stay null, so later code must test one of them,
    // as the wiring below does with rb_1.
    if (!look.rb_5Caption.isEmpty()) {
        const auto radio = [&](const char* name, const QString& caption, const rt::UnitRect& rect) {
            auto* choice = build.add(new rt::widgets::RadioButton(QString::fromLatin1(name), caption, rect), 0);
            choice->setFont(arial(true));
            choice->setVisible(false);
            return choice;
        };
        rb_5 = radio("rb_5", look.rb_5Caption, look.radios[4]);
        rb_4 = radio("rb_4", QStringLiteral("助记码"), look.radios[3]);
        rb_3 = radio("rb_3", QStringLiteral("按商品代码"), look.radios[2]);
        rb_2 = radio("rb_2", QStringLiteral("按商品名称"), look.radios[1]);
        rb_1 = radio("rb_1", QStringLiteral("按型号"), look.radios[0]);
        rb_1->setChecked(true);
    }
    cb_3 = button("cb_3", look.canAddProducts ? "增加新商品" : "增加", look.cb_3, look.tabs.cb_3);
    cb_4 = button("cb_4", "刷新", look.cb_4, look.tabs.cb_4);
    cbx_1 = build.add(new rt::widgets::CheckBox(QStringLiteral("cbx_1"), QStringLiteral("只显示选择的商品"), look.cbx_1), look.tabs.cbx_1);
    cbx_1->setFont(arial(true));
    if (look.cbx_1InTitleColour)
        rt::widgets::applyTextColor(*cbx_1, kActiveTitle);
    cb_5 = button("cb_5", "确定", look.cb_5, look.tabs.cb_5);
    cb_2 = button("cb_2", "退出[&Q]", look.cb_2, look.tabs.cb_2);
    // Without a tree st_8, tv_1 and st_7 stay null together. Code that touches them has to check
    // first, as the split bar wiring and open() do.
    if (look.hasTree) {
        st_8 = build.add(new rt::widgets::StaticText(QStringLiteral("st_8"), QStringLiteral("商品类别"), look.st_8), 0);
        st_8->setFont(arial(false));
        if (look.treeCaptionRightAligned)
            st_8->setTextAlignment(rt::widgets::StaticText::Alignment::Right);
        tv_1 = build.add(QStringLiteral("tv_1"), look.tv_1, new QTreeWidget, look.treeTabOrder);
        tv_1->setHeaderHidden(true);
        tv_1->setFont(rt::widgets::systemFont({QStringLiteral("宋体"), 9, 400}));
        st_7 = build.add(new rt::widgets::SplitBar(QStringLiteral("st_7"), look.st_7), 0);
    }
    // The handlers and filters name this list's columns as strings (spdm, spmc, xz, spxx_spdl), so
    // a column renamed in the definition shows up only at run time.
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), look.dw_1), look.tabs.dw_1);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_cpxx_xz"));
    dw_2 = build.add(new rt::list::ListControl(QStringLiteral("dw_2"), look.dw_2), look.tabs.dw_2);
    dw_2->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_sel_spxx_spkc"));
    dw_2->setReadOnly(true);
    cb_1 = button("cb_1", "确定[&Y]", look.cb_1, 0);
    // Replaces the regular weight that the button helper has just set.
    cb_1->setFont(arial(true));
    cb_1->setVisible(false);
    cb_1->setDefaultButton(true);
    // The button is created and wired under every look and merely hidden here, so cb_3 is not null
    // even where products cannot be added.
    cb_3->setVisible(look.canAddProducts);
    setCancelButton(QStringLiteral("cb_2"));

    // Stands after the creation of dw_1 because the split bar is given both of its neighbours, the
    // tree on the left and the list on the right.
    if (st_7) {
        st_7->registerControl(tv_1, rt::widgets::SplitBar::Left);
        st_7->registerControl(dw_1, rt::widgets::SplitBar::Right);
        connect(tv_1, &QTreeWidget::currentItemChanged, this, [this] { tv_1_selectionchanged(); });
    }
    if (rb_1) {
        // Only sle_1 is rebound; its text and the list's filter stay until the next key in it.
        const std::pair<const char*, const char*> columns[] = {
            {"rb_1", "xh"}, {"rb_2", "spmc"}, {"rb_3", "spdm"}, {"rb_4", "spxx_zjm"}, {"rb_5", "yhda_unit"}};
        // Each handler captures a pointer to a string literal, which outlives the local columns
        // array.
        for (const auto& [radio, column] : columns)
            on(QString::fromLatin1(radio), "clicked",
               [this, column] { sle_1->initdw(dw_1, QString::fromLatin1(column)); });
    }

    // A search can leave another row current, so the stock panel is read again once a box reports
    // its change.
    for (common::sle_filter* filter : {sle_1, sle_2, sle_3, sle_4, sle_5})
        on(filter->objectName(), "modified", [this] { uo_sel_kc(); });
    if (m_listTakesEnter) {
        // Enter in a box chooses through the default button at its press, so the row the arrows
        // made current is the one taken; the search at its release then runs after the choice
        // and the focus follows to the list.
        for (common::sle_filter* filter : {sle_1, sle_2, sle_3, sle_4, sle_5})
            connect(filter, &common::TypeAheadBox::key_press, this, [this](int key, Qt::KeyboardModifiers) {
                // Qt reports the main Enter key and the one on the keypad as two different keys.
                if (key == Qt::Key_Return || key == Qt::Key_Enter)
                    dw_1->setFocus();
            });
        // Enter in the list chooses as a double-click does, and only once: the list keeps the key
        // from the default button.
        dw_1->replaceEvent(QStringLiteral("key_enter"));
        on("dw_1", "key_enter", [this] {
            cb_1_clicked();
            return 1L;
        });
    }
    on("cbx_1", "clicked", [this] { cbx_1_clicked(); });
    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    // Only the return value says cancelled. Lines that cb_1 has already written while the dialog
    // stayed open are not taken back.
    on("cb_2", "clicked", [this] { rt::closeWithReturn(this, std::any(st_spdm::cancelled())); });
    on("cb_3", "clicked", [this] { cb_3_clicked(); });
    // Sets no filter of its own. cb_3 runs this same handler to bring in a product that was just
    // added.
    on("cb_4", "clicked", [this] {
        dw_1->store()->retrieve();
        uo_sel_kc();
    });
    on("cb_5", "clicked", [this] { cb_5_clicked(); });
    on("dw_1", "doubleclicked", [this] { cb_1_clicked(); });
    // Covers moves of the current row; uo_sel_kc makes the same call for the cases where the rows
    // themselves were reloaded or filtered.
    on("dw_1", "rowfocuschanged", [this] { showStockOf(*dw_2, *dw_1, dw_1->getRow()); });
}

// A null item gives an empty string.
QString CategoryTreePicker::itemData(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kDataRole).toString() : QString();
}

// The order matters: both lists get their transaction before anything is read through them, the
// opening filter works on rows already retrieved, and the stock is read last, when the current row
// is settled. dw_2 is not retrieved here itself; uo_sel_kc hands it to showStockOf.
long CategoryTreePicker::open()
{
    dw_1->setTransaction(&rt::sqlca());
    dw_2->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    common::centreOnScreen(*this);
    if (m_opensWithNameFilter)
        filterByOpeningName();
    placeBesideOpenersPrintButton(*this);
    bindProductSearchBoxes(dw_1, {sle_1, sle_2, sle_3, sle_4, sle_5});
    if (tv_1)
        wf_tree();
    if (m_listTakesEnter)
        dw_1->setFocus();
    else
        sle_1->setFocus();
    uo_sel_kc();
    return 0;
}

void CategoryTreePicker::filterByOpeningName()
{
    // The document windows empty the parameter before they open a product picker, so a text left
    // by an earlier window does not filter here. A text handed on purpose goes in as a literal,
    // only its % and _ kept as wildcards.
    const QString fragment = rt::message().stringParm.trimmed();
    // Leaves before setFilter, so without a text the list keeps all the rows it retrieved.
    if (fragment.isEmpty())
        return;
    rt::list::ListStore& rows = *dw_1->store();
    // The text abc becomes the quoted pattern %abc%, which matches the name wherever abc stands in
    // it.
    rows.setFilter(QStringLiteral("spmc like ")
                   + rt::expr::quoteLiteral(u'%' + rt::expr::likePatternKeepingWildcards(fragment) + u'%'));
    rows.filter();
}

void CategoryTreePicker::wf_tree()
{
    // Clearing the tree and resetting its current item can emit currentItemChanged. Unblocked,
    // that would run tv_1_selectionchanged and could replace the filter filterByOpeningName has
    // just set.
    const QSignalBlocker quiet(tv_1);
    tv_1->clear();
    auto* root = new QTreeWidgetItem(tv_1, QStringList{QStringLiteral("商品类别")});
    root->setData(0, kDataRole, kRootData);
    root->setIcon(0, stockPicture("AlignBottom!", "Custom039!"));
    // Keeps the expand mark on the root even when no category was loaded below it.
    root->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);

    QString error;
    // A null store leaves a tree with only the root, which still serves to show the whole list.
    std::unique_ptr<rt::list::ListStore> categories =
        rt::list::ListStore::create(rt::list::programDefinitions(), QStringLiteral("d_spdl"), &error);
    if (categories) {
        categories->setTransaction(&rt::sqlca());
        categories->retrieve();
        const QIcon category = stockPicture("BorderBox!", "Custom039!");
        // Store rows count from 1, so the last one is rowCount() itself. The tree owns the items
        // created here and deletes them on clear().
        for (int row = 1; row <= categories->rowCount(); ++row) {
            auto* item = new QTreeWidgetItem(root, QStringList{categories->item(row, u"lbmc").toString()});
            item->setData(0, kDataRole, categories->item(row, u"lbdm").toString());
            item->setIcon(0, category);
        }
    }
    tv_1->expandAll();
    // With no current item, the first click on any item counts as a change, the root included.
    // Were the root left current, clicking it would emit nothing.
    tv_1->setCurrentItem(nullptr);
    tv_1->clearSelection();
}

void CategoryTreePicker::tv_1_selectionchanged()
{
    const QTreeWidgetItem* chosen = tv_1->currentItem();
    // No current item means no category was chosen, so filter and sort stay as they are.
    if (!chosen)
        return;
    const QString data = itemData(chosen);
    rt::list::ListStore& rows = *dw_1->store();
    // An item with the code 12 gives a comparison of spxx_spdl with the quoted literal 12; the
    // root drops the condition and shows every row.
    rows.setFilter(data == kRootData ? QString() : QStringLiteral("spxx_spdl =") + rt::expr::quoteLiteral(data));
    rows.filter();
    // Choosing a category also puts the list back in ascending order of product code, whatever
    // sort was set before.
    rows.setSort(QStringLiteral("spdm A"));
    rows.sort();
    // The stock panel is left as it stands: a category chosen reads no stock.
}

void CategoryTreePicker::cbx_1_clicked()
{
    rt::list::ListStore& rows = *dw_1->store();
    // Unticking empties the filter; a category or search condition that stood before the tick does
    // not come back.
    rows.setFilter(cbx_1->isChecked() ? QStringLiteral("xz=1") : QString());
    rows.filter();
    uo_sel_kc();
}

void CategoryTreePicker::uo_sel_kc()
{
    showStockOf(*dw_2, *dw_1, dw_1->getRow());
}

// Reached from the hidden default button, from a double-click and, where the list takes Enter,
// from its key event. It takes the current row whether or not that row is ticked.
void CategoryTreePicker::cb_1_clicked()
{
    const rt::list::ListStore& rows = *dw_1->store();
    const int row = dw_1->getRow();
    // With five rows shown, rows 1 to 5 pass; 0 or 6 leaves the dialog open with nothing chosen.
    if (rows.rowCount() < 1 || row < 1 || row > rows.rowCount())
        return;
    const QString code = rows.item(row, u"spdm").toString();
    if (openerReadsCode()) {
        rt::closeWithReturn(this, code);
        return;
    }
    // No close follows, so the user can go on to the next product.
    transfer({code});
}

void CategoryTreePicker::cb_3_clicked()
{
    rt::open(QStringLiteral("w_spxxlr_sel"));
    // Runs once the open call has returned, and goes through cb_4's event so that list and stock
    // are reloaded in the one usual way.
    triggerEvent(QStringLiteral("cb_4"), QStringLiteral("clicked"));
}

void CategoryTreePicker::cb_5_clicked()
{
    // Only the rows the list shows: a tick hidden by the tree or a box is not taken.
    const rt::list::ListStore& rows = *dw_1->store();
    // The codes are collected in full, in list order, before anything is written to the opener.
    QStringList ticked;
    for (int row = 1; row <= rows.rowCount(); ++row)
        if (rows.item(row, u"xz").toString() == u"1")
            ticked << rows.item(row, u"spdm").toString();
    if (openerReadsCode()) {
        rt::closeWithReturn(this, ticked.isEmpty() ? QStringLiteral("-1") : ticked.first());
        return;
    }
    // With nothing ticked the list is empty, nothing is written and the dialog still closes. A
    // notice about refused products comes from inside transfer(), before the close.
    transfer(ticked);
    rt::close(this);
}

bool CategoryTreePicker::openerReadsCode() const
{
    const rt::Window* opener = owner();
    // Compares whole class names, ignoring case: W_BJD_V matches w_bjd_v, but a longer name that
    // merely contains it does not. Without an opener the answer is false.
    return opener && m_codeReaders.contains(opener->className(), Qt::CaseInsensitive);
}

void CategoryTreePicker::transfer(const QStringList& codes)
{
    // Only the opener's own lines, by the rule it gives for them; a product that can no
    // longer be read is passed over and the next one still goes in.
    QStringList refused;
    // Of the outcomes only AlreadyOnLines is noted. If the second of three codes is already on a
    // line, the first and third are still tried and the notice names just the second.
    for (const QString& code : codes)
        if (transferProduct(owner(), u"dw_2", code) == TransferOutcome::AlreadyOnLines)
            refused << code;
    // One notice covers the whole batch, its codes joined by commas. A look that gives no text
    // leaves the refusal silent.
    if (!refused.isEmpty() && !m_alreadyOnLines.isEmpty())
        rt::messageBox(QStringLiteral("提示"), m_alreadyOnLines.arg(refused.join(u',')));
}

} // namespace pickers

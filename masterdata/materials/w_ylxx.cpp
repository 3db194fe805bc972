/*
 * Keeps a read-only list of materials beside a category tree and sends additions and changes
 * through the w_ylxxlr dialog. The rows are retrieved once in open(); choosing a category then
 * filters them in the store without another query. The chosen code is kept in m_ls_data, which
 * both drives the filter and goes to the dialog as the category of a new material. Deletion is
 * done here: the row leaves the store, the store is written, and a refused row is put back.
 */
#include "w_ylxx.h"

#include "material_category_tree.h"
#include "refused_deletion.h"

#include "masterdata/keyed/code_in_use.h"

#include "common/globals/app_globals.h"
#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"
#include "common/maintenance/grid_rows.h"
#include "common/maintenance/modify_right.h"
#include "common/records/entry_dialog_protocol.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/expr/literal_quoting.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"
#include "widgets/tree_item_looks.h"

#include <QTreeWidget>

namespace masterdata {

namespace {

const QString kDialog = QStringLiteral("w_ylxxlr");

} // namespace

w_ylxx::w_ylxx()
    : Window(rt::WindowKind::Popup)
{
    setTitle(QStringLiteral("原料信息"));
    setSize(3045, 1776);
    setMaximizeBox(false);
    setResizable(false);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
    const QFont bold = rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700});

    rt::ControlBuilder build(*this);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("原 料 种 类"), {18, 40, 645, 80}),
                     0);
    st_1->setFont(bold);
    tv_1 = build.add(QStringLiteral("tv_1"), {18, 140, 645, 1380}, new QTreeWidget, 10);
    tv_1->setHeaderHidden(true);
    tv_1->setRootIsDecorated(true);
    rt::widgets::showItemUnderPointerAndKeptSelection(*tv_1);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {690, 40, 2320, 1480}), 20);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_ylxx"));
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("检索（按名称）"), {27, 1544, 475, 60}),
                     0);
    st_2->setFont(bold);
    sle_1 = build.add(new common::sle_filter(QStringLiteral("sle_1"), {27, 1616, 640, 84}), 70);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {1160, 1540, 1850, 176}), 0);
    const auto button = [&](const char* name, const char* caption, int x, int tabOrder) {
        auto* cb = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption),
                                                            {x, 1588, 315, 100}),
                             tabOrder);
        cb->setFont(bold);
        return cb;
    };
    cb_1 = button("cb_1", "增加[&A]", 1260, 30);
    cb_2 = button("cb_2", "修改[&M]", 1700, 40);
    cb_3 = button("cb_3", "删除[&D]", 2140, 50);
    cb_4 = button("cb_4", "退出[&E]", 2580, 60);

    on("cb_1", "clicked", [this] { add(); });
    on("cb_2", "clicked", [this] { modify(); });
    on("cb_3", "clicked", [this] { remove(); });
    on("cb_4", "clicked", [this] { rt::close(this); });
    // A double click on the list takes the same path as 修改, including its check of the modify
    // right.
    on("dw_1", "doubleclicked", [this] { modify(); });
    // remove() shows no message when its write fails; it relies on this handler to have told the
    // user.
    on("dw_1", "dberror", [this] { return reportCodeInUse(dw_1->eventArgs()); });
    // The selection may also become null, which chooseCategory() treats like the root.
    connect(tv_1, &QTreeWidget::currentItemChanged, this, [this] { chooseCategory(); });
}

// Defined here, where list_store.h is included, because the header only forward-declares ListStore
// and unique_ptr needs the complete type to destroy ids_source.
w_ylxx::~w_ylxx() = default;

long w_ylxx::open()
{
    common::centreOnScreen(*this);
    sle_1->initdw(dw_1, QStringLiteral("ylmc"));
    // The transaction has to be attached before the retrieval on the next line can reach the
    // database.
    dw_1->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    dw_1->setRowFocusIndicator(rt::list::ListControl::FocusIndicator::Hand);
    // Cells cannot be typed into, so a stored material is edited through modify() and its right
    // check.
    dw_1->setReadOnly(true);

    QString error;
    ids_source = rt::list::ListStore::create(rt::list::programDefinitions(), QStringLiteral("d_ylfl"), &error);
    std::vector<std::pair<QString, QString>> categories;
    // If the store could not be created, the list of categories stays empty and the tree is filled
    // from that; the materials are already loaded.
    if (ids_source) {
        ids_source->setTransaction(&rt::sqlca());
        ids_source->retrieve();
        // Store rows are numbered from 1, so the loop includes rowCount() itself.
        for (int row = 1; row <= ids_source->rowCount(); ++row)
            categories.emplace_back(ids_source->item(row, u"fldm").toString(), ids_source->item(row, u"flmc").toString());
    }
    // The blocker lasts until open() returns and keeps currentItemChanged from running
    // chooseCategory() while the tree is filled and its current item is cleared.
    const QSignalBlocker quiet(tv_1);   // nothing is selected: every material shows
    fillMaterialCategoryTree(*tv_1, categories);
    tv_1->setCurrentItem(nullptr);
    return 0;
}

void w_ylxx::chooseCategory()
{
    const QTreeWidgetItem* item = tv_1->currentItem();
    // The root is recognised by its text, so the label must stay the same kMaterialTreeRoot that
    // the tree is filled with. Other items carry their category code in the user data of column 0.
    const bool root = !item || item->text(0) == kMaterialTreeRoot;
    m_ls_data = root ? QString() : item->data(0, Qt::UserRole).toString();
    rt::list::ListStore& store = *dw_1->store();
    // Category 03 yields the condition fldm = followed by 03 as a quoted literal, so the code is
    // compared as text. The root yields an empty condition, which shows every row again.
    // setFilter() only stores the condition; filter() applies it.
    store.setFilter(root ? QString() : QStringLiteral("fldm = ") + rt::expr::quoteLiteral(m_ls_data));
    store.filter();
}

void w_ylxx::add()
{
    st_appstyle request;
    // lx 1 asks the dialog for a new record, and dh carries the chosen category, which the dialog
    // puts into fldm. With no category chosen, dh is empty.
    request.lx = 1;
    request.dh = m_ls_data;
    const st_return back = common::openEntryDialog(kDialog, request);
    common::showEntryDialogOutcome(*dw_1, *common::entryDialogPairOf(className()), request, back);
}

// The dialog pair is found by className() and supplies the key column that modifyRequest() reads
// from the list, so this class needs an entry among the pairs.
void w_ylxx::modify()
{
    const common::EntryDialogPair& pair = *common::entryDialogPairOf(className());
    // An empty request means there is nothing to modify; it is tested first, so the right is then
    // not asked for.
    const std::optional<st_appstyle> request = common::modifyRequest(*dw_1, pair.key);
    // A stored material is changed or deleted only under the modify right, never unchecked.
    if (!request || !common::mayChangeStoredRows(common::StoredRowChange::Modify))
        return;
    const st_return back = common::openEntryDialog(kDialog, *request);
    common::showEntryDialogOutcome(*dw_1, pair, *request, back);
}

void w_ylxx::remove()
{
    rt::list::ListStore& store = *dw_1->store();
    const int row = dw_1->getRow();
    // Rows count from 1: with five rows, 1 to 5 are valid, while 0 or 6 means no row is current.
    const bool onARow = row >= 1 && row <= store.rowCount();
    if (onARow && !common::mayChangeStoredRows(common::StoredRowChange::Delete))
        return;
    // Only 1, the Yes button, goes on; any other answer leaves before the store is touched.
    if (rt::messageBox(QStringLiteral("信息录入"), QStringLiteral("请确认是否删除当前记录?"), rt::MessageIcon::Question,
                       rt::MessageButtons::YesNo)
        != 1)
        return;
    // This removes the row from the store alone; the database changes when writeAndCommit() sends
    // the deletion.
    if (onARow)
        store.deleteRow(row);
    // The list's own database-error handling has told a refusal.
    if (common::writeAndCommit(store, rt::sqlca())) {
        common::f_log(rt::sqlca(), common::globals().uname, QStringLiteral("原料信息维护成功"));
        return;
    }
    // The refused row comes back, so that no later write sends its deletion again.
    if (onARow)
        showRefusedDeletionAgain(*dw_1, row);
}

} // namespace masterdata

#include "category_pages.h"

#include "category_codes.h"

#include "common/lists/uo_dwsort.h"
#include "common/maintenance/grid_rows.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "ui/message_box.h"
#include "ui/window.h"

namespace masterdata {

namespace {

const CodeListMember kMajorCategories{"spdl", "tabpage_3", "商品大类", "dw_3", "d_spdl",
                                      {"cb_9", "cb_10", "cb_11", "cb_12"}, "p_1", "Xsbj.bmp", "gb_4", "lbdm", 2};
const CodeListMember kMinorCategories{"spxl", "tabpage_4", "商品小类", "dw_4", "d_spxl",
                                      {"cb_13", "cb_14", "cb_15", "cb_16"}, "p_2", "Xsbj.bmp", "gb_5"};

bool confirmDeletion()
{
    return rt::messageBox(QStringLiteral("基础信息录入"), QStringLiteral("请确认删除当前记录?"), rt::MessageIcon::Question,
                          rt::MessageButtons::YesNo)
        == 1;
}

// A stored row is looked up by the codes it was read with, which the products name.
QString storedText(const rt::list::ListStore& store, int row, QStringView column)
{
    return store.item(row, column, rt::list::Buffer::Primary, common::isStoredRow(store, row)).toString();
}

} // namespace

MajorCategoryPage::MajorCategoryPage(rt::Window& window, QWidget* page, bool savesOnDelete)
    : CodeListPage(window, page, kMajorCategories), m_savesOnDelete(savesOnDelete)
{
}

void MajorCategoryPage::remove()
{
    rt::list::ListStore& store = *list()->store();
    const int row = list()->getRow();
    const bool onRow = row >= 1 && row <= store.rowCount();
    if (onRow && !common::mayChangeRow(store, row, true))
        return;
    if (!confirmDeletion())
        return;
    if (onRow) {
        // A category that products or minor categories name is kept: deleted, its products'
        // lines would drop out of every query that reads the category (v_cx_ywdj), and its
        // minor categories would belong to none.
        if (common::isStoredRow(store, row) && majorCategoryUse(rt::sqlca(), storedText(store, row, u"lbdm")) != CategoryUse::Unused) {
            tellCategoryInUse();
            return;
        }
        store.deleteRow(row);
    }
    if (m_savesOnDelete)
        save(true);
}

MinorCategoryPage::MinorCategoryPage(rt::Window& window, QWidget* page)
    : CodeListPage(window, page, kMinorCategories, false)
{
    window.on(QStringLiteral("dw_4"), QStringLiteral("itemchanged"), [this] { return itemchanged(); });
}

long MinorCategoryPage::itemchanged()
{
    const rt::list::ListEventArgs& args = list()->eventArgs();
    if (args.objectName != u"spdl")
        return 0;
    const common::CodeProposal proposal = nextMinorCategoryCode(rt::sqlca(), args.data);
    // Text columns take any text.
    (void)list()->store()->setItem(args.row, u"lbdm", proposal.code);
    if (proposal.exhausted)
        rt::messageBox(QStringLiteral("请注意:"), QStringLiteral("该大类的小类代码已超过999,请自行输入代码!"),
                       rt::MessageIcon::Exclamation);
    return 0;
}

void MinorCategoryPage::add()
{
    if (list()->acceptText() != 1)
        return;
    if (hasChanges() && !save(false))
        return;
    const int row = list()->store()->insertRow(0);
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)list()->scrollToRow(row);
    list()->setFocus();
}

void MinorCategoryPage::remove()
{
    rt::list::ListStore& store = *list()->store();
    const int row = list()->getRow();
    if (row < 1 || row > store.rowCount())
        return;
    if (!common::mayChangeRow(store, row, true) || !confirmDeletion())
        return;
    if (common::isStoredRow(store, row)
        && minorCategoryUse(rt::sqlca(), storedText(store, row, u"spdl"), storedText(store, row, u"lbdm"))
               != CategoryUse::Unused) {
        tellCategoryInUse();
        return;
    }
    store.deleteRow(row);
    save(true);
}

bool MinorCategoryPage::save(bool reportSuccess)
{
    list()->acceptTextOrRevert();
    if (!CodeListPage::save(reportSuccess))
        return false;   // not read again: the rows the database refused stay as typed, to be corrected
    list()->store()->retrieve();   // the stored rows in their order
    return true;
}

} // namespace masterdata

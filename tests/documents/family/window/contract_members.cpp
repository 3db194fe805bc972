// The table of the family's members the contract runs over. A new member adds its row.
#include "contract_member.h"

#include "contract_fixture.h"

#include "documents/exchange/window/register_exchange_windows.h"
#include "documents/material_issue/view/register_material_issue_view_windows.h"
#include "documents/material_issue/window/register_material_issue_windows.h"
#include "documents/price_adjustment/window/register_price_adjustment_windows.h"
#include "documents/purchase/view/purchase_view.h"
#include "documents/purchase/window/register_purchase_windows.h"
#include "documents/purchase_return/window/register_purchase_return_windows.h"
#include "documents/quotation/window/register_quotation_windows.h"
#include "documents/repair/window/register_repair_windows.h"
#include "documents/sales/window/register_sales_windows.h"
#include "documents/sales_return/window/register_sales_return_windows.h"
#include "documents/stock_count/window/register_stock_count_windows.h"
#include "documents/stock_in/view/register_stock_in_view_windows.h"
#include "documents/stock_in/window/register_stock_in_windows.h"
#include "documents/transfer/view/transfer_view.h"
#include "documents/transfer/window/register_transfer_windows.h"

#include "pickers/partners/register_partner_picker_windows.h"
#include "pickers/products/tree/category_tree_pickers.h"

#include "list/store/list_store.h"

#include <cstring>
#include <stdexcept>

namespace test::contract {

namespace {

namespace doc = documents;
using documents::NumberInLogs;
using documents::Outstanding;
using documents::SavedLines;

// The header arrays have static storage because a row's header is a span, which points at the
// cells without owning them. Copies of a row, such as those membersWithCashPart() returns, still
// point here, so an array must not become a local or a temporary.
const TypedCell kPartner[] = {{u"orderno", "K1"}};
// Shared by w_xsd_th and w_xshj: a cell added here is typed for both. A member whose save comes to
// need another cell gets an array of its own.
const TypedCell kPartnerAndWarehouse[] = {{u"orderno", "K1"}, {u"ckdm", "01"}};
const TypedCell kWarehouse[] = {{u"ckdm", "01"}};
const TypedCell kDepartment[] = {{u"wb1", "生产部"}};
const TypedCell kDepartmentAndWarehouse[] = {{u"wb1", "生产部"}, {u"ckdm", "01"}};
// ckdm and ph hold two different warehouse codes, 02 and 01, as a transfer runs between two
// warehouses.
const TypedCell kTransferWarehouses[] = {{u"orderno", "K1"}, {u"ckdm", "02"}, {u"ph", "01"}};

// The same orderno column that takes the code K1 in the other arrays gets a name here, so the
// quotation's contract runs through the look-up by name.
const TypedCell kCustomerByName[] = {{u"orderno", "华强电讯"}};

// The quotation with the pickers its typing opens.
void registerQuotation(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // A row holds one plain function pointer for its registration, so what the quotation needs
    // beyond its own windows is gathered in this wrapper. The pickers take no clock.
    doc::quotation::registerQuotationWindows(classes, clock);
    pickers::registerCategoryTreePickers(classes);
    pickers::registerPartnerPickerWindows(classes);
}

// A pair of the exchange, into the blank last pair or a pair 增行 adds: `product` handed back
// and Q2 handed out.
void typeExchangePair(documents::DocumentWindow& w, const char* product)
{
    // Rows are numbered from 1, so the row count is also the number of the last row, and 0 means
    // there is none.
    const rt::list::ListStore& olds = *w.dw_2->store();
    const int last = olds.rowCount();
    // The tests run left to right: a null product asks for a new pair whatever the last one holds,
    // and the check for 0 keeps item() from being asked for a row that does not exist. With no
    // rows, or with P1 in row 1, the button is pressed; with row 1 blank or holding only spaces,
    // that row is used as it is.
    if (!product || last == 0 || !olds.item(last, u"spdm").toString().trimmed().isEmpty())
        ContractFixture::press(w, "cb_5");
    // The focus goes to the header before the row is chosen, so whatever the press and the change
    // of focus do to the lines is done by the time they are counted. A null product gets this step
    // too.
    w.dw_1->setFocus();
    // Counted afresh, since `last` dates from before the press: with P1 in row 1, last is 1 while
    // the added pair is row 2.
    const int row = w.dw_2->store()->rowCount();
    // A null product ends here, leaving the pair blank on both sides, which is how a test gets a
    // blank line to save.
    if (!product)
        return;
    // The product is read as Latin-1, so it has to be a plain code such as P1; Chinese text given
    // as UTF-8 would arrive garbled.
    ContractFixture::typeInto(*w.dw_2, row, u"spdm", QString::fromLatin1(product));
    // Both sides of a pair share one row number, so dw_5 takes the row counted in dw_2. The
    // handset handed out is Q2 whatever the product, so a pair typed for Q2 has it on both sides.
    ContractFixture::typeInto(*w.dw_5, row, u"spdm", QStringLiteral("Q2"));
}

// The default of `steps` in reverse, for windows whose buttons run the other way. The positions
// keep their meaning: steps[0] is still the oldest, here cb_13 instead of cb_10, and steps[1] the
// next older, here cb_12 instead of cb_11. Tests therefore go by position, not by button name.
constexpr std::array<const char*, 4> kStepsDown = {"cb_13", "cb_12", "cb_11", "cb_10"};

// Designated initialisers must follow the order in which ContractMember declares its fields, or
// the row does not compile. A field left out takes its default, but className, registerWindows,
// quantityMissing, blankLine, savedLog and deletedLog have none and would be null, so each row
// names them. Keep className unique, as member() stops at the first match.
const ContractMember kMembers[] = {
    {.className = "w_xsd",
     .registerWindows = doc::sales::registerSalesWindows,
     .cashColumn = u"skje",
     .firstLineAtOpen = true,
     .quantityMissing = "销货数量不能为空",
     .blankLine = "商品明细中有空行，请检查！",
     .savedLog = "销售单数据维护成功!",
     .deletedLog = "销售单数据删除成功",
     .partnerSummary = "销售: 到["},
    {.className = "w_ysd",
     .registerWindows = doc::purchase::registerPurchaseWindows,
     .header = kPartner,
     .savedLines = SavedLines::ChecksEvery,
     .cashColumn = u"fkje",
     .quantityMissing = "进货数量不能为零",
     .blankLine = "商品明细中有空行，请检查！",
     .savedLog = "进货单数据维护成功!",
     .deletedLog = "进货单数据删除成功",
     .steps = kStepsDown,
     .partnerSummary = "进货: 从["},
    {.className = "w_jhtj",
     .registerWindows = doc::price_adjustment::registerPriceAdjustmentWindows,
     .header = kPartner,
     .savedLines = SavedLines::ChecksEvery,
     .movesStock = false,
     .quantityMissing = "进货数量不能为零 或者有空行，请检查！",
     .blankLine = "进货数量不能为零 或者有空行，请检查！",
     .savedLog = "进货调价数据维护成功!",
     .deletedLog = "进货单数据删除成功",
     .numberInLogs = NumberInLogs::Neither,
     .steps = kStepsDown,
     .newestSaysSo = true,
     .rightsRefusedWithStopSign = true,
     .partnerSummary = "进货调价: ["},
    {.className = "w_wxd",
     .registerWindows = doc::repair::registerRepairWindows,
     .savedLines = SavedLines::ChecksEvery,
     .movesStock = false,
     .quantityMissing = "数量不能为空",
     .blankLine = "商品明细中有空行，请检查！",
     .savedLog = "维修单数据维护成功!",
     .deletedLog = "销售单数据删除成功",
     .numberInLogs = NumberInLogs::SaveOnly,
     .outstanding = Outstanding::NotKept,
     .takesTypedNumber = true},
    {.className = "w_xsd_th",
     .registerWindows = doc::sales_return::registerSalesReturnWindows,
     .header = kPartnerAndWarehouse,
     .savedLines = SavedLines::ChecksEvery,
     .quantityMissing = "退货数量不能为空",
     .blankLine = "商品明细中有空行，请检查！",
     .savedLog = "销售退货单数据维护成功!",
     .deletedLog = "销售退货单数据删除成功",
     .numberInLogs = NumberInLogs::Neither,
     .outstanding = Outstanding::NotKept,
     .takesTypedNumber = true,
     .partnerSummary = "退货: 由["},
    {.className = "w_jh_th",
     .registerWindows = doc::purchase_return::registerPurchaseReturnWindows,
     .header = kPartner,
     .savedLines = SavedLines::ChecksEvery,
     .quantityMissing = "退货数量不能为空",
     .blankLine = "商品明细中有空行，请检查！",
     .savedLog = "进货退货单数据维护成功!",
     .deletedLog = "进货退货单数据删除成功",
     .numberInLogs = NumberInLogs::DeleteOnly,
     .outstanding = Outstanding::NotKept,
     .takesTypedNumber = true,
     .partnerSummary = "退货: 由["},
    {.className = "w_cprk",
     .registerWindows = doc::stock_in::registerStockInWindows,
     .header = kDepartment,
     .savedLines = SavedLines::ChecksEvery,
     .priceColumn = u"zkdj",
     .quantityMissing = "进货数量不能为零或者有空记录行.请检查!",
     .blankLine = "进货数量不能为零或者有空记录行.请检查!",
     .savedLog = "其它入库单数据维护成功!",
     .deletedLog = "进货单数据删除成功",
     .numberInLogs = NumberInLogs::Neither,
     .deleteQuestion = "请确认是否删除当前单据?",
     .outstanding = Outstanding::NotKept,
     .steps = kStepsDown,
     .newestSaysSo = true},
    {.className = "w_ckdb_pl",
     .registerWindows = doc::transfer::registerTransferWindows,
     .header = kTransferWarehouses,
     .savedLines = SavedLines::ChecksEvery,
     .storedPerLine = 2,
     .quantityMissing = "进货数量不能为零",
     .blankLine = "商品明细有空行，请检查！",
     .savedLog = "进货单数据维护成功!",
     .deletedLog = "进货单数据删除成功",
     .numberInLogs = NumberInLogs::Neither,
     .steps = kStepsDown,
     .newestSaysSo = true,
     .rightsRefusedWithStopSign = true},
    {.className = "w_ysd_cktz",
     .registerWindows = doc::stock_count::registerStockCountWindows,
     .header = kWarehouse,
     .quantityColumn = u"ywdjmx_je2",
     .refusedQuantity = nullptr,
     .savedLines = SavedLines::ChecksEvery,
     .quantityMissing = "盘点后数量不能为空或者有空记录行.请检查!",
     .blankLine = "盘点后数量不能为空或者有空记录行.请检查!",
     .savedLog = "进货单数据维护成功!",
     .deletedLog = "进货单数据删除成功",
     .numberInLogs = NumberInLogs::Neither,
     .deleteQuestion = "请确认是否删除当前单据?",
     .outstanding = Outstanding::NotKept,
     .steps = kStepsDown,
     .newestSaysSo = true,
     .rightsRefusedWithStopSign = true},
    {.className = "w_ysd_qckc",
     .registerWindows = doc::stock_count::registerStockCountWindows,
     .savedLines = SavedLines::ChecksEvery,
     .priceColumn = u"zkdj",
     .quantityMissing = "进货数量不能为零或者有空记录行.请检查!",
     .blankLine = "进货数量不能为零或者有空记录行.请检查!",
     .savedLog = "进货单数据维护成功!",
     .deletedLog = "进货单数据删除成功",
     .numberInLogs = NumberInLogs::Neither,
     .deleteQuestion = "请确认是否删除当前单据?",
     .steps = kStepsDown,
     .newestSaysSo = true},
    {.className = "w_ylly",
     .registerWindows = doc::material_issue::registerMaterialIssueWindows,
     .header = kDepartmentAndWarehouse,
     .savedLines = SavedLines::ChecksEvery,
     .quantityMissing = "领用数量不能为空或者存在空记录行.请检查!",
     .blankLine = "领用数量不能为空或者存在空记录行.请检查!",
     .savedLog = "领用单数据维护成功!",
     .deletedLog = "销售单数据删除成功",
     .numberInLogs = NumberInLogs::Neither,
     .deleteQuestion = "请确认是否删除当前单据?",
     .outstanding = Outstanding::NotKept,
     .modifyRefused = "您不具备修改权限",
     .deleteRefused = "您不具备删除权限"},
    {.className = "w_bjd",
     .registerWindows = registerQuotation,
     .header = kCustomerByName,
     .refusedQuantity = nullptr,
     .savedLines = SavedLines::DropsBlankLastTakesRest,
     .movesStock = false,
     .quantityMissing = "",
     .blankLine = "",
     .savedLog = "报价单数据维护成功!",
     .deletedLog = "销售单数据删除成功",
     .numberInLogs = NumberInLogs::Neither,
     .outstanding = Outstanding::NotKept,
     .newestSaysSo = true,
     .rightsRefusedWithStopSign = true,
     .takesTypedNumber = true,
     .partnerSummary = "报价: 到["},
    {.className = "w_xshj",
     .registerWindows = doc::exchange::registerExchangeWindows,
     .header = kPartnerAndWarehouse,
     // A pair takes no quantity (each side is one handset): an edit changes the price of the
     // handset handed back, and the checks of the pairs are the exchange's own.
     .quantityColumn = u"zkdj",
     .refusedQuantity = nullptr,
     .savedLines = SavedLines::ChecksEvery,
     .typesLine = typeExchangePair,
     .storedPerLine = 2,
     .quantityMissing = "",
     .blankLine = "商品明细中有空行，请检查！",
     .savedLog = "换机数据维护成功!",
     .deletedLog = "销售单数据删除成功",
     .numberInLogs = NumberInLogs::Neither,
     .outstanding = Outstanding::NotKept,
     .rightsRefusedWithStopSign = true,
     .modifyRefusedAsNotice = true,
     .partnerSummary = "销售换机: 从["},
};

// Each view also needs its member's window, where the document it shows is made.
template <void (*Member)(rt::WindowClasses&, const rt::Clock&), void (*View)(rt::WindowClasses&, const rt::Clock&)>
void withMember(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // Both functions are template arguments, so each pairing is a plain function of its own that
    // fits registerWindows; a lambda capturing the two would not convert to that pointer.
    Member(classes, clock);
    View(classes, clock);
}

// These rows are filled by position, so a field inserted in the middle of ContractView shifts the
// values after it. To reach savesEditedLines, w_cprk_v has to spell out the preview and
// linesLocked, although both equal their defaults. The second name must be a className of
// kMembers, or member() throws for it.
const ContractView kViews[] = {
    {"w_ysd_v", "w_ysd", withMember<doc::purchase::registerPurchaseWindows, doc::purchase::registerPurchaseView>,
     "w_preview", true},
    {"w_cprk_v", "w_cprk", withMember<doc::stock_in::registerStockInWindows, doc::stock_in::registerStockInViewWindows>,
     "w_preview_dj", false, true},
    {"w_ckdb_pl_v", "w_ckdb_pl", withMember<doc::transfer::registerTransferWindows, doc::transfer::registerTransferView>,
     "w_preview"},
    {"w_ysd_cktz_v", "w_ysd_cktz",
     withMember<doc::stock_count::registerStockCountWindows, doc::stock_count::registerStockCountViewWindows>},
    {"w_ylly_v", "w_ylly",
     withMember<doc::material_issue::registerMaterialIssueWindows, doc::material_issue::registerMaterialIssueViewWindows>},
};

} // namespace

std::span<const ContractMember> members()
{
    // The span takes its length from the array, so a new row needs no count changed, and it stays
    // valid for the whole run.
    return kMembers;
}

// Returned by value because the chosen rows need not lie side by side in the table, so no span
// could cover them. The copies are shallow: their texts and header cells stay in static storage.
std::vector<ContractMember> membersWithCashPart()
{
    std::vector<ContractMember> typed;
    // cashColumn is null unless a row sets it, as w_xsd does with skje and w_ysd with fkje. A row
    // that sets it joins the cash tests with no other change.
    for (const ContractMember& m : kMembers)
        if (m.cashColumn)
            typed.push_back(m);
    return typed;
}

std::span<const ContractView> views()
{
    return kViews;
}

// The reference is to the row in the table itself, so it may be kept. className must not be null,
// as strcmp reads it.
const ContractMember& member(const char* className)
{
    // Compared by content, since equal literals in two source files may have different addresses.
    // The whole name has to match: w_xsd does not find w_xsd_th.
    for (const ContractMember& m : kMembers)
        if (std::strcmp(m.className, className) == 0)
            return m;
    // A reference cannot stand for "not found", so an unknown name throws, with that name as the
    // exception's text to show which one was mistyped.
    throw std::invalid_argument(className);
}

} // namespace test::contract

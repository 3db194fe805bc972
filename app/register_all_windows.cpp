/*
 * Fills the window class table by handing one rt::WindowClasses object to the registration
 * functions of the program's folders in turn. Windows are opened by name, as in rt::open with
 * "w_main" or in the links of a navigation page, so the opener need not include the window's
 * header, and this list is what ties the folders to the program. app::run calls it after the
 * global functions are registered and before drosmere starts. The classes themselves are named in
 * the folders' functions; registerAppWindows shows the pattern, with one RT_WINDOW line for each
 * class.
 */
#include "register_all_windows.h"

#include "register_app_windows.h"

#include "app/departments/register_department_windows.h"
#include "app/frame/register_frame_windows.h"
#include "app/pages/register_page_windows.h"
#include "chrome/toolbar/demo/register_toolbar_demo_windows.h"
#include "common/dialogs/condition/register_condition_windows.h"
#include "common/dialogs/filter/register_filter_windows.h"
#include "common/dialogs/search/register_search_windows.h"
#include "common/dialogs/sort/register_sort_windows.h"
#include "common/export/register_export_windows.h"
#include "common/maintenance/register_maintenance_windows.h"
#include "common/older_previews/register_older_preview_windows.h"
#include "common/preview/register_preview_windows.h"
#include "common/preview_dj/register_preview_dj_windows.h"
#include "common/preview_selcol/register_preview_selcol_windows.h"
#include "common/windows/register_common_windows.h"
#include "documents/assembly/view/register_assembly_view_windows.h"
#include "documents/assembly/window/register_assembly_windows.h"
#include "reports/register_balance_report_windows.h"
#include "cash/opening/register_opening_balance_windows.h"
#include "cash/register/register_cash_windows.h"
#include "documents/stock_records/register_stock_record_windows.h"
#include "documents/sales/window/register_sales_windows.h"
#include "documents/sales/view/register_sales_view_windows.h"
#include "documents/sales/ranking/register_ranking_windows.h"
#include "reports/register_report_windows.h"
#include "documents/material_issue/view/register_material_issue_view_windows.h"
#include "documents/material_issue/window/register_material_issue_windows.h"
#include "documents/stock_count/window/register_stock_count_windows.h"
#include "documents/stock_in/view/register_stock_in_view_windows.h"
#include "documents/stock_in/window/register_stock_in_windows.h"
#include "documents/transfer/view/transfer_view.h"
#include "documents/transfer/window/register_transfer_windows.h"
#include "documents/purchase/window/register_purchase_windows.h"
#include "documents/purchase/view/purchase_view.h"
#include "documents/purchase_return/window/register_purchase_return_windows.h"
#include "documents/price_adjustment/window/register_price_adjustment_windows.h"
#include "documents/quotation/view/register_quotation_view.h"
#include "documents/quotation/window/register_quotation_windows.h"
#include "documents/repair/window/register_repair_windows.h"
#include "documents/repair/view/register_repair_view_windows.h"
#include "documents/exchange/window/register_exchange_windows.h"
#include "documents/sales_return/window/register_sales_return_windows.h"
#include "documents/serial_import/register_serial_import_windows.h"
#include "masterdata/accounts/register_account_windows.h"
#include "masterdata/categories/register_category_windows.h"
#include "masterdata/codes/register_code_windows.h"
#include "masterdata/materials/register_material_windows.h"
#include "masterdata/origins/register_origin_windows.h"
#include "masterdata/partners/register_partner_windows.h"
#include "masterdata/products/register_product_windows.h"
#include "masterdata/company/register_company_windows.h"
#include "masterdata/staff/register_staff_windows.h"
#include "masterdata/subjects/register_subject_windows.h"
#include "masterdata/warehouses/register_warehouse_windows.h"
#include "pickers/documents/register_document_pickers.h"
#include "legacy/personnel/register_personnel_windows.h"
#include "queries/consoles/register_query_consoles.h"
#include "queries/contracts/register_contract_windows.h"
#include "queries/inventory/register_inventory_consoles.h"
#include "queries/purchase/register_purchase_queries.h"
#include "queries/stock/register_stock_queries.h"
#include "queries/service/register_service_windows.h"
#include "pickers/partners/register_partner_picker_windows.h"
#include "pickers/products/plain/plain_product_pickers.h"
#include "pickers/products/tree/category_tree_pickers.h"
#include "pickers/products/inventory/inventory_product_pickers.h"
#include "pickers/quick_copy/register_quick_copy.h"
#include "pickers/warehouses/register_warehouse_picker.h"
#include "production/charts/register_chart_windows.h"
#include "production/cement/register_cement_windows.h"
#include "production/credit/register_credit_windows.h"
#include "production/prices/register_price_windows.h"
#include "production/reports/register_report_windows.h"

namespace app {

// The table stays the caller's: the reference is passed on and not kept. There is no condition and
// no early return, so the whole list runs whatever the operator's rights are; those come into play
// later, for instance in the guarded links of a page. A new folder needs its include above and its
// call here, while a new window in a listed folder needs a line in that folder's own function.
void registerAllWindows(rt::WindowClasses& classes)
{
    // The first four calls carry no qualifier and cover the app folders. This one brings in
    // w_login and w_main, the two names the log-in path depends on.
    registerAppWindows(classes);
    registerFrameWindows(classes);
    registerPageWindows(classes);
    registerDepartmentWindows(classes);
    // The masterdata calls stand in three separate runs: here, from the categories on and from the
    // codes on. Search the whole list before adding one.
    masterdata::registerWarehouseWindows(classes);
    masterdata::registerAccountWindows(classes);
    masterdata::registerSubjectWindows(classes);
    pickers::registerWarehousePicker(classes);
    common::registerCommonWindows(classes);
    common::registerMaintenanceWindows(classes);
    common::registerExportWindows(classes);
    common::registerConditionWindows(classes);
    common::registerFilterWindows(classes);
    common::registerSearchWindows(classes);
    common::registerSortWindows(classes);
    common::registerPreviewWindows(classes);
    common::registerPreviewDjWindows(classes);
    common::registerPreviewSelcolWindows(classes);
    common::registerOlderPreviewWindows(classes);
    chrome::registerToolbarDemoWindows(classes);
    masterdata::registerCategoryWindows(classes);
    masterdata::registerOriginWindows(classes);
    masterdata::registerMaterialWindows(classes);
    masterdata::registerProductWindows(classes);
    masterdata::registerPartnerWindows(classes);
    // The partner pickers have a folder and a call apart from the partner windows of masterdata
    // just above; neither call covers the other.
    pickers::registerPartnerPickerWindows(classes);
    pickers::registerCategoryTreePickers(classes);
    pickers::registerInventoryProductPickers(classes);
    pickers::registerPlainProductPickers(classes);
    masterdata::registerCodeWindows(classes);
    masterdata::registerStaffWindows(classes);
    masterdata::registerCompanyWindows(classes);
    pickers::registerDocumentPickers(classes);
    pickers::registerQuickCopy(classes);
    // documents::cash here and plain cash in the next call are different qualifiers, although both
    // headers lie under the folder cash. Without documents:: the compiler would look for
    // registerCashWindows in the wrong namespace.
    documents::cash::registerCashWindows(classes);
    cash::registerOpeningBalanceWindows(classes);
    documents::stock_records::registerStockRecordWindows(classes);
    documents::sales::registerSalesWindows(classes);
    documents::sales::registerSalesViewWindows(classes);
    // Qualified with documents alone, unlike the two sales calls above, although its header also
    // lies under documents/sales.
    documents::registerSalesRankingWindows(classes);
    // The name registerReportWindows is called twice in this list, here from reports and near the
    // end from production. The two headers share a file name as well, so the folder in the include
    // and the namespace in the call tell them apart.
    reports::registerReportWindows(classes);
    reports::registerBalanceReportWindows(classes);
    documents::stock_in::registerStockInWindows(classes);
    documents::stock_in::registerStockInViewWindows(classes);
    documents::transfer::registerTransferWindows(classes);
    // This call and registerPurchaseView get their declarations from transfer_view.h and
    // purchase_view.h, so a search of the includes for the prefix "register_" does not find them.
    documents::transfer::registerTransferView(classes);
    documents::stock_count::registerStockCountWindows(classes);
    // Stock count has two calls but a single line in the include list, where stock_in and repair
    // have one header for the window and one for the view.
    documents::stock_count::registerStockCountViewWindows(classes);
    documents::material_issue::registerMaterialIssueWindows(classes);
    documents::material_issue::registerMaterialIssueViewWindows(classes);
    documents::purchase::registerPurchaseWindows(classes);
    documents::purchase::registerPurchaseView(classes);
    documents::sales_return::registerSalesReturnWindows(classes);
    documents::purchase_return::registerPurchaseReturnWindows(classes);
    documents::price_adjustment::registerPriceAdjustmentWindows(classes);
    documents::repair::registerRepairWindows(classes);
    documents::repair::registerRepairViewWindows(classes);
    documents::quotation::registerQuotationWindows(classes);
    documents::quotation::registerQuotationView(classes);
    documents::exchange::registerExchangeWindows(classes);
    documents::assembly::registerAssemblyWindows(classes);
    documents::assembly::registerAssemblyViewWindows(classes);
    documents::serial_import::registerSerialImportWindows(classes);
    queries::registerContractWindows(classes);
    queries::registerServiceWindows(classes);
    queries::registerQueryConsoles(classes);
    queries::registerInventoryConsoles(classes);
    queries::registerPurchaseQueries(classes);
    queries::registerStockQueries(classes);
    production::registerChartWindows(classes);
    production::registerCementWindows(classes);
    production::registerCreditWindows(classes);
    production::registerPriceWindows(classes);
    // Not a repeat of the reports call above: removing either one would leave that folder's
    // classes out of the table.
    production::registerReportWindows(classes);
    // Once this last call returns, app::run can go on to open windows by name.
    legacy::registerPersonnelWindows(classes);
}

} // namespace app

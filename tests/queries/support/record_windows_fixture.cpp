/*
 * Sets up the registries and the operator's company data for the contract and service windows, and
 * offers helpers that run a dialog from opening to closing. Partners and products are not part of
 * SetUp; a test that needs them calls seedPartnersAndProducts.
 */
#include "record_windows_fixture.h"

#include "common/dialogs/filter/register_filter_windows.h"
#include "common/functions/uf_money2string.h"
#include "common/globals/app_globals.h"
#include "common/preview/register_preview_windows.h"
#include "common/records/st_appstyle.h"
#include "pickers/partners/register_partner_picker_windows.h"
#include "pickers/products/plain/plain_product_pickers.h"
#include "queries/contracts/register_contract_windows.h"
#include "queries/service/register_service_windows.h"

#include "list/expr/program_functions.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <any>

void RecordWindowsFixture::SetUp()
{
    MasterdataDatabase::SetUp();
    // Goes into the table of expression functions, not into the window registry like the calls
    // after it.
    common::registerMoneyFunctions(rt::expr::programFunctions());
    queries::registerContractWindows(rt::windowClasses());
    queries::registerServiceWindows(rt::windowClasses());
    pickers::registerPartnerPickerWindows(rt::windowClasses());
    pickers::registerPlainProductPickers(rt::windowClasses());
    common::registerPreviewWindows(rt::windowClasses());
    common::registerFilterWindows(rt::windowClasses());
    common::AppGlobals& g = common::globals();
    g.unyr = QDate(2024, 3, 5);
    g.ugsmc = QStringLiteral("星河通讯");
    g.ugsdz = QStringLiteral("人民路1号");
    // The blanks around the bank and the account matter: a window that trims them shows a
    // different text from one that does not.
    g.ukhyh = QStringLiteral(" 工商银行 ");
    g.uyhzh = QStringLiteral(" 6222 ");
    g.udwsh = QStringLiteral("TAX-1");
    g.ugsyb = QStringLiteral("450000");
}

void RecordWindowsFixture::seedPartnersAndProducts()
{
    // P1 has a NULL account and S1 an empty one, so both cases occur.
    exec(QStringLiteral(
        "INSERT INTO yhda (orderno, unit, zjm, khxz, address, phone, chuanz, frdb, bank, account, tax, postcode, deputy)"
        " VALUES ('P1', '远方商行', 'YFSH', '客户', '北街2号', '5550001', '5550002', '一二三四五六七八九十甲乙丙丁戊己庚辛壬癸',"
        " ' 建设银行 ', NULL, 'T-9', '100001', 'ABCDEFGHIJKLMNOPQRST'),"
        " ('S1', '华强厂', 'HQC', '供应商', '', '', '', '', '', '', '', '', '')"));
    // The orderno of B2 matches no partner, so an inner join on it would drop that product.
    exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, xh, dw, yssj1, orderno) VALUES"
                        " ('A1', '手机', 'X9', '台', 12.50, 'S1'), ('B2', '耳机', 'E1', '副', 3, 'NONE')"));
}

void RecordWindowsFixture::answerPicker(const QString& picker, const QString& code)
{
    ui.modal.whenOpened(picker, [code](rt::Window& w) { rt::closeWithReturn(&w, code); });
}

void RecordWindowsFixture::inDialog(const QString& dialog, short lx, const QString& bh, long long id,
                                    const std::function<void(rt::Window&)>& work)
{
    // Registered before the dialog is opened below. Capturing by reference works because `work`
    // and this frame are still alive during that call.
    ui.modal.whenOpened(dialog, [&](rt::Window& w) {
        work(w);
        // `work` may have closed the dialog itself, in which case there is no button left to
        // click.
        if (w.isOpen())
            click(w, "cb_2");
    });
    st_appstyle request;
    request.lx = lx;
    request.bh = bh;
    request.id = id;
    // The receiver must take the std::any out as exactly st_appstyle, the type put in here.
    rt::openWithParm(dialog, std::any(request));
}

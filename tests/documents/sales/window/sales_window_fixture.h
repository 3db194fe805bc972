#pragma once

#include "documents/sales/window/register_sales_windows.h"
#include "documents/sales/window/w_xsd.h"
#include "pickers/documents/register_document_pickers.h"
#include "pickers/quick_copy/register_quick_copy.h"

#include "tests/documents/family/window/contract_fixture.h"
#include "tests/documents/support/document_fixture.h"

#include "common/lists/uo_dwsort.h"

#include "value/manual_clock.h"

namespace test {

// Types into a cell of a window's list key by key, as the operator types.
inline constexpr auto typeInto = &contract::ContractFixture::typeInto;

// Fills the blank last line, or appends one, as the line entry leaves a line.
inline void putLine(documents::sales::w_xsd& w, const char* spdm, int sl, int price, const char* serial = nullptr)
{
    writeLine(w, spdm, sl, price, QStringLiteral("ysje"), serial, true);
}

// The customer and a receipt of `amount` on the receipt part's account, typed as the operator
// types them (no receipt typed for 0).
inline void sellTo(documents::sales::w_xsd& w, const char* orderno, int amount = 0)
{
    contract::ContractFixture::typeInto(*w.dw_1, 1, u"orderno", QString::fromLatin1(orderno));
    if (amount != 0)
        contract::ContractFixture::typeInto(*w.dw_3, 1, u"skje", QString::number(amount));
}

// A database with two products (P1 with 10 in stock at 80, P2 without stock), the customer
// K1 "华强电讯", two accounts ("1-现金" first in account order), and the operator op1 with the
// modify right working on 2014-04-11 at 09:05. OK messages are answered; questions wait for
// an answer the test queues.
class SalesWindowFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        documents::sales::registerSalesWindows(rt::windowClasses(), documentClock());
        pickers::registerDocumentPickers(rt::windowClasses(), documentClock());
        pickers::registerQuickCopy(rt::windowClasses());
        signIn();
        addPhoneCategory();
        exec(QStringLiteral(
            "INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, spxl, yssj1) VALUES"
            " ('P1', '手机一', 'X1', '台', 'zzsys', '01', '001', 100),"
            " ('P2', '手机二', 'X2', '台', 'zzsys', '01', '001', 50);"
            "INSERT INTO yhda (orderno, unit, zjm) VALUES ('K1', '华强电讯', 'hqdx');"
            "INSERT INTO yhzh (zh, zhmc) VALUES ('2-工行', '工行'), ('1-现金', '现金');"
            "INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'P1', 10, 80);"));
        ui.dialogs.acknowledgeOkMessages();
    }

    documents::sales::w_xsd& openSale()
    {
        return openAs<documents::sales::w_xsd>("w_xsd");
    }
};

} // namespace test

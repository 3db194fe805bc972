#pragma once

#include "documents/stock_in/window/register_stock_in_windows.h"
#include "documents/stock_in/window/w_cprk.h"
#include "pickers/documents/register_document_pickers.h"
#include "pickers/quick_copy/register_quick_copy.h"

#include "tests/documents/support/document_fixture.h"
#include "tests/runtime/list/def/qt_printers.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "value/manual_clock.h"

namespace test {

// Appends a line of `spdm` × `sl` at `price` as the line entry leaves it.
inline void putLine(documents::stock_in::w_cprk& w, const char* spdm, int sl, int price, const char* serial = nullptr)
{
    writeLine(w, spdm, sl, price, QStringLiteral("yfje"), serial, false);
}

// The department the goods come from, as the header's drop-down writes its name.
inline void fromDepartment(documents::stock_in::w_cprk& w, const char* name = "生产部")
{
    EXPECT_EQ(w.dw_1->setText(1, u"wb1", QString::fromUtf8(name)), 1);
}

// Two products (P1 with 10 in stock at 5.00, P2 without stock), the department 生产部 and
// the operator A with the modify right working on 2014-04-11 at 09:05. OK messages are
// answered; questions wait for an answer the test queues.
class StockInWindowFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        documents::stock_in::registerStockInWindows(rt::windowClasses(), documentClock());
        pickers::registerDocumentPickers(rt::windowClasses(), documentClock());
        pickers::registerQuickCopy(rt::windowClasses());
        signIn("A");
        addPhoneCategory();
        exec(QStringLiteral(
            "INSERT INTO spxx (spdm, spmc, xh, gg, dw, orderno, spdl, spxl, yssj1, yssj2) VALUES"
            " ('P1', '手机一', 'X1', '黑', '台', 'zzsys', '01', '001', 1170, 850),"
            " ('P2', '手机二', 'X2', '白', '台', 'zzsys', '01', '001', 50, 40);"
            "INSERT INTO bmxx (bmdm, bmmc, gsdm) VALUES ('001', '生产部', 'a');"
            "INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'P1', 10, 5);"));
        ui.dialogs.acknowledgeOkMessages();
    }

    documents::stock_in::w_cprk& openStockIn()
    {
        return openAs<documents::stock_in::w_cprk>("w_cprk");
    }

    // A stored stock-in of P1 × 3 at 7.00 from 生产部, its stock booked.
    static void storeStockIn(const char* djhm, const char* rq)
    {
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, ckdm, jsr, wb1, je) VALUES ('%1', '%2 00:00:00', 11, '01',"
                            " 'A', '生产部', 21);"
                            "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, yfje, lx, ckdm) VALUES ('%1', 'P1', 3, 7, 21, 11, '01');")
                 .arg(QString::fromLatin1(djhm), QString::fromLatin1(rq)));
    }
};

} // namespace test

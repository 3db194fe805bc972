#pragma once

#include "documents/sales/window/register_sales_windows.h"
#include "documents/sales/window/w_xsd.h"
#include "pickers/documents/register_document_pickers.h"
#include "pickers/quick_copy/register_quick_copy.h"

#include "tests/documents/support/document_fixture.h"

#include "common/lists/uo_dwsort.h"

#include "value/manual_clock.h"

namespace test {

// The clock the sales window of a test program is registered with: window classes stay
// registered for the whole program, so it outlives every fixture; each test sets it.
inline rt::ManualClock& salesClock()
{
    static rt::ManualClock clock{QDateTime(QDate(2014, 4, 11), QTime(9, 5))};
    return clock;
}

// Fills the blank last line, or appends one, as the line entry leaves a line.
inline void putLine(documents::sales::w_xsd& w, const char* spdm, int sl, int price, const char* serial = nullptr)
{
    rt::list::ListStore& lines = *w.dw_2->store();
    int row = lines.rowCount();
    if (row == 0 || !lines.item(row, u"spdm").isNull())
        row = lines.insertRow(0);
    lines.setItem(row, u"spdm", QString::fromLatin1(spdm));
    lines.setItem(row, u"sl", rt::Decimal(sl));
    lines.setItem(row, u"zkdj", rt::Decimal(price));
    lines.setItem(row, u"ysje", rt::Decimal(sl * price));
    if (serial)
        lines.setItem(row, u"ywdjmx_wb1", QString::fromLatin1(serial));
    w.if_changed = true;
}

// The customer and a receipt of `amount` on the receipt part's account.
inline void sellTo(documents::sales::w_xsd& w, const char* orderno, int amount = 0)
{
    w.dw_1->store()->setItem(1, u"orderno", QString::fromLatin1(orderno));
    w.dw_3->store()->setItem(1, u"skje", rt::Decimal(amount));
    w.if_changed = true;
    w.if_xjchanged = amount != 0;
}


inline QString number(documents::sales::w_xsd& w) { return w.dw_1->store()->item(1, u"djhm").toString(); }

// A database with two products (P1 with 10 in stock at 80, P2 without stock), the customer
// K1 "华强电讯", two accounts ("1-现金" first in account order), and the operator op1 with the
// modify right working on 2014-04-11 at 09:05. OK messages are answered; questions wait for
// an answer the test queues.
class SalesWindowFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        salesClock().set(QDateTime(QDate(2014, 4, 11), QTime(9, 5)));
        documents::sales::registerSalesWindows(rt::windowClasses(), salesClock());
        pickers::registerDocumentPickers(rt::windowClasses(), salesClock());
        pickers::registerQuickCopy(rt::windowClasses());
        auto& g = common::globals();
        g.unyr = QDate(2014, 4, 11);
        g.uname = QStringLiteral("op1");
        g.uxgqx = QStringLiteral("1");
        exec(QStringLiteral(
            "INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机');"
            "INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('01', '001', '智能机');"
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
        return *dynamic_cast<documents::sales::w_xsd*>(&open(QStringLiteral("w_xsd")));
    }
};

} // namespace test

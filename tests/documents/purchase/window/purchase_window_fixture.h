#pragma once

#include "documents/purchase/view/purchase_view.h"
#include "documents/purchase/window/register_purchase_windows.h"
#include "documents/purchase/window/w_ysd.h"
#include "pickers/documents/register_document_pickers.h"
#include "pickers/quick_copy/register_quick_copy.h"

#include "tests/documents/support/document_fixture.h"

#include "common/lists/uo_dwsort.h"

#include "ui/message.h"
#include "ui/window_functions.h"
#include "value/manual_clock.h"

#include <QAbstractButton>

namespace test {

// The clock the purchase window of a test program is registered with: window classes stay
// registered for the whole program, so it outlives every fixture; each test sets it.
inline rt::ManualClock& purchaseClock()
{
    static rt::ManualClock clock{QDateTime(QDate(2014, 4, 11), QTime(9, 5))};
    return clock;
}

// Fills the blank last line, or appends one, as the line entry leaves a line.
inline void putLine(documents::purchase::w_ysd& w, const char* spdm, int sl, int price, const char* serial = nullptr,
                    const char* ckdm = "01")
{
    rt::list::ListStore& lines = *w.dw_2->store();
    int row = lines.rowCount();
    if (row == 0 || !lines.item(row, u"spdm").isNull())
        row = lines.insertRow(0);
    lines.setItem(row, u"spdm", QString::fromLatin1(spdm));
    lines.setItem(row, u"sl", rt::Decimal(sl));
    lines.setItem(row, u"zkdj", rt::Decimal(price));
    lines.setItem(row, u"yfje", rt::Decimal(sl * price));
    lines.setItem(row, u"ywdjmx_ckdm", QString::fromLatin1(ckdm));
    if (serial)
        lines.setItem(row, u"ywdjmx_wb1", QString::fromLatin1(serial));
    w.if_changed = true;
}

// The supplier and a payment of `amount` on the payment part's account.
inline void buyFrom(documents::purchase::w_ysd& w, const char* orderno, int amount = 0)
{
    w.dw_1->store()->setItem(1, u"orderno", QString::fromLatin1(orderno));
    w.dw_3->store()->setItem(1, u"fkje", rt::Decimal(amount));
    w.if_changed = true;
    w.if_xjchanged = amount != 0;
}

inline QString number(documents::purchase::w_ysd& w) { return w.dw_1->store()->item(1, u"djhm").toString(); }

// A picker as far as the window needs it: it closes with the value the test gives it.
class w_pick_stand_in : public rt::Window {
public:
    w_pick_stand_in() : Window(rt::WindowKind::Response) {}
};

// A database with two products (P1 bought at 117, P2 at 50, neither in stock), the supplier
// G1 "华强电讯", two accounts ("1-现金" first in account order), and the operator op1 with
// the modify right working on 2014-04-11 at 09:05. OK messages are answered; questions wait
// for an answer the test queues.
class PurchaseWindowFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        purchaseClock().set(QDateTime(QDate(2014, 4, 11), QTime(9, 5)));
        documents::purchase::registerPurchaseWindows(rt::windowClasses(), purchaseClock());
        documents::purchase::registerPurchaseView(rt::windowClasses());
        pickers::registerDocumentPickers(rt::windowClasses(), purchaseClock());
        pickers::registerQuickCopy(rt::windowClasses());
        rt::windowClasses().add<w_pick_stand_in>(QStringLiteral("w_sel_khxx"));
        auto& g = common::globals();
        g.unyr = QDate(2014, 4, 11);
        g.uname = QStringLiteral("op1");
        g.uxgqx = QStringLiteral("1");
        exec(QStringLiteral(
            "INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机');"
            "INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('01', '001', '智能机');"
            "INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, spxl, yssj1, yssj2) VALUES"
            " ('P1', '手机一', 'X1', '台', 'zzsys', '01', '001', 150, 117),"
            " ('P2', '手机二', 'X2', '台', 'zzsys', '01', '001', 80, 50);"
            "INSERT INTO yhda (orderno, unit, zjm) VALUES ('G1', '华强电讯', 'hqdx');"
            "INSERT INTO yhzh (zh, zhmc) VALUES ('2-工行', '工行'), ('1-现金', '现金');"
            "INSERT INTO ckxx (ckdm, ckmc) SELECT '02', '二号库' WHERE NOT EXISTS (SELECT 1 FROM ckxx WHERE ckdm = '02');"));
        ui.dialogs.acknowledgeOkMessages();
    }

    documents::purchase::w_ysd& openReceipt()
    {
        return *dynamic_cast<documents::purchase::w_ysd*>(&open(QStringLiteral("w_ysd")));
    }

    // Quantity@cost of a product in a warehouse; NULL without a stock row.
    QString stock(const char* spdm = "P1", const char* ckdm = "01")
    {
        return text(QStringLiteral("SELECT printf('%.3f@%.4f', sl, cbdj) FROM spkc WHERE ckdm = '%1' AND spdm = '%2'")
                        .arg(QString::fromLatin1(ckdm), QString::fromLatin1(spdm)));
    }

    // A stored purchase (kind 1) with one line per serial, at 100 a piece.
    void storeReceipt(const char* djhm, const char* rq, const char* kpqk, std::initializer_list<const char*> serials = {})
    {
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, orderno, jsr, kpqk, je, yk) VALUES"
                            " ('%1', '%2', 1, 'G1', 'op1', %3, 0, 0)")
                 .arg(QString::fromLatin1(djhm), QString::fromLatin1(rq),
                      kpqk ? QStringLiteral("'%1'").arg(QString::fromUtf8(kpqk)) : QStringLiteral("NULL")));
        for (const char* serial : serials)
            exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, dj, zk, yfje, wb1) VALUES"
                                " ('%1', 1, '01', 'P1', 1, 100, 100, 1, 100, '%2')")
                     .arg(QString::fromLatin1(djhm), QString::fromLatin1(serial)));
    }

    // Clicks a button of a list's form (b_1, b_dh).
    static void press(rt::list::ListControl& form, const char* name)
    {
        auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
};

} // namespace test

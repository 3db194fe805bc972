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

// Fills the blank last line, or appends one, as the line entry leaves a line.
inline void putLine(documents::purchase::w_ysd& w, const char* spdm, int sl, int price, const char* serial = nullptr,
                    const char* ckdm = "01")
{
    const int row = writeLine(w, spdm, sl, price, QStringLiteral("yfje"), serial, true);
    EXPECT_EQ(w.dw_2->store()->setItem(row, u"ywdjmx_ckdm", QString::fromLatin1(ckdm)), 1);
}

// A payment of `amount` typed into the payment part, on the account 1-现金 chosen first.
inline void payOnCash(documents::purchase::w_ysd& w, const QString& amount)
{
    EXPECT_EQ(w.dw_3->setText(1, u"zh", QStringLiteral("1-现金")), 1);
    EXPECT_EQ(w.dw_3->setText(1, u"fkje", amount), 1);
}

// The supplier and a payment of `amount` on the account 1-现金.
inline void buyFrom(documents::purchase::w_ysd& w, const char* orderno, int amount = 0)
{
    EXPECT_EQ(w.dw_1->setText(1, u"orderno", QString::fromLatin1(orderno)), 1);
    if (amount != 0)
        payOnCash(w, QString::number(amount));
    else
        EXPECT_EQ(w.dw_3->store()->setItem(1, u"fkje", rt::Decimal(0)), 1);
}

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
        documents::purchase::registerPurchaseWindows(rt::windowClasses(), documentClock());
        documents::purchase::registerPurchaseView(rt::windowClasses());
        pickers::registerDocumentPickers(rt::windowClasses(), documentClock());
        pickers::registerQuickCopy(rt::windowClasses());
        rt::windowClasses().add<w_pick_stand_in>(QStringLiteral("w_sel_khxx"));
        signIn();
        addPhoneCategory();
        exec(QStringLiteral(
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
        return openAs<documents::purchase::w_ysd>("w_ysd");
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

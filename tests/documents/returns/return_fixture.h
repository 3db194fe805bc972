#pragma once

#include "documents/purchase_return/window/register_purchase_return_windows.h"
#include "documents/purchase_return/window/w_jh_th.h"
#include "documents/sales_return/window/register_sales_return_windows.h"
#include "documents/sales_return/window/w_xsd_th.h"
#include "pickers/documents/register_document_pickers.h"
#include "pickers/quick_copy/register_quick_copy.h"

#include "tests/documents/support/document_fixture.h"

#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "ui/message.h"
#include "ui/window_functions.h"
#include "value/manual_clock.h"

namespace test {

// A picker as far as the windows need it.
class w_return_pick_stand_in : public rt::Window {
public:
    w_return_pick_stand_in() : Window(rt::WindowKind::Response) {}
};

// A database with two products (P1 sold at 150 and bought at 100, P2 at 80 and 50), the
// customer K1 "张三", the supplier G1 "华强电讯", two accounts ("1-现金" first in account
// order), the warehouses 01 and 02, and the operator op1 with the modify right working on
// 2014-04-11 at 09:05. OK messages are answered; questions wait for an answer the test queues.
class ReturnFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        documents::sales_return::registerSalesReturnWindows(rt::windowClasses(), documentClock());
        documents::purchase_return::registerPurchaseReturnWindows(rt::windowClasses(), documentClock());
        pickers::registerDocumentPickers(rt::windowClasses(), documentClock());
        pickers::registerQuickCopy(rt::windowClasses());
        rt::windowClasses().add<w_return_pick_stand_in>(QStringLiteral("w_sel_khxx"));
        signIn();
        common::globals().ugsmc = QStringLiteral("恒通");
        addPhoneCategory();
        exec(QStringLiteral(
            "INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, spxl, yssj1, yssj2) VALUES"
            " ('P1', '手机一', 'X1', '台', 'zzsys', '01', '001', 150, 100),"
            " ('P2', '手机二', 'X2', '台', 'zzsys', '01', '001', 80, 50);"
            "INSERT INTO yhda (orderno, unit, zjm) VALUES ('K1', '张三', 'zs'), ('G1', '华强电讯', 'hqdx');"
            "INSERT INTO yhzh (zh, zhmc) VALUES ('2-工行', '工行'), ('1-现金', '现金');"
            "INSERT INTO ckxx (ckdm, ckmc) SELECT '02', '二号库' WHERE NOT EXISTS (SELECT 1 FROM ckxx WHERE ckdm = '02');"));
        ui.dialogs.acknowledgeOkMessages();
    }

    documents::sales_return::w_xsd_th& openSalesReturn()
    {
        return openAs<documents::sales_return::w_xsd_th>("w_xsd_th");
    }
    documents::purchase_return::w_jh_th& openPurchaseReturn()
    {
        return openAs<documents::purchase_return::w_jh_th>("w_jh_th");
    }

    // A stored document of kind `lx` dated `rq`, with one line of P1 per serial at `price`.
    void storeDocument(const char* djhm, int lx, const char* rq, std::initializer_list<const char*> serials = {},
                       int price = 100, const char* spdm = "P1")
    {
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, orderno, jsr, ckdm, je, yk) VALUES"
                            " ('%1', '%2', %3, 'K1', 'op1', '01', 0, 0)")
                 .arg(QString::fromLatin1(djhm), QString::fromLatin1(rq))
                 .arg(lx));
        for (const char* serial : serials)
            exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, dj, zk, ysje, yfje, cbdj, wb1) VALUES"
                                " ('%1', %2, '01', '%3', 1, %4, %4, 1, %4, %4, %4, '%5')")
                     .arg(QString::fromLatin1(djhm))
                     .arg(lx)
                     .arg(QString::fromLatin1(spdm))
                     .arg(price)
                     .arg(QString::fromLatin1(serial)));
    }

    // Appends a complete line of `spdm`, with its amount in `amountColumn`.
    static void putLine(documents::DocumentWindow& w, const char* spdm, int sl, int price, const char* serial = nullptr,
                        const char* ckdm = "01")
    {
        const int row = writeLine(w, spdm, sl, price, QString::fromLatin1(w.member().lineAmountColumn), serial, false);
        rt::list::ListStore& lines = *w.dw_2->store();
        EXPECT_EQ(lines.setItem(row, u"cbdj", rt::Decimal(price)), 1);
        EXPECT_EQ(lines.setItem(row, u"ywdjmx_ckdm", QString::fromLatin1(ckdm)), 1);
    }

    // The partner, and the warehouse a sales return takes its goods into.
    static void fillHeader(documents::DocumentWindow& w, const char* orderno, const char* ckdm = "01")
    {
        EXPECT_EQ(w.dw_1->setText(1, u"orderno", QString::fromLatin1(orderno)), 1);
        if (ckdm)
            EXPECT_EQ(w.dw_1->setText(1, u"ckdm", QString::fromLatin1(ckdm)), 1);
    }

    // A refund of `amount` typed into the hidden refund part on the account 1-现金, as its own
    // edits mark it.
    static void refund(documents::DocumentWindow& w, int amount) { refundForTest(w, amount); }

public:
    static void refundForTest(documents::DocumentWindow& w, int amount)
    {
        EXPECT_EQ(w.dw_3->setText(1, u"zh", QStringLiteral("1-现金")), 1);
        typeCashAmount(w, QString::number(amount));
    }
};

} // namespace test

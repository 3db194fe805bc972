#pragma once

#include "tests/documents/family/window/contract_fixture.h"

#include "documents/exchange/window/register_exchange_windows.h"
#include "documents/exchange/window/w_xshj.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/testing/window_test_support.h"

namespace test {

// The contract's database on the working day 2024-05-01 with the account 现金 and three stored
// handsets: A123456789 (P1) sold on a sales line, B555000111 (Q2) bought at 1500.00, and
// C777000222 (Q2) only handed out by an earlier exchange (kind 46) and returned (kind 41).
class ExchangeFixture : public contract::ContractFixture {
protected:
    void SetUp() override
    {
        ContractFixture::SetUp();
        common::globals().unyr = QDate(2024, 5, 1);
        common::globals().uckmc.clear();
        common::globals().uckdm.clear();
        exec(QStringLiteral(
            "INSERT INTO yhzh (zh, zhmc) VALUES ('现金', '现金');"
            "UPDATE yhda SET deputy = '王五', phone = '13800000000', address = '深圳华强北' WHERE orderno = 'K1';"
            "INSERT INTO ywdj (djhm, lx, rq, ckdm) VALUES ('XS1', 2, '2024-04-01', '01'), ('JH1', 1, '2024-04-01', '01'),"
            " ('X46', 46, '2024-04-02', '01'), ('TH1', 41, '2024-04-03', '01');"
            "INSERT INTO ywdjmx (djhm, lx, spdm, sl, zkdj, ckdm, wb1) VALUES"
            " ('XS1', 2, 'P1', 1, 150, '01', 'A123456789'), ('JH1', 1, 'Q2', 1, 1500, '01', 'B555000111'),"
            " ('X46', 46, 'Q2', 1, 80, '01', 'C777000222'), ('TH1', 41, 'Q2', 1, 80, '01', 'C777000222');"));
        said();
    }

    documents::exchange::w_xshj& openExchange()
    {
        static const contract::ContractMember exchange{.className = "w_xshj",
                                                       .registerWindows = documents::exchange::registerExchangeWindows,
                                                       .quantityMissing = "",
                                                       .blankLine = "商品明细中有空行，请检查！",
                                                       .savedLog = "换机数据维护成功!",
                                                       .deletedLog = "销售单数据删除成功",
                                                       .numberInLogs = documents::NumberInLogs::Neither};
        return dynamic_cast<documents::exchange::w_xshj&>(openMember(exchange));
    }

    // A pair added by the old side's 增行, its two serials typed key by key.
    static void typePair(documents::exchange::w_xshj& w, const char* oldSerial, const char* newSerial)
    {
        press(w, "cb_5");
        leaveTheLines(w);
        const int row = w.dw_2->store()->rowCount();
        typeInto(*w.dw_2, row, u"ywdjmx_wb1", QString::fromLatin1(oldSerial));
        typeInto(*w.dw_5, row, u"ywdjmx_wb1", QString::fromLatin1(newSerial));
    }

    // A pair whose products are typed by code.
    static void typeProducts(documents::exchange::w_xshj& w, const char* oldProduct, const char* newProduct)
    {
        press(w, "cb_5");
        leaveTheLines(w);
        const int row = w.dw_2->store()->rowCount();
        typeInto(*w.dw_2, row, u"spdm", QString::fromLatin1(oldProduct));
        typeInto(*w.dw_5, row, u"spdm", QString::fromLatin1(newProduct));
    }

    // The operator clicks into the header, so that the next cell typed into opens afresh.
    static void leaveTheLines(documents::exchange::w_xshj& w)
    {
        w.dw_1->setFocus();
        rt::testing::processEvents();
    }

    // The partner K1 typed into the header.
    static void typePartner(documents::exchange::w_xshj& w) { typeInto(*w.dw_1, 1, u"orderno", QStringLiteral("K1")); }

    static QString cellOf(const rt::list::ListControl& list, int row, const char16_t* column)
    {
        return list.store()->item(row, column).toString();
    }
};

} // namespace test

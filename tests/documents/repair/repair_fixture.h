#pragma once

#include "tests/documents/family/window/contract_fixture.h"

#include "documents/repair/view/register_repair_view_windows.h"
#include "documents/repair/window/w_wxd.h"

#include <cstring>

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace test {

// The contract's database with R4 selling at 120.00 and bought at 80.00, and the repair
// window or its view opened, shown and active.
class RepairFixture : public contract::ContractFixture {
protected:
    void SetUp() override
    {
        ContractFixture::SetUp();
        exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, spxl, yssj1, yssj2) VALUES"
                            " ('R4', '手机四', 'X4', '部', 'zzsys', '01', '001', 120, 80)"));
    }

    documents::repair::w_wxd& openRepair()
    {
        return dynamic_cast<documents::repair::w_wxd&>(openMember(contract::member("w_wxd")));
    }

    // The repair WX140401001 of 1 April 2014, handled by A: 张三's handset received, one line
    // of R4 (2 pieces, fee 30) in 01, for the partner `orderno` (none when null); a receipt of
    // `receipt` on 1-现金 when it is not null.
    static void storeRepair(const char* orderno = nullptr, const char* receipt = nullptr)
    {
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, jsr, orderno, wb1, wb3, je1, je2, je3, je4, je, ckdm) VALUES"
                            " ('WX140401001', '2014-04-01 00:00:00', 43, 'A', %1, '张三', '客户送修', 1, 1, 1, 1, 30, '01');"
                            "INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zk, zkdj, dj, qtje, ysje, cbdj, je1) VALUES"
                            " ('WX140401001', 431, '01', 'R4', 2, 1, 120, 120, 0, 240, 80, 30)")
                 .arg(orderno ? QStringLiteral("'%1'").arg(QString::fromLatin1(orderno)) : QStringLiteral("NULL")));
        if (receipt)
            exec(QStringLiteral("INSERT INTO xjdj (djhm, rq, lx, orderno, jsr, zh, skje, fkje, kmdm, xjdjhm, zy) VALUES"
                                " ('WX140401001', '2014-04-01', 2, %1, 'A', '1-现金', %2, 0, '销售收款',"
                                " 'SK20140401001', '销售收款[销售单:WX140401001]')")
                     .arg(orderno ? QStringLiteral("'%1'").arg(QString::fromLatin1(orderno)) : QStringLiteral("NULL"),
                          QString::fromLatin1(receipt)));
    }

    // The stored repair `number` in `className`: the entry window loads it, the view opens on it.
    documents::DocumentWindow& openStored(const char* className, const QString& number = QStringLiteral("WX140401001"))
    {
        if (std::strcmp(className, "w_wxd") == 0) {
            auto& w = openRepair();
            w.loadDocument(number);
            return w;
        }
        documents::repair::registerRepairViewWindows(rt::windowClasses(), test::documentClock());
        return openView(className, number);
    }

    // Types a line of product `spdm` into a line 增行 adds, with its quantity and its fee.
    static void typeRepairLine(documents::DocumentWindow& w, const char* spdm, const char* sl, const char* fee)
    {
        press(w, "cb_5");
        const int row = w.dw_2->store()->rowCount();
        typeInto(*w.dw_2, row, u"spdm", QString::fromLatin1(spdm));
        typeInto(*w.dw_2, row, u"sl", QString::fromLatin1(sl));
        typeInto(*w.dw_2, row, u"ywdjmx_je1", QString::fromLatin1(fee));
    }

    static QString lineCell(documents::DocumentWindow& w, int row, const char16_t* column)
    {
        return w.dw_2->store()->item(row, column).toString();
    }
};

} // namespace test

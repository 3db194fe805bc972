#pragma once

#include "tests/documents/family/window/contract_fixture.h"

#include "documents/price_adjustment/window/w_jhtj.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include <QAbstractButton>
#include <QTest>

namespace test {

// The contract's database with P3 bought at 12.50 beside P1 at 117, and the adjustment
// window opened, shown and active.
class AdjustmentFixture : public contract::ContractFixture {
protected:
    void SetUp() override
    {
        ContractFixture::SetUp();
        exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, spxl, yssj1, yssj2) VALUES"
                            " ('P3', '手机三', 'X3', '部', 'zzsys', '01', '001', 20, 12.50)"));
    }

    documents::price_adjustment::w_jhtj& openAdjustment()
    {
        return dynamic_cast<documents::price_adjustment::w_jhtj&>(openMember(contract::member("w_jhtj")));
    }

    // A stored adjustment of supplier K1 with one line of `sl` P3 from 12.50 to 10.00.
    static void storeAdjustment(const char* djhm, const char* rq, int sl = 2)
    {
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, orderno, jsr, ckdm, kpqk, qk, je, yk) VALUES"
                            " ('%1', '%2', 444, 'K1', 'A', '01', '收据', '应付款', %3, %3);"
                            "INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, dj, zk, je1, qtje, ysje) VALUES"
                            " ('%1', 444, '01', 'P3', %4, 12.50, 12.50, 1, 10, 0, %3)")
                 .arg(QString::fromLatin1(djhm), QString::fromLatin1(rq))
                 .arg(2.5 * sl, 0, 'f', 2)
                 .arg(sl));
    }

    // Clicks a button of the header form (b_1, b_dh) with the mouse.
    static void pressInHeader(documents::DocumentWindow& w, const char* name)
    {
        auto* button = w.dw_1->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static QString lineCell(documents::DocumentWindow& w, int row, const char16_t* column)
    {
        return w.dw_2->store()->item(row, column).toString();
    }
};

} // namespace test

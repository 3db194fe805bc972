#pragma once

#include "tests/documents/family/window/contract_fixture.h"

#include "documents/repair/window/w_wxd.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace test {

// The contract's database with R4 selling at 120.00 and bought at 80.00, and the repair
// window opened, shown and active.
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

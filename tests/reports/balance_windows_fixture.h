#pragma once

#include "master_data_fixture.h"
#include "report_test_clock.h"

#include "reports/register_balance_report_windows.h"

#include "common/preview/register_preview_windows.h"
#include "common/windows/register_common_windows.h"

namespace test {

// The partners' balance and statement windows on today's 5 March 2024, with the preview and
// the common dialogs they open.
class BalanceWindowsFixture : public MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        reports::registerBalanceReportWindows(rt::windowClasses(), reportTestClock());
        common::registerPreviewWindows(rt::windowClasses());
        common::registerCommonWindows(rt::windowClasses());
    }
};

} // namespace test

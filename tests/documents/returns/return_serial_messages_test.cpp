// A serial the return cannot find, typed key by key into 手机串号 and left with Tab: each return
// tells it once, in its own words, and keeps the typed serial in the cell.
#include "tests/documents/family/window/contract_fixture.h"

#include "list/store/list_store.h"

namespace {

using test::contract::ContractFixture;

class ReturnSerialMessages : public ContractFixture {};

TEST_F(ReturnSerialMessages, AnUnknownSerialIsToldOnceAndKeptAsTyped)
{
    const struct {
        const char* window;
        const char* told;
    } returns[] = {{"w_xsd_th", "手机串号:NEVER未销售出库,请检查"}, {"w_jh_th", "手机串号:NEVER未入库,请检查"}};
    for (const auto& r : returns) {
        SCOPED_TRACE(r.window);
        auto& w = openMember(test::contract::member(r.window));
        if (w.dw_2->store()->rowCount() == 0)
            press(w, "cb_5");
        said();
        typeInto(*w.dw_2, 1, u"ywdjmx_wb1", QStringLiteral("NEVER"));
        EXPECT_EQ(said(), QString::fromUtf8(r.told));
        EXPECT_EQ(w.dw_2->store()->item(1, u"ywdjmx_wb1").toString(), "NEVER");
        EXPECT_TRUE(w.dw_2->store()->item(1, u"spdm").isNull());
        closeUnsaved(w);
    }
}

} // namespace

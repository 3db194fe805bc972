// The operator's presses into a document's lines. A double-click opens the member's product
// picker from the cells that name the product, whatever the line holds, and from nowhere else:
// another cell, a heading, the room below the lines. A click into empty lines starts the first
// line; a click on a heading sorts nothing.
#include "contract_fixture.h"
#include "list_presses.h"

#include "list/store/list_store.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

namespace {

using test::contract::ContractFixture;
using test::contract::PickerStandIn;

struct DoubleClickCase {
    const char* window;
    const char* picker;
    const char* object;   // null: the room below the lines
    int row;              // 0: the headings
    bool opens;
};

void PrintTo(const DoubleClickCase& c, std::ostream* out)
{
    *out << c.window << " " << (c.object ? c.object : "below the lines") << " of row " << c.row;
}

class LineDoubleClick : public ContractFixture, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(LineDoubleClick, OpensTheProductPickerOnlyFromTheProductCells)
{
    const DoubleClickCase& c = GetParam();
    auto& w = openMember(test::contract::member(c.window));
    // The picker itself where an earlier test of this program registered it.
    rt::windowClasses().add<PickerStandIn>(QString::fromLatin1(c.picker));
    if (w.dw_2->store()->rowCount() == 0)
        press(w, "cb_5");
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    ContractFixture::typeInto(*w.dw_2, 1, u"spdm", QStringLiteral("P1"));
    bool opened = false;
    if (c.opens)
        ui.modal.whenOpened(QString::fromLatin1(c.picker), [&](rt::Window& picker) {
            opened = true;
            rt::close(&picker);
        });

    if (c.object)
        test::doubleClickObject(*w.dw_2, c.row, c.object);
    else
        test::doubleClickBelowRows(*w.dw_2);

    EXPECT_EQ(opened, c.opens);
    EXPECT_EQ(rt::findWindow(QString::fromLatin1(c.picker)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Members, LineDoubleClick,
    ::testing::Values(DoubleClickCase{"w_xsd", "w_sel_cpxx_xsd", "spxx_xh", 1, true},
                      DoubleClickCase{"w_xsd", "w_sel_cpxx_xsd", "spxx_spmc", 1, true},
                      DoubleClickCase{"w_xsd", "w_sel_cpxx_xsd", "spdm", 1, false},
                      DoubleClickCase{"w_xsd", "w_sel_cpxx_xsd", "sl", 1, false},
                      DoubleClickCase{"w_xsd", "w_sel_cpxx_xsd", "spxx_xh_t", 0, false},
                      DoubleClickCase{"w_xsd", "w_sel_cpxx_xsd", nullptr, 0, false},
                      DoubleClickCase{"w_jh_th", "w_sel_cpxx_th", "spdm", 1, true},
                      DoubleClickCase{"w_jh_th", "w_sel_cpxx_th", "spxx_xh", 1, true},
                      DoubleClickCase{"w_jh_th", "w_sel_cpxx_th", "spxx_spmc", 1, false},
                      DoubleClickCase{"w_jh_th", "w_sel_cpxx_th", "ywdjmx_wb1", 1, false},
                      DoubleClickCase{"w_jh_th", "w_sel_cpxx_th", "spdm_t", 0, false},
                      DoubleClickCase{"w_jh_th", "w_sel_cpxx_th", nullptr, 0, false},
                      DoubleClickCase{"w_xsd_th", "w_sel_cpxx_xsd_th", "spdm", 1, true},
                      DoubleClickCase{"w_xsd_th", "w_sel_cpxx_xsd_th", "spxx_xh", 1, true},
                      DoubleClickCase{"w_xsd_th", "w_sel_cpxx_xsd_th", "spxx_spmc", 1, false},
                      DoubleClickCase{"w_xsd_th", "w_sel_cpxx_xsd_th", nullptr, 0, false},
                      DoubleClickCase{"w_ckdb_pl", "w_sel_cpxx_ckdb", "spxx_xh", 1, true},
                      DoubleClickCase{"w_ckdb_pl", "w_sel_cpxx_ckdb", "spxx_spmc", 1, true},
                      DoubleClickCase{"w_ckdb_pl", "w_sel_cpxx_ckdb", "spdm", 1, false},
                      DoubleClickCase{"w_ckdb_pl", "w_sel_cpxx_ckdb", "spxx_xh_t", 0, false},
                      DoubleClickCase{"w_ckdb_pl", "w_sel_cpxx_ckdb", nullptr, 0, false}));

class LineClicks : public ContractFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(LineClicks, IntoEmptyLinesStartOneLineAndOnAHeadingKeepTheOrder)
{
    const test::contract::ContractMember& m = test::contract::member(GetParam());
    auto& w = openMember(m);
    rt::list::ListStore& lines = *w.dw_2->store();
    while (lines.rowCount() > 0)
        ASSERT_EQ(lines.deleteRow(1), 1);
    w.dw_1->setFocus();
    test::clickBelowRows(*w.dw_2);
    EXPECT_EQ(lines.rowCount(), 1);
    test::clickBelowRows(*w.dw_2);
    EXPECT_EQ(lines.rowCount(), 1) << "a second click into lines that have the focus adds none";

    typeLine(w, m, "Q2", "1");
    typeLine(w, m, "P1", "1");
    ASSERT_EQ(lines.rowCount(), 2);
    test::clickObject(*w.dw_2, 0, "spdm_t");
    EXPECT_EQ(lines.item(1, u"spdm").toString() + u',' + lines.item(2, u"spdm").toString(), u"Q2,P1");
}

INSTANTIATE_TEST_SUITE_P(Members, LineClicks, ::testing::Values("w_xsd", "w_jh_th", "w_xsd_th", "w_ckdb_pl"));

} // namespace

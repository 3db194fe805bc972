// Which cells of the program's lists mark the row the operator clicked: each list of the
// table is shown with three empty rows, the operator clicks a cell of the second, and the
// grab of the list shows the marked cells of that row on the marking colour, the other
// cells named and the first row not.
#include "app/register_all_functions.h"

#include "list/def/program_definitions.h"
#include "list/expr/program_functions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <vector>

namespace {

const QColor kCyan(0, 255, 255);
const QColor kBlack(0, 0, 0);

// One list and what a click on it must show. `marked` needs at least one cell, since the test
// clicks the first of them; `unmarked` may be empty, and then nothing more is checked.
struct MarkedCells {
    const char* definition;
    QColor mark;
    std::vector<const char*> marked;     // on the mark in the clicked row
    std::vector<const char*> unmarked;   // never on it
};

// From the lists' own descriptions.
const MarkedCells kLists[] = {
    // the transfer lines: 备注 alone
    {"d_ckdbmx_rk", kCyan, {"bz"}, {"spdm", "sl", "zkdj", "qtje", "ywdjmx_wb1", "yfje"}},
    {"d_ckdbmx_ck", kCyan, {"bz"}, {"spdm", "sl", "zkdj", "qtje", "ywdjmx_wb1", "yfje"}},
    {"d_sel_ckdb", kCyan, {"ywdj_rq", "ywdj_djhm"}, {"ywdj_ckdm"}},
    // master data
    {"d_bmxx", kCyan, {"bmdm"}, {"bmmc"}},
    {"d_right", kCyan, {"dm", "mc"}, {}},
    {"d_sel_khxx_2", kCyan, {"orderno", "unit", "address", "zjm", "phone"}, {"hydm_hymc"}},
    {"d_yhda", kCyan, {"orderno"}, {}},
    {"d_gysxx", kCyan, {"gysdm", "gysmc", "dz", "lxdh", "cz"}, {}},
    {"d_spdl", kCyan, {"lbdm", "lbmc", "bz"}, {}},
    {"d_spxl", kCyan, {"spdl", "lbdm", "lbmc", "bz"}, {}},
    {"d_spxx", kCyan, {"spmc"}, {"spdm", "xh"}},
    {"d_cd", kCyan, {"cdmc"}, {"bz"}},
    {"d_jldw", kCyan, {"jl", "jlmc"}, {}},
    {"d_skfs", kCyan, {"skfs"}, {"skmc"}},
    {"d_khlb", kCyan, {"lbdm"}, {"lbmc", "bz"}},
    {"d_dqdm", kCyan, {"dqdm"}, {"dqmc", "bz"}},
    {"d_ywyxx", kCyan, {"ywydm", "ywymc", "zb", "lxdh", "bz"}, {}},
    {"d_ck", kCyan, {"ckdm"}, {"ckmc", "bz"}},
    {"d_yhzh", kCyan, {"zh"}, {"zhmc", "bz"}},
    {"d_kmlb", kCyan, {"name"}, {"dm"}},
    {"d_fykm", kCyan, {"kmmc"}, {"kmdm"}},
    {"d_ylfl", kCyan, {"fldm", "flmc", "bz"}, {}},
    {"d_ylxx", kCyan, {"fldm"}, {"yldm", "ylmc"}},
    // pick lists
    {"d_sel_ysd", kCyan, {"ywdj_rq", "ywdj_djhm", "yhda_unit"}, {"yhda_zjm", "ywdj_je", "ywdj_yk"}},
    {"d_sel_ysd_th", kCyan, {"ywdj_rq", "ywdj_djhm", "yhda_unit"}, {"yhda_zjm"}},
    {"d_sel_xsd", kCyan, {"ywdj_rq", "ywdj_djhm", "yhda_unit"}, {"yhda_zjm", "ywdj_je", "ywdj_yk"}},
    {"d_sel_xsd_th", kCyan, {"ywdj_rq", "ywdj_djhm", "yhda_unit"}, {"yhda_zjm"}},
    {"d_sel_ylxx", kCyan, {"ylfl_flmc", "ylxx_yldm", "ylxx_ylmc"}, {}},
    {"d_sel_bjd", kCyan, {"ywdj_rq", "ywdj_djhm", "yhda_unit"}, {}},
    {"d_sel_wxd", kCyan, {"ywdj_rq", "ywdj_djhm", "wb1", "wb2"}, {}},
    {"d_sel_hj", kCyan, {"ywdj_rq", "ywdj_djhm", "yhda_unit"}, {"ywdj_ckdm", "yhda_zjm"}},
    {"d_sel_cpzz", kCyan, {"ywdj_rq", "ywdj_djhm", "yhda_unit"}, {}},
    {"d_sel_tc", kCyan, {"ywdj_rq", "ywdj_djhm", "yhda_unit"}, {"yhda_zjm"}},
    {"d_sel_ysd_fkd", kCyan, {"ywdj_rq"}, {"ywdj_djhm", "yhda_unit"}},
    {"d_sel_ysd_kctz", kCyan, {"ywdj_rq"}, {"ywdj_djhm", "ywdj_zy"}},
    {"d_sel_ysd_qckc", kCyan, {"ywdj_rq", "ywdj_djhm"}, {}},
    {"d_sel_cprkd", kCyan, {"ywdj_rq", "ywdj_djhm", "wb1"}, {}},
    {"d_sel_lyd", kCyan, {"ywdj_rq", "wb1"}, {"ywdj_djhm"}},
    {"d_sel_cpcf", kCyan, {"ywdj_rq", "ywdj_djhm", "yhda_unit"}, {}},
    {"d_sel_ckd", kCyan, {"ckd_ckdh", "ckd_rq", "bmxx_bmmc", "ckd_bz"}, {}},
    {"d_sel_gysxx", QColor(0, 0, 255), {"gysdm", "gysmc"}, {}},
    {"d_sel_zgd", kCyan, {"zgd_zgdh", "zgd_rq", "gysxx_gysmc"}, {}},
    {"d_cpxx", kCyan, {"spdm", "xh", "spmc", "dw", "gg", "spxx_zjm", "yhda_unit"}, {"yhda_zjm"}},
    {"d_cpxx_1", kCyan, {"spdm", "spmc", "xh", "yhda_unit"}, {}},
    {"d_cpxx_xz", kCyan, {"spdm", "spmc", "yhda_unit"}, {"xz"}},
    // document lines
    {"d_ysdmx", kCyan, {"ywdjmx_ckdm", "ywdjmx_wb1", "spdm", "sl", "zkdj", "qtje", "bz"}, {"yfje"}},
    {"d_jhdmx_th", kCyan, {"ywdjmx_ckdm", "spdm", "sl", "zkdj", "bz"}, {}},
    {"d_ysdmx_pd", kCyan, {"spdm", "spxx_spmc", "spxx_xh", "spxx_gg", "bz"}, {"sl"}},
    {"d_ysdmx_qc", kCyan, {"spdm", "spxx_spmc", "spxx_xh", "spxx_gg", "sl", "zkdj", "qtje", "bz"},
     {"ywdjmx_ckdm", "ywdjmx_wb1", "spxx_dw", "yfje"}},
    {"d_cprkdmx", kCyan, {"spdm", "spxx_spmc", "spxx_xh", "spxx_gg", "sl", "zkdj", "qtje", "bz"},
     {"ywdjmx_wb1", "spxx_dw", "yfje"}},
    {"d_lydmx", kCyan, {"spdm", "spxx_spmc", "spxx_xh", "spxx_gg", "sl", "zkdj", "qtje", "bz"},
     {"ywdjmx_wb1", "spxx_dw", "ysje"}},
    {"d_cpcfmx", kCyan, {"spdm", "spxx_xh", "spxx_spmc", "sl", "bz"}, {}},
    {"d_cpzzmx", kCyan, {"spdm", "spxx_xh", "spxx_spmc", "sl", "bz"}, {}},
    {"d_cpcfmx_bj", kCyan, {"spdm", "spxx_xh", "spxx_spmc", "sl", "bz"}, {}},
    {"d_cpzzmx_bj", kCyan, {"spdm", "spxx_xh", "spxx_spmc", "sl", "bz"}, {}},
    {"d_ysdmx_tjd", kCyan, {"spdm", "spxx_xh", "spxx_spmc", "sl", "zkdj", "bz"}, {"spxx_dw"}},
    {"d_wxdmx", kCyan, {"ywdjmx_ckdm", "ywdjmx_wb1", "spdm", "spxx_xh", "spxx_spmc", "sl", "ywdjmx_je1", "bz"},
     {"spxx_dw"}},
    {"d_hjmx", kCyan, {"bz"}, {"spdm", "ywdjmx_wb1"}},
    {"d_hjmx_1", kCyan, {"bz"}, {"spdm", "ywdjmx_wb1"}},
    {"d_xsdmx_bjd", kCyan, {"spdm", "spxx_xh", "spxx_spmc", "sl", "dj", "zk", "qtje", "bz"}, {}},
    // opening balances, records, ledgers and queries
    {"d_qcysk", kCyan, {"qcysk_orderno", "yhda_unit", "qcysk_je", "qcysk_yfje", "qcysk_bz"}, {}},
    {"d_qccpkc", kCyan, {"ckxx_ckmc", "qckc_spdm", "spxx_xh", "spxx_spmc", "yhda_unit", "qckc_sl", "qckc_cbdj", "kcje"}, {}},
    {"d_fkd_qtfy", kCyan, {"rq", "xjdjhm", "zy", "zh", "fkje", "xjdj_kmdm", "bz", "jsr"}, {}},
    {"d_skd_qtfy", kCyan, {"rq", "xjdjhm", "zy", "zh", "xjdj_skje", "xjdj_kmdm", "bz", "jsr"}, {}},
    {"d_skd", kCyan, {"rq", "xjdjhm", "zy", "zh", "xjdj_skje", "bz", "jsr"}, {}},
    {"d_cktz", kCyan, {"rq", "djhm", "kctz_zy", "spdm", "tzqsl", "yssl", "bz"}, {}},
    {"d_ckdb", kCyan, {"ckdb_rq", "ckdb_djhm", "ckdb_sjch", "ckdb_spdm", "ckdb_sl", "ckdb_bz"}, {}},
    {"d_sfcmx", kCyan, {"date", "no", "ckmc", "zy", "rk", "ck", "kc"}, {}},
    {"d_jylc", kCyan, {"rq", "djhm", "zy", "unit", "jsr", "bz"}, {}},
    {"d_xjyh", kCyan, {"rq", "xjdjhm", "zy", "zh", "skje", "fkje", "bz"}, {}},
    {"d_cx_qckc", kCyan, {"rq", "djhm", "ckmc", "spmc", "sl", "ywdjbz"}, {"compute_1"}},
    {"d_cx_cprk", kBlack, {"rq", "djhm", "ckmc", "spmc", "sl", "ywdjbz"}, {"compute_1"}},
    {"d_cx_lyd", kBlack, {"rq", "djhm", "ckmc", "spmc", "sl", "ywdjbz"}, {"compute_1"}},
    {"d_cx_jh", kBlack, {"rq", "djhm", "unit", "spmc", "sl", "yfje", "sccj"}, {"compute_1"}},
    {"d_cx_cktz", kBlack, {"rq"}, {"ckmc", "djhm"}},
    {"d_cx_spkc", kCyan, {"ckxx_ckmc", "spdm", "spxx_spmc", "sl", "cbdj", "je"}, {}},
    {"d_cx_spkc_sl", kCyan, {"ckxx_ckmc", "spdm", "spxx_spmc", "sl"}, {}},
    {"d_kcdj_xg", kCyan, {"ckxx_ckmc", "spdm", "spxx_spmc", "spxx_xh"}, {}},
    {"d_cx_xs", kCyan, {"rq"}, {"djhm", "unit", "sl"}},
    {"d_fwjl", kCyan, {"fwjl_rq"}, {"fwjl_djhm", "yhda_unit"}},
    {"d_dqdj", kCyan, {"rq", "djhm", "khmc", "je"}, {}},
    {"d_htxx", kCyan, {"htno"}, {"qdsj", "xf"}},
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// MarkedCells. Failure messages then name the list instead of dumping the bytes of the struct.
void PrintTo(const MarkedCells& cells, std::ostream* out)
{
    *out << cells.definition;
}

// Compares channel by channel with a tolerance of 12, and all three must pass. Against cyan (0,
// 255, 255), a green of 243 still counts as the mark and a green of 242 does not.
bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12
        && std::abs(a.blue() - b.blue()) <= 12;
}

// Runs the one test below once for each entry of kLists. GoogleTest makes a new fixture object
// each time, so no list, current row or click carries over from one entry to the next.
class CurrentRowColours : public ::testing::TestWithParam<MarkedCells> {
protected:
    // Called once, before the first list of the suite. The functions go into a table shared by the
    // whole process, so they are in place for each definition loaded afterwards and need no second
    // registration.
    static void SetUpTestSuite() { app::registerAllFunctions(rt::expr::programFunctions()); }

    // The ground of `cell` in `row` as drawn, in its top left corner, above any text.
    QColor groundOf(const QImage& picture, int row, const char* cell) const
    {
        // The rectangle is in the list's own coordinates and the grab covers the whole list from
        // its corner, so the rectangle can index the picture directly, at one image pixel to one
        // widget pixel.
        const QRect place = list->objectRect(row, QString::fromLatin1(cell));
        // These checks are EXPECT and not ASSERT because a fatal assertion can only be used in a
        // function returning void. After a failure the function still returns a colour, and the
        // test goes on to the other cells.
        EXPECT_FALSE(place.isEmpty()) << cell;
        EXPECT_TRUE(picture.rect().contains(place.center())) << cell << " lies outside the grab";
        // Three pixels in and two down keeps clear of the cell's very edge: a cell at (100, 40) is
        // sampled at (103, 42).
        return picture.pixelColor(place.left() + 3, place.top() + 2);
    }

    // Held by the fixture and not by the test body, so that groundOf can ask it for the place of a
    // cell.
    std::unique_ptr<rt::list::ListControl> list;
};

// Builds the list, makes row 1 current, clicks row 2 and then reads colours from one picture of
// the result. The order matters: places can be asked for only after the list is shown and laid
// out, and the picture is taken only after the click has been dealt with.
TEST_P(CurrentRowColours, MarkTheClickedRowInTheirOwnCells)
{
    const MarkedCells& expected = GetParam();
    list = std::make_unique<rt::list::ListControl>(QStringLiteral("dw_1"), rt::UnitRect{0, 0, 2000, 1000});
    ASSERT_EQ(list->setDataObject(rt::list::programDefinitions(), QString::fromLatin1(expected.definition)), 1);
    // Looked at, not typed into: the cell clicked shows its row's ground, no editor over it.
    list->setReadOnly(true);
    // Rows are counted from 1. Three of them give the clicked row a neighbour on each side, and
    // the row above it serves as the unmarked comparison.
    for (int i = 0; i < 3; ++i)
        ASSERT_GT(list->store()->insertRow(0), 0);
    // Row 1 is made current first, so that only the click can bring the current row to 2.
    ASSERT_EQ(list->setRow(1), 1);
    // Wide enough for the cells to lie inside the widget. The grab shows nothing beyond its edge,
    // and groundOf fails a cell whose centre falls outside.
    list->resize(3200, 400);
    list->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    QApplication::processEvents();

    // Only the first marked cell is clicked, yet all the marked cells are checked: the mark
    // belongs to the row, not to the cell under the pointer.
    const QRect clicked = list->objectRect(2, QString::fromLatin1(expected.marked.front()));
    ASSERT_FALSE(clicked.isEmpty());
    // QTest delivers the click to the widget it is given and does not look for a child under the
    // point. The child that covers the cell is therefore found first, and the point is mapped into
    // that child's coordinates.
    QWidget* target = list->childAt(clicked.center());
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(list.get(), clicked.center()));
    // Lets work posted by the click finish before the current row is read and the picture taken.
    QApplication::processEvents();
    ASSERT_EQ(list->getRow(), 2);

    // One picture serves all the checks, so the clicked row and the row above it are compared as
    // drawn at the same moment.
    const QImage picture = list->grab().toImage();
    for (const char* cell : expected.marked) {
        EXPECT_TRUE(near(groundOf(picture, 2, cell), expected.mark))
            << cell << " of the clicked row shows " << groundOf(picture, 2, cell).name().toStdString();
        // Without this, a column that has the marking colour as its ordinary ground in every row
        // would pass the check above.
        EXPECT_FALSE(near(groundOf(picture, 1, cell), expected.mark)) << cell << " of another row is marked";
    }
    for (const char* cell : expected.unmarked)
        EXPECT_FALSE(near(groundOf(picture, 2, cell), expected.mark)) << cell << " of the clicked row is marked";
}

// Each test is named after its definition, as in
// ProgramLists/CurrentRowColours.MarkTheClickedRowInTheirOwnCells/d_bmxx. GoogleTest wants these
// names unique and made of letters, digits and underscores, so a definition can stand in kLists
// only once.
INSTANTIATE_TEST_SUITE_P(ProgramLists, CurrentRowColours, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.definition); });

} // namespace

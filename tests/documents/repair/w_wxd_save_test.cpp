// The save of a repair: the line kind from the state, the summary from the state and the
// customer, the lines' own warehouse, no stock moved; and the vendor button.
#include "repair_fixture.h"

#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QAbstractButton>
#include <QTest>

namespace {

using test::RepairFixture;
using test::number;

// The partner picker as far as the header needs it: it closes with what the test returns.
class PartnerPickerStandIn : public rt::Window {
public:
    PartnerPickerStandIn() : Window(rt::WindowKind::Response) {}
};

class RepairSave : public RepairFixture {
protected:
    void SetUp() override
    {
        RepairFixture::SetUp();
        rt::windowClasses().add<PartnerPickerStandIn>(QStringLiteral("w_sel_khxx"));
    }
    QString storedLines(const QString& djhm)
    {
        return text(QStringLiteral("SELECT group_concat(lx || ':' || ckdm, ',') FROM ywdjmx WHERE djhm = '%1'").arg(djhm));
    }
};

// The state gives every line its kind: away or handed back 441, anything else 431.
TEST_F(RepairSave, TheStateGivesTheLinesTheirKind)
{
    const struct {
        const char* state;
        const char* lines;
    } cases[] = {
        {"返厂维修", "441:01,441:01"}, {"客户取机", "441:01,441:01"}, {"客户送修", "431:01,431:01"},
        {"厂家返回", "431:01,431:01"}, {"客户送修 ", "431:01,431:01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        auto& w = openRepair();
        const QString stockBefore = stockRows();
        w.dw_1->store()->setItem(1, u"wb3", QString::fromUtf8(c.state));
        typeRepairLine(w, "R4", "1", "30");
        typeRepairLine(w, "P1", "2", "10");
        const QString djhm = number(w);
        press(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(storedLines(djhm), c.lines);
        EXPECT_EQ(text(QStringLiteral("SELECT ckdm || '|' || printf('%.2f', je) FROM ywdj WHERE djhm = '%1'").arg(djhm)),
                  "01|40.00");
        EXPECT_EQ(stockRows(), stockBefore);
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM xjdj")), "0");
        rt::close(&w);
        said();
    }
}

TEST_F(RepairSave, TheSummaryIsTheStateAndTheCustomer)
{
    const struct {
        bool nullCustomer;
        const char* customer;
        const char* zy;
    } cases[] = {
        {true, "", "客户送修: [未填]"},
        {false, "", "客户送修: []"},
        {false, "散客", "客户送修: [散客]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zy);
        auto& w = openRepair();
        w.dw_1->store()->setItem(1, u"wb1", c.nullCustomer ? rt::Value() : rt::Value(QString::fromUtf8(c.customer)));
        typeRepairLine(w, "R4", "1", "30");
        const QString djhm = number(w);
        press(w, "cb_3");
        EXPECT_EQ(text(QStringLiteral("SELECT zy FROM ywdj WHERE djhm = '%1'").arg(djhm)), c.zy);
        rt::close(&w);
        said();
    }
}

// The vendor button writes the partner's name into wb2, not its code, and marks the repair.
TEST_F(RepairSave, TheVendorButtonWritesThePartnersName)
{
    auto& w = openRepair();
    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) {
        rt::closeWithReturn(&picker, QStringLiteral(" K1 "));
    });
    auto* button = w.dw_1->findChild<QAbstractButton*>(QStringLiteral("b_1"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(header(w, u"wb2"), "华强电讯");
    EXPECT_TRUE(header(w, u"orderno").isEmpty());
    EXPECT_TRUE(w.if_changed);
}

} // namespace

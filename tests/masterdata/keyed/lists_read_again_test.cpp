// What the record lists read again when their entry dialog closes, as the operator leaves it:
// 增 加 or 修 改 clicked on the list, the dialog left by its exit button while another
// operator stores a row. After an add left unsaved the list is not read again; after a modify
// it is, whatever the dialog handed back.
#include "masterdata/accounts/register_account_windows.h"
#include "masterdata/staff/register_staff_windows.h"
#include "masterdata/warehouses/register_warehouse_windows.h"

#include "tests/masterdata/support/master_data_fixture.h"
#include "typed_cells.h"

#include "list/store/list_store.h"

namespace {

class ListsReadAgain : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        masterdata::registerWarehouseWindows(rt::windowClasses());
        masterdata::registerAccountWindows(rt::windowClasses());
        masterdata::registerStaffWindows(rt::windowClasses());
        ui.dialogs.acknowledgeOkMessages();
    }
};

TEST_F(ListsReadAgain, AnAddLeftUnsavedReadsNothingAndAModifyLeftReadsTheList)
{
    const struct Case {
        const char* list;
        const char* add;
        const char* modify;
        const char* dialog;
        const char* table;
        const char* columns;
        const char* stored;
        const char* meanwhile[2];
    } cases[] = {
        {"w_ck", "cb_1", "cb_5", "w_ckxxlr", "ckxx", "ckdm, ckmc", "('11', '东库')", {"('12', '他处一')", "('13', '他处二')"}},
        {"w_yhzh", "cb_1", "cb_5", "w_yhzhlr", "yhzh", "zh, zhmc", "('A1', '工行')", {"('A2', '农行')", "('A3', '建行')"}},
        {"w_ywyxx", "cb_1", "cb_3", "w_ywyxxlr", "ywyxx", "ywydm, ywymc", "('101', '张三')", {"('102', '李四')", "('103', '王五')"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(QString::fromLatin1(c.table), QString::fromLatin1(c.columns));
        exec(insert + QString::fromUtf8(c.stored));
        rt::Window& w = open(QString::fromLatin1(c.list));
        const int before = rows(w).rowCount();
        ASSERT_GT(before, 0);
        // Each row stored meanwhile, the dialog left; the first shows only with the read that
        // follows the modify.
        const struct {
            const char* button;
            int shown;
        } steps[] = {{c.add, before}, {c.modify, before + 2}};
        for (int step = 0; step < 2; ++step) {
            ui.modal.whenOpened(QString::fromLatin1(c.dialog), [&](rt::Window& dialog) {
                exec(insert + QString::fromUtf8(c.meanwhile[step]));
                test::pressButton(dialog, "cb_2");
            });
            test::pressButton(w, steps[step].button);
            EXPECT_EQ(rows(w).rowCount(), steps[step].shown) << steps[step].button;
        }
        EXPECT_TRUE(allSaid()) << said().toStdString();
        rt::close(&w);
    }
}

} // namespace

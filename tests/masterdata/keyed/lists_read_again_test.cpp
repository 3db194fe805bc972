// What the record lists read again, as the operator works them: 增 加 or 修 改 clicked on the
// list and the dialog left by its exit button while another operator stores a row; 删 除
// clicked and answered Yes while a trigger stores a row with the deletion or refuses it.
#include "masterdata/accounts/register_account_windows.h"
#include "masterdata/staff/register_staff_windows.h"
#include "masterdata/warehouses/register_warehouse_windows.h"

#include "tests/masterdata/support/master_data_fixture.h"
#include "list_presses.h"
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

// A deletion the database took is not followed by a read (the row the trigger stored with it
// does not show); one it refused is, so the row shows again as stored.
TEST_F(ListsReadAgain, OnlyARefusedDeletionReadsTheListAgain)
{
    const struct Case {
        const char* list;
        const char* table;
        const char* columns;
        const char* name;   // the column clicked to choose the row
        const char* stored;
        const char* storedWithTheDeletion;
    } cases[] = {
        {"w_ck", "ckxx", "ckdm, ckmc", "ckmc", "('21', '东库'), ('22', '西库')", "('29', '触发')"},
        {"w_yhzh", "yhzh", "zh, zhmc", "zhmc", "('B1', '工行'), ('B2', '农行')", "('B9', '触发')"},
        {"w_ywyxx", "ywyxx", "ywydm, ywymc", "ywymc", "('201', '张三'), ('202', '李四')", "('209', '触发')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const QString table = QString::fromLatin1(c.table);
        const QString columns = QString::fromLatin1(c.columns);
        exec(QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(table, columns, QString::fromUtf8(c.stored)));
        exec(QStringLiteral("CREATE TRIGGER noted_%1 AFTER DELETE ON %1 BEGIN INSERT INTO %1 (%2) VALUES %3; END")
                 .arg(table, columns, QString::fromUtf8(c.storedWithTheDeletion)));
        rt::Window& w = open(QString::fromLatin1(c.list));
        const int before = rows(w).rowCount();
        ::test::clickObject(list(w), before, c.name);
        ASSERT_EQ(list(w).getRow(), before);
        ui.dialogs.answer(1);
        test::pressButton(w, "cb_2");
        EXPECT_EQ(rows(w).rowCount(), before - 1);
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM %1").arg(table)), QString::number(before));

        exec(QStringLiteral("DROP TRIGGER noted_%1;"
                            "CREATE TRIGGER kept_%1 BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, '不删'); END")
                 .arg(table));
        ::test::clickObject(list(w), before - 1, c.name);
        ui.dialogs.answer(1);
        test::pressButton(w, "cb_2");
        EXPECT_EQ(rows(w).rowCount(), before);
        exec(QStringLiteral("DROP TRIGGER kept_%1").arg(table));
        rt::close(&w);
    }
}

} // namespace

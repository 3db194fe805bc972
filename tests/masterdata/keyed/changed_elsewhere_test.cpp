// A row another program changed or deleted while a keyed dialog or list held it: 保存 writes
// nothing, the list's box says the row was changed elsewhere, then the window says the save
// failed, and the typed value stays for another try.
#include "record_fixture.h"
#include "database_file_clients.h"

#include "masterdata/accounts/register_account_windows.h"
#include "masterdata/warehouses/register_warehouse_windows.h"

#include "tests/masterdata/support/typed_cells.h"

#include "list/views/list_control.h"

#include <sqlite3.h>

namespace {

class ChangedElsewhere : public test::RecordFixture {
protected:
    void SetUp() override
    {
        RecordFixture::SetUp();
        masterdata::registerWarehouseWindows(rt::windowClasses());
        masterdata::registerAccountWindows(rt::windowClasses());
    }

    // The boxes shown since `before`, joined by "|": a list's database-error box as its title,
    // a colon and its text, any other box by its text.
    QString toldSince(size_t before) const
    {
        QStringList told;
        const std::vector<rt::DialogRequest> shown = ui.dialogs.messages();
        for (size_t i = before; i < shown.size(); ++i)
            told << (shown[i].title == u"数据库错误" ? shown[i].title + u':' + shown[i].text : shown[i].text);
        return told.join(u'|');
    }
};

// Each window in modify mode on a stored row, its field typed into with the keys; then the
// other program changes or deletes that row, and 保存 (确定) is pressed with the mouse.
TEST_F(ChangedElsewhere, ASaveOfARowChangedByAnotherProgramIsToldByTheListThenFails)
{
    // Each statement names the row by %1, one row for the change and another for the delete.
    const struct Case {
        const char* window;
        bool dialog;                 // opened modally with an st_appstyle of lx 2 on `bh` or `id`
        const char* bh;
        const char16_t* column;
        const char* typed;
        const char* held;            // the typed value as the row holds it
        const char* save;
        const char* stored;          // the row, then what the other program does to it
        const char* changed;
        const char* deleted;
        const char* read;            // what the row holds
    } cases[] = {
        {"w_ckxxlr", true, "0%1", u"ckmc", "新名", "新名", "cb_1", "INSERT INTO ckxx (ckdm, ckmc) VALUES ('0%1', '库')",
         "UPDATE ckxx SET ckmc = '别处' WHERE ckdm = '0%1'", "DELETE FROM ckxx WHERE ckdm = '0%1'",
         "SELECT ckmc AS v FROM ckxx WHERE ckdm = '0%1'"},
        {"w_yhzhlr", true, "B%1", u"zhmc", "新名", "新名", "cb_1", "INSERT INTO yhzh (zh, zhmc) VALUES ('B%1', '农行')",
         "UPDATE yhzh SET zhmc = '别处' WHERE zh = 'B%1'", "DELETE FROM yhzh WHERE zh = 'B%1'",
         "SELECT zhmc AS v FROM yhzh WHERE zh = 'B%1'"},
        {"w_addqccpkc", true, nullptr, u"qckc_sl", "5", "5.000", "cb_1",
         "INSERT INTO qckc (id, spdm, ckdm, sl, cbdj) VALUES (%1, 'P1', '01', 3, 2.5)",
         "UPDATE qckc SET sl = 9 WHERE id = %1", "DELETE FROM qckc WHERE id = %1", "SELECT sl AS v FROM qckc WHERE id = %1"},
        // The list shows this one row only.
        {"w_qccpkc", false, nullptr, u"qckc_sl", "5", "5.000", "cb_3",
         "DELETE FROM qckc; INSERT INTO qckc (id, spdm, ckdm, sl, cbdj) VALUES (%1, 'P1', '01', 3, 2.5)",
         "UPDATE qckc SET sl = 9 WHERE id = %1", "DELETE FROM qckc WHERE id = %1", "SELECT sl AS v FROM qckc WHERE id = %1"},
    };
    for (const Case& c : cases) {
        for (const int key : {5, 6}) {
            const auto sql = [key](const char* text) { return QString::fromUtf8(text).arg(key); };
            const QString meanwhile = sql(key == 5 ? c.changed : c.deleted);
            SCOPED_TRACE(std::string(c.window) + ": " + meanwhile.toStdString());
            exec(sql(c.stored));
            const auto typeChangeElsewhereAndSave = [&](rt::Window& w) {
                test::typeIntoCell(w, list(w), 1, c.column, QString::fromUtf8(c.typed));
                test::OtherClient program(rt::sqlca().databasePath());
                ASSERT_EQ(program.run(meanwhile.toUtf8().constData()), SQLITE_OK);
                const QString changed = column(sql(c.read));
                const size_t before = ui.dialogs.messages().size();
                test::pressButton(w, c.save);
                EXPECT_EQ(toldSince(before), QStringLiteral("数据库错误:数据已被其他操作员修改或删除,请重新读取!|存盘失败!"));
                EXPECT_EQ(column(sql(c.read)), changed);
                EXPECT_EQ(rows(w).item(1, QStringView(c.column)).toString(), QString::fromUtf8(c.held));
                EXPECT_TRUE(w.isOpen());
            };
            if (c.dialog) {
                st_appstyle request;
                request.lx = 2;
                request.bh = c.bh ? sql(c.bh) : QString();
                request.id = c.bh ? 0 : key;
                ui.modal.whenOpened(QString::fromLatin1(c.window), [&](rt::Window& d) {
                    typeChangeElsewhereAndSave(d);
                    test::pressButton(d, "cb_2");
                });
                rt::openWithParm(QString::fromLatin1(c.window), std::any(request));
                continue;
            }
            rt::Window& w = open(QString::fromLatin1(c.window));
            typeChangeElsewhereAndSave(w);
            rt::close(&w);
        }
    }
}

} // namespace

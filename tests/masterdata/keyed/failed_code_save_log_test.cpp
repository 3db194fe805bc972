// The warehouse and bank account dialogs when the database refuses the write the operator
// typed and pressed 确定 for: what is told, what errtext keeps and what the operation log gets.
#include "record_fixture.h"

#include "masterdata/accounts/register_account_windows.h"
#include "masterdata/warehouses/register_warehouse_windows.h"

#include "common/globals/app_globals.h"

#include "db/sqlca.h"

namespace {

struct CodeDialog {
    const char* dialog;
    const char* table;
    const char16_t* code;
    const char16_t* name;
    const char* logSubject;
};

const CodeDialog kDialogs[] = {
    {"w_ckxxlr", "ckxx", u"ckdm", u"ckmc", "仓库信息"},
    {"w_yhzhlr", "yhzh", u"zh", u"zhmc", "帐户信息"},
};

class FailedCodeSaveLog : public test::RecordFixture {
protected:
    void SetUp() override
    {
        RecordFixture::SetUp();
        masterdata::registerWarehouseWindows(rt::windowClasses());
        masterdata::registerAccountWindows(rt::windowClasses());
    }

    // Opens the dialog in add mode on the database as `refuse` leaves it, types a new code and
    // name with the keys and presses 确定 with the mouse; `allow` then mends the database. Hands back what
    // 确定 told, joined by "|", and whether the dialog stayed open; 退出 (返回) then leaves it.
    QString typeAndSave(const CodeDialog& c, const QString& refuse, const QString& allow, bool& stayedOpen)
    {
        QString told;
        const QString dialog = QString::fromLatin1(c.dialog);
        exec(refuse);
        runDialog(dialog, 1, 0, [&](rt::Window& d) {
            typeInto(d, c.code, QStringLiteral("55"));
            typeInto(d, c.name, QStringLiteral("North"));
            const qsizetype before = ui.dialogs.messageTexts().size();
            QTest::mouseClick(d.control<QAbstractButton>(QStringLiteral("cb_1")), Qt::LeftButton);
            QApplication::processEvents();
            told = ui.dialogs.messageTexts().mid(before).join(u'|');
            stayedOpen = rt::findWindow(dialog) != nullptr;
            if (stayedOpen)
                QTest::mouseClick(d.control<QAbstractButton>(QStringLiteral("cb_2")), Qt::LeftButton);
        });
        exec(allow);
        return told;
    }
};

// A guard of the table refuses the row: its own words, then the dialog's "存盘失败!"; the log's
// failure line carries the guard's words after "…维护失败", and nothing is stored.
TEST_F(FailedCodeSaveLog, ARefusalByTheTableIsLoggedWithItsWords)
{
    for (const CodeDialog& c : kDialogs) {
        SCOPED_TRACE(c.dialog);
        const QString table = QString::fromLatin1(c.table);
        exec(QStringLiteral("DELETE FROM LOG"));
        bool stayedOpen = false;
        const QString told = typeAndSave(
            c, QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, '该记录不能保存'); END")
                .arg(table),
            QStringLiteral("DROP TRIGGER refuse"), stayedOpen);
        EXPECT_EQ(told, QStringLiteral("该记录不能保存|存盘失败!"));
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(logged(), QString::fromUtf8(c.logSubject) + QStringLiteral("维护失败该记录不能保存"));
        EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM %1 WHERE %2 = '55'")
                             .arg(table, QString::fromUtf16(c.code))),
                  "0");
    }
}

// A read-only database: one box, the failure text with the cause under it; errtext keeps the
// database's reason for the log line, which the read-only file itself cannot take.
TEST_F(FailedCodeSaveLog, APlainCauseIsToldOnceAndKeptInErrtext)
{
    for (const CodeDialog& c : kDialogs) {
        SCOPED_TRACE(c.dialog);
        common::globals().errtext.clear();
        bool stayedOpen = false;
        const QString told = typeAndSave(c, QStringLiteral("PRAGMA query_only = 1"), QStringLiteral("PRAGMA query_only = 0"),
                                         stayedOpen);
        EXPECT_EQ(told, QStringLiteral("存盘失败!\n数据库文件只读,不能保存!"));
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(common::globals().errtext, QStringLiteral("attempt to write a readonly database"));
    }
}

} // namespace

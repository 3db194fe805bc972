// What the operator reads when the database refuses a save of the partner and supplier
// windows, and when 确定 meets a supplier code still in its field: every message in its order,
// with the values typed and the buttons pressed.
#include "entry_form_place.h"
#include "partner_database.h"

#include "tests/runtime/list/views/typing.h"

#include "common/records/entry_dialog_protocol.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

const QString kGuard = QStringLiteral("该资料已被锁定");
const QString kFailed = QStringLiteral("存盘失败!");

class RefusedSaves : public PartnerDatabase {
protected:
    // Types `typed` over what `column` of the form's current row holds, as an operator does.
    static void type(rt::Window& dialog, rt::list::ListControl& form, QStringView column, const QString& typed)
    {
        test::focusFormColumn(dialog, form, column);
        QWidget* field = QApplication::focusWidget();
        ASSERT_NE(field, nullptr);
        auto* line = qobject_cast<QLineEdit*>(field);
        if (!line)
            line = field->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        line->selectAll();
        rt::list::test::typeText(field, typed);
    }
    static void press(rt::Window& w, const char* button)
    {
        QWidget* pressed = w.control<QWidget>(QString::fromLatin1(button));
        ASSERT_NE(pressed, nullptr) << button;
        QTest::mouseClick(pressed, Qt::LeftButton);
    }
    static void refuse(const char* table, const char* change)
    {
        exec(QStringLiteral("CREATE TRIGGER refused BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, '%3'); END")
                 .arg(QString::fromLatin1(change), QString::fromLatin1(table), kGuard));
    }
    // Opens the entry dialog `dialog` with `request`, runs `steps` in it and hands back what
    // it handed back.
    st_return inDialog(const char* dialog, const st_appstyle& request,
                       const std::function<void(rt::Window&, rt::list::ListControl&)>& steps)
    {
        ui.modal.whenOpened(QString::fromLatin1(dialog), [&](rt::Window& w) {
            steps(w, *w.control<rt::list::ListControl>(QStringLiteral("dw_1")));
        });
        return common::openEntryDialog(QString::fromLatin1(dialog), request);
    }
    static st_appstyle modify(const QString& code)
    {
        st_appstyle request;
        request.lx = 2;
        request.bh = code;
        return request;
    }
};

// An entry dialog whose save the database refuses: the list's own message of the refusal
// (for a partner code other rows use, the dialog's own words), then "存盘失败!"; the
// dialog stays open with what was typed, and nothing is stored.
TEST_F(RefusedSaves, AnEntryDialogTellsTheRefusalThenThatTheSaveFailed)
{
    addPartner(QStringLiteral("0005"), QStringLiteral("甲公司"));
    exec(QStringLiteral("INSERT INTO ywdj (djhm, orderno) VALUES ('XS1', '0005')"));
    const QString inUse = QStringLiteral("该代码已经在其它地方使用，不能更改或删除");
    struct Case {
        const char* dialog;
        st_appstyle request;
        const char* refusing;     // the table whose inserts are refused, if any
        const char16_t* column;   // typed into, then 保存 or 确定 pressed
        const char* typed;
        QString first;
    } cases[] = {
        {"w_khxxlr", common::addRequest(), "yhda", u"unit", "丙公司", kGuard},
        {"w_khxxlr", modify(QStringLiteral("0005")), nullptr, u"orderno", "0006", inUse},
        {"w_khxxlr_sel", common::addRequest(), "yhda", u"unit", "丙公司", kGuard},
        {"w_gysxxlr", common::addRequest(), "gysxx", u"gysdm", "d007", kGuard},
    };
    for (const Case& c : cases) {
        if (c.refusing)
            refuse(c.refusing, "INSERT");
        const qsizetype before = messages().size();
        const st_return back = inDialog(c.dialog, c.request, [&](rt::Window& w, rt::list::ListControl& form) {
            type(w, form, c.column, QString::fromUtf8(c.typed));
            press(w, "cb_1");
            EXPECT_TRUE(w.isOpen()) << c.dialog;
            EXPECT_EQ(form.store()->item(1, QString::fromUtf16(c.column)).toString(), QString::fromUtf8(c.typed))
                << c.dialog;
            press(w, "cb_2");
        });
        EXPECT_EQ(back.lx, 4) << c.dialog;
        ASSERT_EQ(messages().mid(before), (QStringList{c.first, kFailed})) << c.dialog << " " << c.typed;
        const std::vector<rt::DialogRequest> said = ui.dialogs.messages();
        EXPECT_EQ(said[std::size_t(before) + 1].title, QStringLiteral("提示框")) << c.dialog;
        if (c.refusing)
            exec(QStringLiteral("DROP TRIGGER refused"));
    }
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(orderno) FROM yhda WHERE orderno NOT IN ('zzsys', '零售')")),
              QStringLiteral("0005"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM gysxx")), QStringLiteral("0"));
}

// A list whose deletion the database refuses: the question, the list's message of the
// refusal, then "存盘失败!".
TEST_F(RefusedSaves, AListTellsTheRefusalOfADeletionThenThatTheSaveFailed)
{
    addPartner(QStringLiteral("0001"), QStringLiteral("甲公司"));
    exec(QStringLiteral("INSERT INTO gysxx (gysdm, gysmc) VALUES ('d001', '华南钢材')"));
    struct Case {
        const char* list;
        const char* table;
    } cases[] = {{"w_khxx", "yhda"}, {"w_gysxx", "gysxx"}};
    for (const Case& c : cases) {
        refuse(c.table, "DELETE");
        ASSERT_EQ(rt::open(QString::fromLatin1(c.list)), 1);
        rt::Window* w = rt::findWindow(QString::fromLatin1(c.list));
        ASSERT_NE(w, nullptr);
        const qsizetype before = messages().size();
        ui.dialogs.answer(1);   // Yes
        press(*w, "cb_2");
        EXPECT_EQ(messages().mid(before),
                  (QStringList{QStringLiteral("请确认是否删除当前记录?"), kGuard, kFailed}))
            << c.list;
        rt::close(w);
        exec(QStringLiteral("DROP TRIGGER refused"));
    }
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM yhda WHERE orderno = '0001'")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM gysxx")), QStringLiteral("1"));
}

// A code another row holds, typed and still in its field when the save button is pressed, is
// told once and stops the save; pressed again, the save goes on with the code the row held:
// the proposed code of a new partner, none for a new supplier (so the code is asked for), its
// own for a stored supplier; the other fields are saved as typed.
TEST_F(RefusedSaves, SavingWithATakenCodeInItsFieldGoesOnWithTheCodeTheRowHeld)
{
    addPartner(QStringLiteral("0007"), QStringLiteral("甲公司"));
    exec(QStringLiteral("INSERT INTO gysxx (gysdm, gysmc) VALUES ('d001', '华南钢材'), ('d002', '华北水泥')"));
    const QString saved = QStringLiteral("存盘成功!");
    struct Case {
        const char* dialog;
        st_appstyle request;
        const char16_t* field;   // typed first
        const char16_t* code;    // then the taken code, left in the field
        const char* taken;
        QStringList said;
        int lx;
    } cases[] = {
        {"w_khxxlr", common::addRequest(), u"unit", u"orderno", "0007",
         {QStringLiteral("该客户代码已存在"), saved}, 4},
        {"w_gysxxlr", common::addRequest(), u"fzr", u"gysdm", "d002",
         {QStringLiteral("该供应商代码已存在"), QStringLiteral("供应商代码不能为空!")}, 4},
        {"w_gysxxlr", modify(QStringLiteral("d001")), u"fzr", u"gysdm", "d002",
         {QStringLiteral("该供应商代码已存在"), saved}, 1},
    };
    for (const Case& c : cases) {
        const qsizetype before = messages().size();
        const st_return back = inDialog(c.dialog, c.request, [&](rt::Window& w, rt::list::ListControl& form) {
            const QString held = form.store()->item(1, QString::fromUtf16(c.code)).toString();
            type(w, form, c.field, QStringLiteral("王五"));
            type(w, form, c.code, QString::fromLatin1(c.taken));
            press(w, "cb_1");
            // The refusal stops the save: pressed again, it goes on with the code the row held.
            if (w.isOpen() && form.hasPendingEdit())
                press(w, "cb_1");
            if (w.isOpen()) {   // the add chain's next row, or the supplier still without a code
                EXPECT_NE(form.store()->item(form.getRow(), QString::fromUtf16(c.code)).toString(),
                          QString::fromLatin1(c.taken));
                press(w, "cb_2");
            }
            EXPECT_FALSE(held == QString::fromLatin1(c.taken));
        });
        EXPECT_EQ(messages().mid(before), c.said) << c.dialog << " " << c.lx;
        EXPECT_EQ(back.lx, c.lx) << c.dialog;
    }
    EXPECT_EQ(text(QStringLiteral("SELECT orderno FROM yhda WHERE unit = '王五'")), QStringLiteral("0008"));
    EXPECT_EQ(text(QStringLiteral("SELECT fzr FROM gysxx WHERE gysdm = 'd001'")), QStringLiteral("王五"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM gysxx")), QStringLiteral("2"));
}

} // namespace

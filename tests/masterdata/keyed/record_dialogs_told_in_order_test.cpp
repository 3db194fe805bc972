// The entry dialogs of the opening balances, the opening stock, the transfer records and the
// stock adjustments, as the operator presses their buttons: the database's refusal in its own
// words before "存盘失败!", and a product typed before the warehouse told once.
#include "record_fixture.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "pickers/products/plain/plain_product_pickers.h"

#include <QAbstractButton>
#include <QTest>

namespace {

class RecordDialogsToldInOrder : public test::RecordFixture {
protected:
    static void pressButton(rt::Window& d, const char* name)
    {
        auto* button = d.control<QAbstractButton>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }

    QString saidSince(int seen) const { return ui.dialogs.messageTexts().mid(seen).join(u'|'); }
};

// Each dialog's row refused by a guard of its table: the guard's words, then "存盘失败!", the
// failure in the operation log; the dialog stays open with what was typed, and leaving it
// hands back 4.
TEST_F(RecordDialogsToldInOrder, ARefusalOfTheDatabaseComesBeforeTheFailedSave)
{
    const struct {
        const char* dialog;
        const char* table;
        std::vector<std::pair<const char16_t*, const char*>> values;
        const char* failureLogged;
    } cases[] = {
        {"w_qcysklr", "qcysk", {{u"orderno", "K1"}}, "期初应收款维护失败"},
        {"w_qcyhzhlr", "qcyhzh", {{u"zh", "ZH1"}}, "期初银行帐户维护失败"},
        {"w_addqccpkc", "qckc", {{u"spdm", "P1"}, {u"qckc_ckdm", "02"}}, "期初库存维护失败"},
        {"w_addckdb", "ckdb", {{u"spdm", "P1"}, {u"dcck", "01"}, {u"drck", "02"}, {u"jsr", "张三"}},
         "仓库调拨维护失败"},
        {"w_addcktz", "kctz", {{u"ckdm", "02"}, {u"spdm", "P1"}, {u"jsr", "张三"}}, "仓库调整维护失败"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        const QString dialog = QString::fromLatin1(c.dialog);
        exec(QStringLiteral("DELETE FROM LOG; CREATE TRIGGER refuse BEFORE INSERT ON %1"
                            " BEGIN SELECT RAISE(ABORT, '该记录不能保存'); END")
                 .arg(QString::fromLatin1(c.table)));
        bool stayedOpen = false;
        QString told;
        const st_return back = runDialog(dialog, 1, 0, [&](rt::Window& d) {
            for (const auto& [column, value] : c.values)
                EXPECT_EQ(rows(d).setItem(1, column, QString::fromUtf8(value)), 1) << QString::fromUtf16(column).toStdString();
            const int seen = int(ui.dialogs.messageTexts().size());
            pressButton(d, "cb_1");
            told = saidSince(seen);
            stayedOpen = rt::findWindow(dialog) != nullptr;
            if (stayedOpen)
                pressButton(d, "cb_2");
        });
        EXPECT_EQ(told, QStringLiteral("该记录不能保存|存盘失败!"));
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(back.lx, 4);
        EXPECT_EQ(logged(), QString::fromUtf8(c.failureLogged));
        EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM %1").arg(QString::fromLatin1(c.table))), "0");
        exec(QStringLiteral("DROP TRIGGER refuse"));
    }
}

// A product typed into the stock adjustment before its warehouse: "请先输入仓库名称" alone (the
// typed code is refused without the list's message of its own), the cursor in the warehouse and
// the product cell empty, and the product button says the same; typed after the warehouse, the
// same code is taken with its stock.
TEST_F(RecordDialogsToldInOrder, AProductTypedBeforeTheWarehouseIsToldOnce)
{
    exec(QStringLiteral("INSERT INTO spkc (ckdm, spdm, sl) VALUES ('02', 'P1', 12)"));
    runDialog(QStringLiteral("w_addcktz"), 1, 0, [&](rt::Window& d) {
        const int seen = int(ui.dialogs.messageTexts().size());
        typeInto(d, u"spdm", QStringLiteral("P1"));
        EXPECT_EQ(saidSince(seen), QStringLiteral("请先输入仓库名称"));
        EXPECT_TRUE(rows(d).item(1, u"spdm").isNull());
        EXPECT_EQ(list(d).getColumnName(), "ckdm");
        // The product button says the same and opens no picker.
        clickFormButton(d, "b_1");
        EXPECT_EQ(saidSince(seen), QStringLiteral("请先输入仓库名称|请先输入仓库名称"));
        EXPECT_EQ(list(d).getColumnName(), "ckdm");
        EXPECT_EQ(list(d).setText(1, u"ckdm", QStringLiteral("02")), 1);
        typeInto(d, u"spdm", QStringLiteral("P1"));
        EXPECT_EQ(saidSince(seen), QStringLiteral("请先输入仓库名称|请先输入仓库名称"));
        EXPECT_EQ(rows(d).item(1, u"spdm").toString(), QStringLiteral("P1"));
        EXPECT_EQ(rows(d).item(1, u"tzqsl").toDecimal().toString(0), std::string("12"));
        pressButton(d, "cb_2");
    });
}

} // namespace

namespace {

// A code of no product typed into the opening stock, and no product chosen in the picker it
// opens (its 取消 pressed): the list tells that it cannot take the code, the code field keeps
// its former value and the cursor; a code of a product typed then is taken with its cost.
TEST_F(RecordDialogsToldInOrder, ACodeOfNoProductIsToldAfterThePickerIsCancelled)
{
    pickers::registerPlainProductPickers(rt::windowClasses());
    runDialog(QStringLiteral("w_addqccpkc"), 1, 0, [&](rt::Window& d) {
        const int seen = int(ui.dialogs.messageTexts().size());
        ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_1"), [](rt::Window& picker) {
            QTest::mouseClick(picker.control(QStringLiteral("cb_2")), Qt::LeftButton);
        });
        typeInto(d, u"spdm", QStringLiteral("NOPE"));
        EXPECT_EQ(saidSince(seen), QStringLiteral("“NOPE”不是“商品代码”的有效值。"));
        EXPECT_TRUE(rows(d).item(1, u"spdm").isNull());
        EXPECT_EQ(list(d).getColumnName(), "spdm");
        typeInto(d, u"spdm", QStringLiteral("P1"));
        EXPECT_EQ(saidSince(seen), QStringLiteral("“NOPE”不是“商品代码”的有效值。"));
        EXPECT_EQ(rows(d).item(1, u"spdm").toString(), QStringLiteral("P1"));
        EXPECT_EQ(rows(d).item(1, u"cbdj").toDecimal().toString(2), std::string("88.50"));
        pressButton(d, "cb_2");
    });
}

} // namespace

namespace {

// The opening stock's product picker as the operator meets it over a code of no product: the
// picker opens before a word is said; its 取消 pressed, the list tells that it cannot take the
// code, the cursor stays in the code field, and Tab over the same text gives the field its value
// back without a second picker or message. A product chosen there replaces the typed text.
TEST_F(RecordDialogsToldInOrder, TheProductPickerCancelledOverACodeOfNoProductThenTheListsWords)
{
    pickers::registerPlainProductPickers(rt::windowClasses());
    runDialog(QStringLiteral("w_addqccpkc"), 1, 0, [&](rt::Window& d) {
        const int seen = int(ui.dialogs.messageTexts().size());
        QString toldBeforePicker = QStringLiteral("(not opened)");
        ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_1"), [&](rt::Window& picker) {
            toldBeforePicker = saidSince(seen);
            QTest::mouseClick(picker.control(QStringLiteral("cb_2")), Qt::LeftButton);
        });
        typeInto(d, u"spdm", QStringLiteral("NOPE"));
        EXPECT_EQ(toldBeforePicker, "");
        EXPECT_EQ(saidSince(seen), QStringLiteral("“NOPE”不是“商品代码”的有效值。"));
        EXPECT_TRUE(rows(d).item(1, u"spdm").isNull());
        EXPECT_EQ(list(d).getColumnName(), "spdm");

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(saidSince(seen), QStringLiteral("“NOPE”不是“商品代码”的有效值。"));
        EXPECT_TRUE(rows(d).item(1, u"spdm").isNull());
        EXPECT_FALSE(list(d).hasPendingEdit());

        ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_1"), [&](rt::Window& picker) {
            auto* search = picker.control<QLineEdit>(QStringLiteral("sle_3"));
            ASSERT_NE(search, nullptr);
            QTest::keyClicks(search, QStringLiteral("P2"));
            QTest::mouseClick(picker.control(QStringLiteral("cb_1")), Qt::LeftButton);
        });
        typeInto(d, u"spdm", QStringLiteral("NOPE"));
        EXPECT_EQ(saidSince(seen), QStringLiteral("“NOPE”不是“商品代码”的有效值。"));
        EXPECT_EQ(rows(d).item(1, u"spdm").toString(), QStringLiteral("P2"));
        EXPECT_EQ(rows(d).item(1, u"cbdj").toDecimal().toString(2), std::string("10.00"));
        EXPECT_EQ(list(d).getColumnName(), "qckc_ckdm");
        pressButton(d, "cb_2");
    });
}

} // namespace

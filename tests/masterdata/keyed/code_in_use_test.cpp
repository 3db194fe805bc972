// The code entry dialogs of warehouses, accounts and expense subjects, typed into as the
// operator does: a stored code typed into a new record and 确定 clicked at once, and a code
// another program stored meanwhile; the warehouse and account lists deleting a code in use.
#include "masterdata/accounts/register_account_windows.h"
#include "masterdata/subjects/register_subject_windows.h"
#include "masterdata/warehouses/register_warehouse_windows.h"

#include "common/records/st_appstyle.h"

#include "tests/masterdata/support/entry_form_place.h"
#include "tests/masterdata/support/master_data_fixture.h"
#include "list_presses.h"
#include "typed_cells.h"

#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/window.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <any>

namespace {

class CodeInUse : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        masterdata::registerWarehouseWindows(rt::windowClasses());
        masterdata::registerAccountWindows(rt::windowClasses());
        masterdata::registerSubjectWindows(rt::windowClasses());
        ui.dialogs.acknowledgeOkMessages();
        exec(QStringLiteral("INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '二号库');"
                            "INSERT INTO yhzh (zh, zhmc) VALUES ('A9', '农行');"
                            "INSERT INTO fykm (kmdm, dm, kmmc) VALUES ('001001', '001', '纸张')"));
    }
};

// The dialog tells the code in use and the list then the value it refused, which stops the
// save; pressed again, the save finds the new record without a code. Nothing is stored.
TEST_F(CodeInUse, AStoredCodeTypedAndConfirmedAtOnceIsToldThreeTimesInOrder)
{
    const struct Case {
        const char* dialog;
        const char16_t* column;
        const char* table;
        const char* code;
        const char* inUse;
        const char* label;
    } cases[] = {
        {"w_ckxxlr", u"ckdm", "ckxx", "02", "该仓库代码已存在", "仓库代码"},
        {"w_yhzhlr", u"zh", "yhzh", "A9", "该帐户代码已存在", "帐户代码"},
        {"w_fykmlr", u"kmdm", "fykm", "001001", "该费用代码已存在", "科目代码"},
    };
    for (const Case& c : cases) {
        const QString dialog = QString::fromLatin1(c.dialog);
        const QString before = column(QStringLiteral("SELECT count(*) AS v FROM %1").arg(QString::fromLatin1(c.table)));
        const qsizetype told = ui.dialogs.messageTexts().size();
        ui.modal.whenOpened(dialog, [&](rt::Window& d) {
            auto* form = d.control<rt::list::ListControl>(QStringLiteral("dw_1"));
            ASSERT_NE(form, nullptr);
            test::focusFormColumn(d, *form, c.column);
            QWidget* field = QApplication::focusWidget();
            ASSERT_NE(field, nullptr) << c.dialog;
            if (auto* line = field->findChild<QLineEdit*>())
                line->selectAll();
            else if (auto* own = qobject_cast<QLineEdit*>(field))
                own->selectAll();
            QTest::keyClicks(field, QString::fromLatin1(c.code));
            QTest::mouseClick(d.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
            EXPECT_EQ(ui.dialogs.messageTexts().size(), told + 2) << c.dialog;
            QTest::mouseClick(d.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
            EXPECT_TRUE(d.isOpen()) << c.dialog;
            d.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
        });
        st_appstyle request;
        request.lx = 1;
        rt::openWithParm(dialog, std::any(request));
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(ui.dialogs.messageTexts().mid(told),
                  (QStringList{QString::fromUtf8(c.inUse),
                               QStringLiteral("“%1”不是“%2”的有效值。").arg(code, QString::fromUtf8(c.label)),
                               QStringLiteral("代码不能为空!")}))
            << c.dialog;
        EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM %1").arg(QString::fromLatin1(c.table))), before)
            << c.dialog;
    }
}

// A code another program stored after it was typed: the list's box says the code is taken,
// then the dialog says the save failed, and the dialog stays open with what was typed.
TEST_F(CodeInUse, ACodeStoredMeanwhileIsToldByTheListThenByTheDialog)
{
    const struct Case {
        const char* dialog;
        const char16_t* column;
        const char* table;
        const char* code;
        const char* meanwhile;
    } cases[] = {
        {"w_ckxxlr", u"ckdm", "ckxx", "07", "INSERT INTO ckxx (ckdm, ckmc) VALUES ('07', '别处')"},
        {"w_yhzhlr", u"zh", "yhzh", "B7", "INSERT INTO yhzh (zh, zhmc) VALUES ('B7', '别处')"},
        {"w_fykmlr", u"kmdm", "fykm", "009009", "INSERT INTO fykm (kmdm, dm, kmmc) VALUES ('009009', '009', '别处')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        const QString dialog = QString::fromLatin1(c.dialog);
        ui.modal.whenOpened(dialog, [&](rt::Window& d) {
            auto* form = d.control<rt::list::ListControl>(QStringLiteral("dw_1"));
            ASSERT_NE(form, nullptr);
            test::typeIntoCell(d, *form, 1, c.column, QString::fromLatin1(c.code));
            exec(QString::fromUtf8(c.meanwhile));
            EXPECT_EQ(test::pressAndRead(ui.dialogs, d, "cb_1"), QStringLiteral("数据库错误|存盘失败!"));
            EXPECT_TRUE(d.isOpen());
            EXPECT_EQ(form->store()->item(1, QStringView(c.column)).toString(), QString::fromLatin1(c.code));
            test::pressButton(d, "cb_2");
        });
        st_appstyle request;
        request.lx = 1;
        rt::openWithParm(dialog, std::any(request));
        EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM %1 WHERE %2 = '%3'")
                             .arg(QString::fromLatin1(c.table), QString::fromUtf16(c.column), QString::fromLatin1(c.code))),
                  QStringLiteral("1"));
    }
}

// A code a document or a cash row names, deleted with the mouse: the question, then the list
// says the code is in use, and the row shows again; the main warehouse is kept after the
// question whatever names it.
TEST_F(CodeInUse, DeletingACodeInUseAsksThenTellsWhyItStays)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, ckdm) VALUES ('D1', '02');"
                        "INSERT INTO xjdj (zh, fkje) VALUES ('A9', 5)"));
    const struct Case {
        const char* list;
        const char16_t* column;
        const char* code;
        const char* told;
    } cases[] = {
        {"w_ck", u"ckdm", "02", "请确认是否删除当前记录?|该代码已经在其它地方使用，不能更改或删除"},
        {"w_ck", u"ckdm", "01", "请确认是否删除当前记录?|必须保留01号主仓库"},
        {"w_yhzh", u"zh", "A9", "请确认是否删除当前记录?|该代码已经在其它地方使用，不能更改或删除"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        rt::Window& w = open(QString::fromLatin1(c.list));
        QWidget* shown = w.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        rt::list::ListStore& store = rows(w);
        const int row = store.find(QStringLiteral("%1 = '%2'").arg(QString::fromUtf16(c.column), QString::fromLatin1(c.code)),
                                   1, store.rowCount());
        ASSERT_GT(row, 0);
        const int listed = store.rowCount();
        ::test::clickObject(list(w), row, QString::fromUtf16(c.column).toLatin1().constData());
        ASSERT_EQ(list(w).getRow(), row);
        ui.dialogs.answer(1);   // Yes
        EXPECT_EQ(test::pressAndRead(ui.dialogs, w, "cb_2"), QString::fromUtf8(c.told));
        EXPECT_EQ(store.rowCount(), listed);
        rt::close(&w);
    }
}

// 删 除 on an empty warehouse or account list, pressed with the mouse: the question, and after
// Yes nothing more.
TEST_F(CodeInUse, DeletingOnAnEmptyListAsksAndThenDeletesNothing)
{
    const struct {
        const char* list;
        const char* table;
    } cases[] = {{"w_ck", "ckxx"}, {"w_yhzh", "yhzh"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(c.table)));
        rt::Window& w = open(QString::fromLatin1(c.list));
        ASSERT_EQ(rows(w).rowCount(), 0);
        QWidget* shown = w.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        ui.dialogs.answer(1);   // Yes
        EXPECT_EQ(test::pressAndRead(ui.dialogs, w, "cb_2"), QStringLiteral("请确认是否删除当前记录?"));
        rt::close(&w);
    }
}

} // namespace

// The code entry dialogs of warehouses, accounts and expense subjects, typed into as the
// operator does: a stored code typed into a new record and 确定 clicked at once.
#include "masterdata/accounts/register_account_windows.h"
#include "masterdata/subjects/register_subject_windows.h"
#include "masterdata/warehouses/register_warehouse_windows.h"

#include "common/records/st_appstyle.h"

#include "tests/masterdata/support/entry_form_place.h"
#include "tests/masterdata/support/master_data_fixture.h"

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

// The dialog tells the code in use, the list then tells the value it refused, and the save
// finds the new record without a code; nothing is stored.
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

} // namespace

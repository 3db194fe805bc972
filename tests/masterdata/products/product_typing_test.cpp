// Both product entry dialogs typed into key by key and saved with the mouse: a refused code is
// told by the form's rule and then by the list, and a save the database refuses is told by
// the list and then by the dialog.
#include "entry_form_place.h"
#include "product_fixture.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "tests/runtime/list/views/typing.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

class ProductTyping : public ProductFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // Opens the dialog of the parameter in add mode, as the product list's 增加 or a picker's
    // 增加新商品 opens it, and works in it while it is open.
    void inDialog(const std::function<void(rt::Window&, rt::list::ListControl&)>& work)
    {
        const QString dialog = QString::fromLatin1(GetParam());
        ui.modal.whenOpened(dialog, [&](rt::Window& w) {
            work(w, list(w, "dw_1"));
            if (w.isOpen())
                QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_2")), Qt::LeftButton);
        });
        if (dialog == u"w_spxxlr") {
            ASSERT_EQ(rt::open(QStringLiteral("w_spxx")), 1);
            QTest::mouseClick(rt::findWindow(QStringLiteral("w_spxx"))->control<QWidget>(QStringLiteral("cb_1")),
                              Qt::LeftButton);
        } else {
            rt::open(dialog);
        }
    }

    // Types `keys` over what the field of `column` holds, staying in it.
    static void typeStaying(rt::Window& w, rt::list::ListControl& form, const char16_t* column, const QString& keys)
    {
        test::focusFormColumn(w, form, column);
        QWidget* field = QApplication::focusWidget();
        ASSERT_NE(field, nullptr);
        if (auto* line = field->findChild<QLineEdit*>())
            field = line;
        if (auto* line = qobject_cast<QLineEdit*>(field))
            line->selectAll();
        rt::list::test::typeText(field, keys);
    }

    // The messages shown since `from`, joined by "|".
    QString saidSince(qsizetype from) const { return ui.dialogs.messageTexts().mid(from).join(u'|'); }
};

// A stored code, and an own code of the wrong length, are refused where they were typed: the
// rule's message, then the list's; the row keeps what it held and the cursor stays.
TEST_P(ProductTyping, ARefusedCodeIsToldByTheRuleThenByTheList)
{
    seedCategories();
    exec(QStringLiteral("INSERT INTO spxx (spdm, spdl) VALUES ('P1', '01')"));
    ui.dialogs.acknowledgeOkMessages();
    inDialog([&](rt::Window& w, rt::list::ListControl& form) {
        const struct {
            const char16_t* column;
            const char* keys;
            const char* told;
        } cases[] = {
            {u"spdm", "P1", "该商品代码已存在|“P1”不是“商品代码”的有效值。"},
            {u"zbm", "12", "自编码应为3至5位数字,\"#####\"|“12”不是“自编码”的有效值。"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.keys);
            const qsizetype before = ui.dialogs.messageTexts().size();
            typeStaying(w, form, c.column, QString::fromLatin1(c.keys));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(saidSince(before), QString::fromUtf8(c.told));
            EXPECT_EQ(form.getColumnName(), QStringView(c.column));
            EXPECT_EQ(form.store()->item(1, QStringView(c.column)).toString(), QString());
            // The refused text waits selected: the next keys replace it and are taken.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("901"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(saidSince(before), QString::fromUtf8(c.told));
            EXPECT_EQ(form.store()->item(1, QStringView(c.column)).toString(), QStringLiteral("901"));
        }
    });
}

// A code stored by another operator after it was typed: the list says the code is taken, then
// the dialog says the save failed, and the dialog stays with what was typed.
TEST_P(ProductTyping, ASaveTheDatabaseRefusesIsToldByTheListThenByTheDialog)
{
    seedCategories();
    ui.dialogs.acknowledgeOkMessages();
    inDialog([&](rt::Window& w, rt::list::ListControl& form) {
        ASSERT_EQ(form.setText(1, u"spdl", QStringLiteral("01")), 1);
        typeStaying(w, form, u"spdm", QStringLiteral("P7"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        typeStaying(w, form, u"spmc", QStringLiteral("abc"));
        exec(QStringLiteral("INSERT INTO spxx (spdm, spdl) VALUES ('P7', '02')"));
        const qsizetype before = ui.dialogs.messageTexts().size();
        QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
        const QStringList said = ui.dialogs.messageTexts().mid(before);
        ASSERT_EQ(said.size(), 2) << saidSince(before).toStdString();
        EXPECT_EQ(ui.dialogs.messages()[size_t(before)].title, QStringLiteral("数据库错误"));
        EXPECT_EQ(said[1], QStringLiteral("存盘失败!"));
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(form.store()->item(1, u"spmc").toString(), QStringLiteral("abc"));
    });
    EXPECT_EQ(text(QStringLiteral("SELECT coalesce(spmc, 'NULL') FROM spxx WHERE spdm = 'P7'")), QStringLiteral("NULL"));
}

// 保存 clicked in add mode with the cursor still in 商品小类, where a minor category was
// chosen by its key: the product is stored with it, and the next product starts without a
// minor category, own code or code, as every next product does.
class NextProductTyping : public ProductTyping {};

TEST_P(NextProductTyping, TheNextProductStartsWithoutTheMinorCategoryTheCursorWasIn)
{
    seedCategories();
    ui.dialogs.acknowledgeOkMessages();
    inDialog([&](rt::Window& w, rt::list::ListControl& form) {
        ASSERT_EQ(form.setText(1, u"spdl", QStringLiteral("01")), 1);
        test::focusFormColumn(w, form, u"spxl");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        ASSERT_FALSE(form.store()->item(1, u"spxl").toString().isEmpty());
        const QString chosen = form.store()->item(1, u"spxl").toString();
        QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
        ASSERT_EQ(form.store()->rowCount(), 2);
        EXPECT_EQ(text(QStringLiteral("SELECT spxl || '/' || spdm FROM spxx")), chosen + QStringLiteral("/01") + chosen + QStringLiteral("001"));
        for (const char16_t* column : {u"spxl", u"zbm", u"spdm", u"orderno"})
            EXPECT_EQ(form.store()->item(2, column), rt::Value(QString())) << QString::fromUtf16(column).toStdString();
        EXPECT_EQ(form.getRow(), 2);
        EXPECT_EQ(form.getColumnName(), u"spdm");
    });
}

// A field typed into and a pick button clicked without leaving the field: the typed text is
// taken first, and the picker's choice (or the category window's reload) does not lose either.
TEST_P(ProductTyping, APickButtonClickedWhileTypingKeepsTheTypedTextAndThePick)
{
    class PickerStandIn : public rt::Window {
    public:
        PickerStandIn() : Window(rt::WindowKind::Response) {}
    };
    rt::windowClasses().add<PickerStandIn>(QStringLiteral("w_sel_khxx"));
    seedCategories();
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit) VALUES ('M2', 'Shenbao')"));
    const struct {
        const char* button;        // in the form, or the window's own
        bool inForm;
        const char16_t* column;
        const char* keys;
        const char* stored;        // what the column holds once the field is left
    } cases[] = {
        {"b_1", true, u"orderno", "Shenbao", "M1"},   // the maker picked wins over the one typed
        {"b_1", true, u"spdm", "P7", "P7"},           // another field keeps its typing
        {"cb_3", false, u"spdl", "配件", "02"},        // the category window reloads the category lists
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button + std::string(" over ") + QString::fromUtf16(c.column).toStdString());
        if (c.inForm)
            ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) { rt::closeWithReturn(&picker, " M1 "); });
        else
            ui.modal.whenOpened(QStringLiteral("w_splbsz_sel"), [](rt::Window& categories) { rt::close(&categories); });
        inDialog([&](rt::Window& w, rt::list::ListControl& form) {
            typeStaying(w, form, c.column, QString::fromUtf8(c.keys));
            QWidget* button = c.inForm ? form.findChild<QWidget*>(QString::fromLatin1(c.button))
                                       : w.control<QWidget>(QString::fromLatin1(c.button));
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            QApplication::processEvents();
            test::focusFormColumn(w, form, u"bz");   // the field is left
            EXPECT_EQ(form.store()->item(1, c.column).toString(), QString::fromUtf8(c.stored));
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ProductTyping, ::testing::Values("w_spxxlr", "w_spxxlr_sel"));
// Only the list's dialog goes on to a next product.
INSTANTIATE_TEST_SUITE_P(ListDialog, NextProductTyping, ::testing::Values("w_spxxlr"));

} // namespace

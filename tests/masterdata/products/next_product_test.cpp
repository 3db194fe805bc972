// The next product of the add chain, below the one saved before: the wheel turned over the form
// leaves the cursor in it, and a save checks and completes every product it writes, whichever
// one holds the cursor.
#include "product_fixture.h"
#include "typed_cells.h"

#include "tests/runtime/list/def/qt_printers.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/testing/window_test_support.h"
#include "ui/window.h"
#include "ui/window_functions.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <functional>

namespace {

class NextProduct : public ProductFixture {
protected:
    void SetUp() override
    {
        ProductFixture::SetUp();
        seedCategories();
        exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, orderno, spdl, spxl, zbm) VALUES"
                            " ('M101001001', '直板机', 'M1', '01', '001', '001')"));
        ASSERT_EQ(rt::open(QStringLiteral("w_spxx")), 1);
        productList = rt::findWindow(QStringLiteral("w_spxx"));
        ASSERT_NE(productList, nullptr);
        ASSERT_EQ(list(*productList, "dw_khxx").setRow(1), 1);   // the new product copies its category
    }

    // Adds a product B200 from the list, saves it, and works on the next one while the dialog
    // is open; the dialog is left after the work.
    void afterTheFirstSave(const std::function<void(rt::Window&, rt::list::ListControl&)>& work)
    {
        ui.modal.whenOpened(QStringLiteral("w_spxxlr"), [&](rt::Window& dialog) {
            rt::list::ListControl& form = list(dialog, "dw_1");
            test::typeIntoCell(dialog, form, 1, u"spdm", QStringLiteral("B200"));
            ui.dialogs.acknowledgeOkMessages();
            test::pressButton(dialog, "cb_1");
            ASSERT_EQ(text(QStringLiteral("SELECT count(*) FROM spxx WHERE spdm = 'B200'")), QStringLiteral("1"));
            ASSERT_EQ(form.store()->rowCount(), 2);
            ASSERT_EQ(form.getRow(), 2);
            toldBefore = ui.dialogs.messages().size();
            work(dialog, form);
            if (dialog.isOpen())
                test::pressButton(dialog, "cb_2");
        });
        test::pressButton(*productList, "cb_1");
    }

    // The texts of the boxes shown since the work on the next product began, joined by "|".
    QString toldSince() const
    {
        return ui.dialogs.messageTexts().mid(int(toldBefore)).join(u'|');
    }

    QString stored(const char* code)
    {
        return text(QStringLiteral("SELECT coalesce((SELECT spmc || '/' || orderno FROM spxx WHERE spdm = '%1'), '')").arg(QString::fromLatin1(code)));
    }

    rt::Window* productList = nullptr;
    size_t toldBefore = 0;
};

// The wheel over a closed drop-down scrolls the form beneath it, and the products saved before
// come into sight, the one being typed going out of it: the cursor stays in that product, so
// the keys typed next and the save go to it.
TEST_F(NextProduct, TheWheelOverTheFormLeavesTheCursorInTheProductTyped)
{
    afterTheFirstSave([&](rt::Window& dialog, rt::list::ListControl& form) {
        for (const char* code : {"B201", "B202", "B203"}) {
            test::typeIntoCell(dialog, form, form.getRow(), u"spdm", QString::fromLatin1(code));
            test::pressButton(dialog, "cb_1");
        }
        ASSERT_EQ(form.getRow(), 5);
        test::typeIntoCell(dialog, form, 5, u"spdm", QStringLiteral("G700"));
        test::typeIntoCell(dialog, form, 5, u"spmc", QStringLiteral("测试三"));
        QWidget* typing = QApplication::focusWidget();
        ASSERT_NE(typing, nullptr);
        // The drop-down hands the wheel on to the form beneath it (the toolkit does so only
        // for a wheel the operator turns): the form's view takes it here, up to the first
        // product.
        auto* view = form.findChild<QAbstractScrollArea*>();
        ASSERT_NE(view, nullptr);
        for (int turn = 0; turn < 30 && view->verticalScrollBar()->value() > 0; ++turn) {
            const QPointF at(view->viewport()->width() / 2, 20);
            QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(view->viewport(), &wheel);
            rt::testing::processEvents();
        }
        ASSERT_EQ(view->verticalScrollBar()->value(), 0);
        EXPECT_EQ(form.getRow(), 5);
        EXPECT_EQ(QApplication::focusWidget(), typing);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("X"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        test::pressButton(dialog, "cb_1");
        EXPECT_EQ(toldSince(), QStringLiteral("存盘成功!|存盘成功!|存盘成功!|存盘成功!"));
    });
    EXPECT_EQ(text(QStringLiteral("SELECT spmc || '/' || xh || '/' || orderno FROM spxx WHERE spdm = 'G700'")),
              QStringLiteral("测试三/X/zzsys"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM spxx WHERE xh = 'X'")), QStringLiteral("1"));
}

// The save goes through every product it writes, not only the one with the cursor: a missing
// code or category is told and nothing is written, the cursor going to the product that lacks
// it; a missing maker becomes the system partner.
TEST_F(NextProduct, ASaveChecksAndCompletesEveryProductItWrites)
{
    const struct {
        const char* name;
        const char* code;       // typed into the next product
        const char* category;   // chosen for it, "" emptied
        const char* told;
        const char* storedNext;
    } cases[] = {
        {"complete", "G700", "01", "存盘成功!", "直板机/zzsys"},
        {"no code", "", "01", "商品代码不能为空!", ""},
        {"no category", "G700", "", "商品类别不能为空!", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM spxx WHERE spdm <> 'M101001001'"));
        afterTheFirstSave([&](rt::Window& dialog, rt::list::ListControl& form) {
            rt::list::ListStore& rows = *form.store();
            ASSERT_EQ(rows.setItem(2, u"spdm", QString::fromLatin1(c.code)), 1);
            ASSERT_EQ(rows.setItem(2, u"spdl", QString::fromLatin1(c.category)), 1);
            // The cursor in the product saved before, the next one still to be written.
            ASSERT_EQ(form.setRow(1), 1);
            ui.dialogs.acknowledgeOkMessages();
            test::pressButton(dialog, "cb_1");
            EXPECT_EQ(toldSince(), QString::fromUtf8(c.told));
            if (QString::fromUtf8(c.told) != QStringLiteral("存盘成功!")) {
                EXPECT_EQ(form.getRow(), 2);
            }
        });
        EXPECT_EQ(stored("G700"), QString::fromUtf8(c.storedNext));
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM spxx WHERE spdm = ''")), QStringLiteral("0"));
    }
}

} // namespace

// The sale's number as the operator types it into the header: blanks at its ends are no part
// of it, so the header and its lines store one number, a number of blanks only is empty, and
// another sale's number with a blank behind it is refused like that number itself.
#include "sales_window_fixture.h"

#include "list/store/list_store.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

using test::SalesWindowFixture;
using test::number;
using test::putLine;
using test::sellTo;

class SalesNumber : public SalesWindowFixture {
protected:
    // Types `typed` key by key over the number in the header's number field, then leaves the
    // field with Tab, as the operator does.
    void typeNumber(documents::sales::w_xsd& w, const QString& typed)
    {
        QWidget* shown = w.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        w.dw_1->setFocus();
        ASSERT_EQ(w.dw_1->setColumn(u"djhm"), 1);
        auto* field = w.dw_1->presenterWidget()->findChild<QLineEdit*>(QStringLiteral("djhm"));
        ASSERT_NE(field, nullptr);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    // A sale of `spdm` to K1, saved with the save button.
    void sellAndSave(documents::sales::w_xsd& w, const char* spdm = "P1")
    {
        putLine(w, spdm, 1, 100);
        sellTo(w, "K1");
        click(w, "cb_3");
    }

    QString linesOf(const char* djhm)
    {
        return column(QStringLiteral("SELECT spdm AS v FROM ywdjmx WHERE djhm = '%1' ORDER BY id").arg(QString::fromLatin1(djhm)));
    }
};

TEST_F(SalesNumber, ABlankTypedAfterTheNumberIsStoredNeitherInTheHeaderNorInTheLines)
{
    auto& w = openSale();
    typeNumber(w, QStringLiteral("XS20140411009 "));
    sellAndSave(w);
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(column(QStringLiteral("SELECT '[' || djhm || ']' AS v FROM ywdj")), "[XS20140411009]");
    EXPECT_EQ(linesOf("XS20140411009"), "P1");
    EXPECT_EQ(number(w), "XS20140411009");

    // Read back, the sale shows its line.
    w.loadDocument(QStringLiteral("XS20140411009"));
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_2->store()->item(1, u"spdm").toString(), "P1");
}

TEST_F(SalesNumber, AnotherSalesNumberWithABlankBehindItIsRefusedAndThatSaleKeepsItsLines)
{
    auto& stored = openSale();
    sellAndSave(stored);
    ASSERT_EQ(said(), "数据已保存成功!");
    ASSERT_EQ(number(stored), "XS20140411001");
    rt::close(&stored);

    auto& w = openSale();
    ASSERT_EQ(number(w), "XS20140411002");
    typeNumber(w, QStringLiteral("XS20140411001 "));
    // The list then tells that the typed value was not taken.
    EXPECT_EQ(said().split(u'|').first(), "该单据号码已存在!请检查!");
    sellAndSave(w, "P2");
    said();
    // Whatever the new sale was saved as, the stored sale keeps its own single line.
    EXPECT_EQ(linesOf("XS20140411001"), "P1");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj WHERE djhm LIKE 'XS20140411001%'")), "1");
}

TEST_F(SalesNumber, ANumberOfBlanksOnlyIsEmpty)
{
    auto& w = openSale();
    typeNumber(w, QStringLiteral("   "));
    sellAndSave(w);
    EXPECT_EQ(said(), "单据号码不能为空");
    EXPECT_EQ(storedCount(), "0/0/0");
    EXPECT_TRUE(w.if_add && w.if_changed);
}

} // namespace

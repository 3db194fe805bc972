// The keys typed after a message that a line's entry shows go where the line entry leaves the
// cursor, under a window manager: there the focus comes back to the document only when the
// window manager activates it again, after the message has closed.
#include "contract_fixture.h"

#include "window_manager_input.h"

#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"

#include <QAbstractButton>
#include <QApplication>

#include <functional>

namespace {

using test::contract::ContractFixture;

class TypedAfterMessage : public ContractFixture {
protected:
    documents::DocumentWindow& openShown(const char* className)
    {
        const auto& m = test::contract::member(className);
        documents::DocumentWindow& w = openMember(m);
        EXPECT_TRUE(test::showActive(*w.widget()));
        typeDocument(w, m, {});
        return w;
    }

    // The line with `serial` typed into its serial cell, then Enter or Tab.
    static void scanIntoNewLine(documents::DocumentWindow& w, const char* serial, Qt::Key leaving)
    {
        press(w, "cb_5");
        test::settle(100);
        typeStaying(*w.dw_2, w.dw_2->store()->rowCount(), u"ywdjmx_wb1", QString::fromLatin1(serial));
        test::pressKey(leaving);
    }

    // Where the focus stands, for a failure message.
    static std::string focus()
    {
        return test::describeWidget(QApplication::focusWidget()).toStdString();
    }
};

TEST_F(TypedAfterMessage, KeysTypedAfterALineMessageGoIntoTheLine)
{
    // `makeItTell` types what the line entry tells `told` of; after Enter on the message the
    // cursor stands in `column` of the line, where `keys` typed and Enter leave `held`.
    struct Case {
        const char* className;
        const char* told;
        std::function<void(documents::DocumentWindow&)> makeItTell;
        const char16_t* column;
        const char* keys;
        const char* held;
    };
    const Case cases[] = {
        {"w_xsd", "商品库存已出现负数!",
         [](documents::DocumentWindow& w) {
             typeInto(*w.dw_2, 1, u"spdm", QStringLiteral("P1"));
             typeStaying(*w.dw_2, 1, u"sl", QStringLiteral("5"));
             test::pressKey(Qt::Key_Tab);
         },
         // The quantity is taken and Tab goes on in the line.
         u"zkdj", "77", "77.00"},
        {"w_ysd", "串号不能连续扫描，请检查！",
         [](documents::DocumentWindow& w) {
             scanIntoNewLine(w, "SN001", Qt::Key_Return);
             scanIntoNewLine(w, "SN001", Qt::Key_Tab);
         },
         // The serial is emptied and the cursor goes on; the Enter after it is the line's, not 增加's.
         u"spdm", "P1", "P1"},
        {"w_xsd_th", "手机串号:NOSUCH未销售出库,请检查",
         [](documents::DocumentWindow& w) { scanIntoNewLine(w, "NOSUCH", Qt::Key_Tab); }, u"spdm", "P1", "P1"},
    };
    exec(QStringLiteral("DELETE FROM spkc WHERE spdm = 'P1' AND ckdm = '02';"
                        "UPDATE spkc SET sl = 5 WHERE spdm = 'P1'"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        documents::DocumentWindow& w = openShown(c.className);
        said();
        {
            test::MessagesClosedByEnter messages;
            c.makeItTell(w);
            test::settle();
            EXPECT_EQ(messages.said(), QString::fromUtf8(c.told));
        }
        QWidget* typedInto = QApplication::focusWidget();
        EXPECT_TRUE(typedInto && w.dw_2->isAncestorOf(typedInto)) << focus();
        if (typedInto && w.dw_2->isAncestorOf(typedInto)) {
            const int row = w.dw_2->getRow();
            EXPECT_EQ(w.dw_2->getColumnName(), QStringView(c.column));
            ASSERT_TRUE(test::typeIntoFocus(QString::fromUtf8(c.keys)));
            test::pressKey(Qt::Key_Return);
            test::settle(100);
            EXPECT_EQ(w.dw_2->store()->item(row, QStringView(c.column)).toString(), QString::fromUtf8(c.held));
            EXPECT_EQ(said(), "");
        }
        closeUnsaved(w);
        rt::testing::processEvents();
    }
}

} // namespace

// The warehouse picker: the full list whatever it is opened with, the search by name, and the
// code handed back as the list holds it, or "-1".
#include "pickers/warehouses/register_warehouse_picker.h"

#include "tests/masterdata/support/master_data_fixture.h"

#include "list_presses.h"

#include "ui/message.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

class WarehousePicker : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        pickers::registerWarehousePicker(rt::windowClasses());
        exec(QStringLiteral("INSERT INTO ckxx (ckdm, ckmc) VALUES ('2 ', '二号库'), ('03', '维修库')"));
    }

    // Opens the picker with `parm`, lets `action` work in it, and gives what it handed back.
    QString pick(const QString& parm, std::function<void(rt::Window&)> action)
    {
        ui.modal.whenOpened(QStringLiteral("w_sel_ckxx"), std::move(action));
        rt::openWithParm(QStringLiteral("w_sel_ckxx"), parm);
        return rt::message().stringParm;
    }
    static QWidget& searchBox(rt::Window& w) { return *w.control<QWidget>(QStringLiteral("sle_1")); }
    // Types the text into the box one character at a time, as an input method delivers it.
    static void type(QWidget& box, const QString& text)
    {
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QApplication::sendEvent(&box, &press);
            QApplication::sendEvent(&box, &release);
        }
    }
};

TEST_F(WarehousePicker, TheTextItIsOpenedWithMakesNoDifference)
{
    for (const QString& parm : {QString(), QStringLiteral("x")}) {
        const QString back = pick(parm, [&](rt::Window& w) {
            EXPECT_EQ(w.title(), QStringLiteral("仓库选择"));
            EXPECT_EQ(rows(w).rowCount(), 3);
            EXPECT_TRUE(list(w).isReadOnly());
            EXPECT_FALSE(w.control<QWidget>(QStringLiteral("sle_2"))->isVisibleTo(w.widget()));
            click(w, "cb_2");
        });
        EXPECT_EQ(back, QStringLiteral("-1"));
    }
}

// Enter in the search box presses 确定 without searching again: the current row's code comes
// back with its blank.
TEST_F(WarehousePicker, TypingNarrowsByNameAndEnterHandsBackTheCode)
{
    const QString back = pick(QString(), [&](rt::Window& w) {
        QWidget& box = searchBox(w);
        box.setFocus();
        type(box, QStringLiteral("二号"));
        EXPECT_EQ(shown(w, "ckdm"), QStringLiteral("2 "));
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(back, QStringLiteral("2 "));
}

// The operator's double-clicks: below the rows and on a heading nothing is handed back; on a
// cell of a row, that row's code.
TEST_F(WarehousePicker, ADoubleClickOnACellHandsBackItsRow)
{
    QString expected;
    const QString back = pick(QString(), [&](rt::Window& w) {
        w.widget()->window()->show();
        ::test::doubleClickBelowRows(list(w));
        ::test::doubleClickObject(list(w), 0, "ckmc_t");
        EXPECT_NE(rt::findWindow(QStringLiteral("w_sel_ckxx")), nullptr);
        expected = rows(w).item(2, u"ckdm").toString();
        ::test::doubleClickObject(list(w), 2, "ckmc");
    });
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(back, expected);
}

// Clicks on the headings sort the rows and leave the warehouse in hand current: 确定 hands back
// that one, wherever the sorts put it.
TEST_F(WarehousePicker, HeadingClicksLeaveTheWarehouseInHandForTheOk)
{
    QString inHand;
    const QString back = pick(QString(), [&](rt::Window& w) {
        w.widget()->window()->show();
        ASSERT_EQ(list(w).setRow(3), 1);
        inHand = rows(w).item(3, u"ckdm").toString();
        for (const char* heading : {"ckmc_t", "ckdm_t", "ckdm_t"}) {
            ::test::clickObject(list(w), 0, heading);
            EXPECT_EQ(rows(w).item(list(w).getRow(), u"ckdm").toString(), inHand) << heading;
        }
        click(w, "cb_1");
    });
    EXPECT_FALSE(inHand.isEmpty());
    EXPECT_EQ(back, inHand);
}

TEST_F(WarehousePicker, WithoutARowConfirmingDoesNothing)
{
    const QString back = pick(QString(), [&](rt::Window& w) {
        QWidget& box = searchBox(w);
        box.setFocus();
        type(box, QStringLiteral("无此库"));
        EXPECT_EQ(rows(w).rowCount(), 0);
        click(w, "cb_1");
        EXPECT_NE(rt::findWindow(QStringLiteral("w_sel_ckxx")), nullptr);
        click(w, "cb_2");
    });
    EXPECT_EQ(back, QStringLiteral("-1"));
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

} // namespace

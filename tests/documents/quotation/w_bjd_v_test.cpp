// The quotation view: one stored quotation opened by number, read-only but for 打印 and 退出,
// a blank header for a number not stored, and the dormant save, delete and new behind its
// disabled buttons.
#include "quotation_fixture.h"

#include "tests/documents/support/document_printing.h"

#include "common/globals/app_globals.h"

#include "list/instance/list_instance.h"
#include "list/views/drop_down_child_box.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"

#include "pickers/products/plain/plain_product_pickers.h"

#include "ui/unit_geometry.h"
#include "ui/window_functions.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>

namespace {

using test::QuotationFixture;
using test::number;

class QuotationView : public QuotationFixture {
protected:
    // BJ20140411001 of K1 with two lines and a receipt row of 80.
    static void storeWithLinesAndReceipt()
    {
        storeQuotation(QStringLiteral("BJ20140411001"));
        exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, spdm, sl, dj, zk, zkdj, qtje, ysje) VALUES"
                            " ('BJ20140411001', 20, 'R9', 1, 99.99, 1, 99.99, 0, 99.99),"
                            " ('BJ20140411001', 20, 'T10', 2, 10, 1, 10, 0, 20);"
                            "INSERT INTO xjdj (djhm, rq, lx, zh, skje, fkje, xjdjhm) VALUES"
                            " ('BJ20140411001', '2014-04-11', 2, '1-现金', 80, 0, 'XSSK201404111')"));
    }
    static QStringList enabledButtons(documents::DocumentWindow& w)
    {
        QStringList enabled;
        for (QAbstractButton* button : w.widget()->findChildren<QAbstractButton*>())
            // The window's named buttons; the header's own and the unnamed parts of its editors
            // (a drop-down's arrow) are the header's.
            if (button->isEnabled() && !button->objectName().isEmpty() && !button->objectName().startsWith(u"b_")
                && !w.dw_1->isAncestorOf(button))
                enabled << button->objectName();
        enabled.sort();
        return enabled;
    }
};

// A stored number shows its header, lines and receipt read-only, the last line current; only
// 打印 and 退出 can be pressed, a double-click off the code and the name opens nothing, and
// closing asks nothing.
TEST_F(QuotationView, AStoredQuotationShowsLocked)
{
    storeWithLinesAndReceipt();
    auto& w = openQuotationView(QStringLiteral("BJ20140411001"));
    EXPECT_EQ(number(w), "BJ20140411001");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 2);
    EXPECT_EQ(w.dw_2->getRow(), 2);
    EXPECT_EQ(w.dw_3->store()->item(1, u"xjdjhm").toString(), "XSSK201404111");
    // Read-only, not disabled: the number scrolls and the header's buttons work.
    EXPECT_TRUE(w.dw_1->isEnabled());
    EXPECT_TRUE(w.dw_1->isReadOnly());
    EXPECT_TRUE(w.dw_2->isReadOnly());
    EXPECT_TRUE(w.dw_3->isReadOnly());
    EXPECT_FALSE(w.dw_3->isVisible());
    EXPECT_EQ(enabledButtons(w), QStringList({"cb_4", "cb_7"}));
    EXPECT_EQ(w.control(QStringLiteral("cb_10")), nullptr);
    EXPECT_EQ(w.control(QStringLiteral("cb_14")), nullptr);
    EXPECT_FALSE(w.control(QStringLiteral("cb_8"))->isVisible());
    // A picker opening here would fail the test: none is waited for.
    for (const char16_t* column : {u"spxx_xh", u"sl", u"zkdj"})
        doubleClick(w, 1, column);
    EXPECT_FALSE(w.if_add || w.if_changed || w.if_xjchanged);
    // With QUOTATION_SCREENSHOT_DIR set the view is kept as a picture.
    test::keepPicture("QUOTATION_SCREENSHOT_DIR", w.widget(), "w_bjd_v.png");
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(said(), "");
}

// Of the view's lists only the lines scroll; the header shows its form whole, so that its
// 单据号码 and 查单据 (the form's right end) stand inside it, within the window, to be read and
// pressed without scrolling.
TEST_F(QuotationView, TheHeaderShowsItsFormWholeAndOnlyTheLinesScroll)
{
    storeWithLinesAndReceipt();
    auto& w = openQuotationView(QStringLiteral("BJ20140411001"));
    w.widget()->show();
    QApplication::processEvents();
    const auto areas = w.dw_1->findChildren<QAbstractScrollArea*>();
    ASSERT_FALSE(areas.isEmpty());
    for (const QAbstractScrollArea* area : areas) {
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    }
    EXPECT_EQ(w.dw_2->gridView()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(w.dw_2->gridView()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    const QRect shown = w.dw_1->rect();
    const QRect inWindow = w.widget()->rect();
    for (const char* name : {"b_dh", "djhm"}) {
        SCOPED_TRACE(name);
        auto* part = w.dw_1->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(part, nullptr);
        const QRect place(part->mapTo(w.dw_1, QPoint(0, 0)), part->size());
        EXPECT_TRUE(shown.contains(place)) << place.x() << "+" << place.width() << " in " << shown.width();
        const QRect placeInWindow(part->mapTo(w.widget(), QPoint(0, 0)), part->size());
        EXPECT_TRUE(inWindow.contains(placeInWindow)) << placeInWindow.right() << " in " << inWindow.width();
    }
}

// A double-click on a line's code or name chooses the line's product in w_sel_cpxx_1: the line
// shows its code, name, price, the price through the line's factor and the amount, the cursor
// on the quantity; the model stays. Nothing is stored, closing asks nothing, and a cancelled
// choice changes nothing.
TEST_F(QuotationView, ADoubleClickOnTheCodeOrNameChoosesTheLinesProductShownOnly)
{
    pickers::registerPlainProductPickers(rt::windowClasses());
    storeWithLinesAndReceipt();
    exec(QStringLiteral("UPDATE ywdjmx SET zk = 0.8, sl = 4, qtje = 0 WHERE spdm = 'R9';"
                        "INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, spxl, yssj1, yssj2) VALUES"
                        " ('P125', '手机一二五', 'X125', '部', 'zzsys', '01', '001', 12.5, 8)"));
    auto& w = openQuotationView(QStringLiteral("BJ20140411001"));
    const auto line = [&] {
        return QStringList{lineCell(w, 1, u"spdm"), lineCell(w, 1, u"spxx_spmc"), lineCell(w, 1, u"spxx_xh"),
                           lineCell(w, 1, u"dj"), lineCell(w, 1, u"zkdj"), lineCell(w, 1, u"ysje")};
    };
    const QStringList stored = line();
    ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_1"), [](rt::Window& picker) {
        QTest::mouseClick(picker.control(QStringLiteral("cb_2")), Qt::LeftButton);
    });
    doubleClick(w, 1, u"spdm");
    EXPECT_EQ(line(), stored);
    for (const char16_t* column : {u"spdm", u"spxx_spmc"}) {
        SCOPED_TRACE(QString::fromUtf16(column).toStdString());
        ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_1"), [](rt::Window& picker) {
            QTest::keyClicks(picker.control(QStringLiteral("sle_3")), QStringLiteral("P125"));
            QTest::mouseClick(picker.control(QStringLiteral("cb_1")), Qt::LeftButton);
        });
        doubleClick(w, 1, column);
        EXPECT_EQ(line(), QStringList({"P125", "手机一二五", "X9", "12.50", "10.00", "40.00"}));
        EXPECT_EQ(w.dw_2->getColumnName(), QStringLiteral("sl"));
    }
    EXPECT_FALSE(w.if_changed);
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(spdm) FROM ywdjmx WHERE djhm = 'BJ20140411001'")), "R9,T10");
}

// The handler shows as the header holds it: none for a number not stored, a name the staff
// list does not hold as it stands, and a listed one by its name.
TEST_F(QuotationView, TheHandlerShowsAsTheHeaderHoldsIt)
{
    exec(QStringLiteral("INSERT INTO ywyxx (ywydm, ywymc) VALUES ('001', '张三'), ('002', '李四')"));
    storeQuotation(QStringLiteral("BJ20140411001"));
    const struct {
        const char* number;
        const char* jsr;   // written into the stored quotation first; null leaves it
        const char* shown;
    } cases[] = {{"BJ-NONE", nullptr, ""}, {"BJ20140411001", nullptr, "A"}, {"BJ20140411001", "李四", "李四"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        if (c.jsr)
            exec(QStringLiteral("UPDATE ywdj SET jsr = '%1'").arg(QString::fromUtf8(c.jsr)));
        auto& w = openQuotationView(QString::fromLatin1(c.number));
        auto* box = w.dw_1->presenterWidget()->findChild<rt::list::DropDownChildBox*>(QStringLiteral("jsr"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->shownText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(box->currentIndex() >= 0, c.jsr != nullptr);
        rt::close(&w);
    }
}

// A number not stored gives a new blank header of the working day without handler, numbered
// over every document of the day; a date edit keeps that number.
TEST_F(QuotationView, AnUnknownNumberShowsABlankHeaderWithoutHandler)
{
    common::globals().unyr = QDate(2024, 3, 5);
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('BJ20240305001', '2024-03-05', 20),"
                        " ('BJ20240305002', '2024-03-05', 20), ('XS20240305001', '2024-03-05', 2),"
                        " ('XS20240305002', '2024-03-05', 2), ('JH20240305001', '2024-03-05', 1),"
                        " ('WX240305001', '2024-03-05', 43), ('CF20240305001', '2024-03-05', 7)"));
    auto& w = openQuotationView(QStringLiteral("BJ-NONE"));
    EXPECT_EQ(number(w), "BJ202403058");
    EXPECT_EQ(header(w, u"rq"), "2024-03-05 00:00:00");
    EXPECT_TRUE(header(w, u"jsr").isEmpty());
    EXPECT_TRUE(w.if_add);
    EXPECT_TRUE(w.dw_1->isReadOnly());
    w.dw_1->setReadOnly(false);
    typeInto(*w.dw_1, 1, u"rq", QStringLiteral("2024-03-06"));
    EXPECT_EQ(number(w), "BJ202403058");
    EXPECT_TRUE(w.if_changed);
    // Enter moves on to the next field.
    EXPECT_EQ(enterInHeader(w, u"wb10"), "bz");
    // The blank document counts as new: its close asks after an edit, also of an operator
    // without the modify right, since its first save needs none.
    common::globals().uxgqx = QStringLiteral("0");
    ui.dialogs.answer(2);
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
}

// The partner button writes the partner picked; the view keeps the partner drop-down it read,
// where the quotation window reads it again, so that a partner added inside the picker is
// offered there alone.
TEST_F(QuotationView, ThePartnerButtonKeepsTheDropDownItRead)
{
    storeWithLinesAndReceipt();
    struct Case {
        bool view;
        int added;
    };
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.view ? "w_bjd_v" : "w_bjd");
        documents::DocumentWindow& w = c.view ? openQuotationView(QStringLiteral("BJ20140411001")) : openQuotation();
        const auto partners = [&] {
            rt::list::ListInstance* child = w.dw_1->getChild(QStringLiteral("orderno"));
            return child ? child->store()->rowCount() : -1;
        };
        const int before = partners();
        ASSERT_GT(before, 0);
        auto* button = w.dw_1->findChild<QAbstractButton*>(QStringLiteral("b_1"));
        ASSERT_NE(button, nullptr);
        const QString added = c.view ? QStringLiteral("K7") : QStringLiteral("K8");
        ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [&](rt::Window& picker) {
            exec(QStringLiteral("INSERT INTO yhda (orderno, unit) VALUES ('%1', '新客户%1')").arg(added));
            rt::closeWithReturn(&picker, added);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(header(w, u"orderno"), added);
        EXPECT_EQ(partners(), before + c.added);
        ui.dialogs.answer(2);
        rt::close(&w);
        said();
    }
}

TEST_F(QuotationView, ResizeStretchesTheLinesOnly)
{
    storeWithLinesAndReceipt();
    auto& w = openQuotationView(QStringLiteral("BJ20140411001"));
    const auto geometry = [&](const char* name) { return rt::layout::geometry(w.control(QString::fromLatin1(name))); };
    w.setSize(3817, 2500);
    EXPECT_EQ(geometry("gb_2").width, 3687);
    EXPECT_EQ(geometry("gb_2").height, 1297);
    EXPECT_EQ(geometry("dw_2").width, 3597);
    EXPECT_EQ(geometry("dw_2").height, 1051);
    EXPECT_EQ(geometry("gb_1").width, 3872);
    EXPECT_EQ(geometry("dw_1").width, 3800);
}

// The save, delete and new behind the disabled buttons, reached by raising their events: the
// modify right guards the save of a changed stored quotation, which then stores header, lines
// and receipt as one; the delete takes the whole quotation; the new starts a blank one.
TEST_F(QuotationView, TheDormantCommandsAreTheFamilysOwn)
{
    storeWithLinesAndReceipt();
    auto& w = openQuotationView(QStringLiteral("BJ20140411001"));
    common::globals().uxgqx = QStringLiteral("0");
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"wb10", QStringLiteral("改")), 1);
    w.markLinesChanged();
    w.triggerEvent(QStringLiteral("cb_3"), QStringLiteral("clicked"));
    EXPECT_EQ(said(), "你不具备修改数据权限");
    EXPECT_EQ(text(QStringLiteral("SELECT ifnull(wb10, '') FROM ywdj")), "");

    common::globals().uxgqx = QStringLiteral("1");
    // A new number through the header's edit (the view gives it no editor) marks the header and
    // the receipt that follows the number.
    w.dw_1->setReadOnly(false);
    ASSERT_EQ(w.dw_1->setText(1, u"djhm", QStringLiteral("BJ20140411009")), 1);
    ASSERT_TRUE(w.if_changed && w.if_xjchanged);
    w.triggerEvent(QStringLiteral("cb_3"), QStringLiteral("clicked"));
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(storedUnder(QStringLiteral("BJ20140411009")), "1/2/1");
    EXPECT_EQ(text(QStringLiteral("SELECT wb10 FROM ywdj")), "改");
    // The view's save stamps nothing: the stamp stays as the quotation was stored.
    EXPECT_EQ(text(QStringLiteral("SELECT ifnull(wb9, 'NULL') FROM ywdj")), "NULL");

    ui.dialogs.answer(1);
    w.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
    EXPECT_EQ(said(), "请确认是否删除当前记录?|删除成功!");
    EXPECT_EQ(storedCount(), "0/0/0");
    EXPECT_EQ(logged(), "报价单数据维护成功!|销售单数据删除成功");

    w.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    EXPECT_TRUE(w.if_add);
    EXPECT_EQ(number(w), "BJ201404111");
    EXPECT_EQ(header(w, u"jsr"), "A");
    EXPECT_EQ(enabledButtons(w), QStringList({"cb_4", "cb_7"}));
}

} // namespace

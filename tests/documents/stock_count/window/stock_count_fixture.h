#pragma once

#include "documents/stock_count/window/register_stock_count_windows.h"
#include "documents/stock_count/window/w_ysd_cktz.h"
#include "pickers/documents/register_document_pickers.h"

#include "tests/documents/support/document_fixture.h"
#include "tests/documents/support/lines_shown.h"
#include "tests/runtime/list/def/qt_printers.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "value/manual_clock.h"

#include <QAbstractItemModel>

namespace test {

inline rt::ManualClock& stockCountClock()
{
    static rt::ManualClock clock{QDateTime(QDate(2014, 4, 11), QTime(9, 5))};
    return clock;
}

inline QString number(documents::DocumentWindow& w) { return w.dw_1->store()->item(1, u"djhm").toString(); }

// Two products, P1 with 10 in stock in "01" at 5.00 and 4 in "02", P2 without stock; the
// operator A with the modify right working on 2014-04-11 at 09:05. OK messages are
// answered; questions wait for an answer the test queues.
class StockCountFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        stockCountClock().set(QDateTime(QDate(2014, 4, 11), QTime(9, 5)));
        documents::stock_count::registerStockCountWindows(rt::windowClasses(), stockCountClock());
        pickers::registerDocumentPickers(rt::windowClasses(), stockCountClock());
        auto& g = common::globals();
        g.unyr = QDate(2014, 4, 11);
        g.uname = QStringLiteral("A");
        g.uxgqx = QStringLiteral("1");
        exec(QStringLiteral(
            "INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机');"
            "INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('01', '001', '智能机');"
            "INSERT INTO spxx (spdm, spmc, xh, gg, dw, orderno, spdl, spxl, yssj1, yssj2) VALUES"
            " ('P1', '手机一', 'X1', '黑', '台', 'zzsys', '01', '001', 1170, 2.5),"
            " ('P2', '手机二', 'X2', '白', '台', 'zzsys', '01', '001', 50, 1.07);"
            "INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'P1', 10, 5), ('02', 'P1', 4, 5);"));
        ui.dialogs.acknowledgeOkMessages();
    }

    documents::stock_count::w_ysd_cktz& openCount()
    {
        return *dynamic_cast<documents::stock_count::w_ysd_cktz*>(&open(QStringLiteral("w_ysd_cktz")));
    }

    // Adds a line through 增行 and types the product and the counted quantity into it.
    static void countLine(documents::stock_count::w_ysd_cktz& w, const char* spdm, const char* counted)
    {
        w.triggerEvent(QStringLiteral("cb_5"), QStringLiteral("clicked"));
        const int row = w.dw_2->store()->rowCount();
        (void)w.dw_2->setText(row, u"spdm", QString::fromLatin1(spdm));   // what became of it is read below
        if (counted)
            (void)w.dw_2->setText(row, u"ywdjmx_je2", QString::fromLatin1(counted));   // what became of it is read below
    }

    static QString decimal(const rt::Value& value, int places = 2)
    {
        return value.isNull() ? QStringLiteral("null") : QString::fromStdString(value.toDecimal().toString(places));
    }

    // What the line grid of `w` shows in the column headed `heading` of line `row`.
    static QString shownUnder(documents::DocumentWindow& w, int row, const QString& heading)
    {
        return test::shownUnder(*w.dw_2, row, heading);
    }

    // `w` shown with a line added by 增行 (cb_5), whose 应付金额 shows a zero as a zero.
    void showWithANewLine(documents::DocumentWindow& w)
    {
        w.widget()->show();
        click(w, "cb_5");
        const QString zero = shownUnder(w, 1, QStringLiteral("应付金额"));
        EXPECT_TRUE(zero.startsWith(u'0')) << zero.toStdString();
    }
};

} // namespace test

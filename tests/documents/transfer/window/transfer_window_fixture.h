/*
 * Gives the transfer tests a seeded database, registered windows and a clock standing at a known
 * moment, with helpers that fill a transfer in place of an operator. A test usually opens a window
 * through openTransfer, sets the warehouses with route, adds lines with putLine, saves by clicking
 * cb_3 and then reads the outcome from the database with stockIn or count. The clock and the
 * application globals outlive a single test, so SetUp puts both back to 2014-02-10 before each
 * one.
 */
#pragma once

#include "documents/transfer/window/register_transfer_windows.h"
#include "documents/transfer/window/w_ckdb_pl.h"
#include "pickers/documents/register_document_pickers.h"
#include "pickers/products/plain/plain_product_pickers.h"
#include "pickers/quick_copy/register_quick_copy.h"

#include "tests/documents/support/document_fixture.h"
#include "tests/runtime/list/def/qt_printers.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "ui/window_functions.h"
#include "value/manual_clock.h"

namespace test {

inline rt::ManualClock& transferClock()
{
    // One clock serves the whole test program: the windows are registered with this same object,
    // so a test that sets it moves their time too.
    static rt::ManualClock clock{QDateTime(QDate(2014, 2, 10), QTime(9, 5))};
    return clock;
}

inline QString number(documents::transfer::w_ckdb_pl& w) { return w.dw_1->store()->item(1, u"djhm").toString(); }

// Appends a line of `spdm` × `sl` at `price` as the line entry leaves it.
inline void putLine(documents::transfer::w_ckdb_pl& w, const char* spdm, int sl, int price, const char* serial = nullptr)
{
    rt::list::ListStore& lines = *w.dw_2->store();
    // Rows count from 1, and the returned number is used for every value below.
    const int row = lines.insertRow(0);
    EXPECT_EQ(lines.setItem(row, u"spdm", QString::fromLatin1(spdm)), 1);
    EXPECT_EQ(lines.setItem(row, u"sl", rt::Decimal(sl)), 1);
    EXPECT_EQ(lines.setItem(row, u"zkdj", rt::Decimal(price)), 1);
    EXPECT_EQ(lines.setItem(row, u"cbdj", rt::Decimal(price)), 1);
    // Values set in the store are not worked out from one another here, so the amount is given as
    // well: 2 pieces at 5 make 10.
    EXPECT_EQ(lines.setItem(row, u"yfje", rt::Decimal(sl * price)), 1);
    EXPECT_EQ(lines.setItem(row, u"bz", QStringLiteral("备%1").arg(row)), 1);
    if (serial) {
        EXPECT_EQ(lines.setItem(row, u"ywdjmx_wb1", QString::fromLatin1(serial)), 1);
    }
    // The values went straight into the store rather than through typed input, so the window is
    // told of the change explicitly.
    w.markLinesChanged();
}

// From warehouse `from` to warehouse `to`, as the header's drop-downs write them.
inline void route(documents::transfer::w_ckdb_pl& w, const char* from = "01", const char* to = "02")
{
    // In the header ph holds the warehouse the goods leave and ckdm the one they reach.
    EXPECT_EQ(w.dw_1->setText(1, u"ph", QString::fromLatin1(from)), 1);
    EXPECT_EQ(w.dw_1->setText(1, u"ckdm", QString::fromLatin1(to)), 1);
}

// Products P1 (10 in 01 at 5.00) and P2 (10 in 01 at 40.00), the warehouses 01 主仓库, 02
// 分仓 and 03 三仓, the operator A with the modify right working on 2014-02-10.
class TransferWindowFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        transferClock().set(QDateTime(QDate(2014, 2, 10), QTime(9, 5)));
        documents::transfer::registerTransferWindows(rt::windowClasses(), transferClock());
        pickers::registerDocumentPickers(rt::windowClasses(), transferClock());
        pickers::registerQuickCopy(rt::windowClasses());
        pickers::registerPlainProductPickers(rt::windowClasses());
        auto& g = common::globals();
        g.unyr = QDate(2014, 2, 10);
        g.uname = QStringLiteral("A");
        g.uxgqx = QStringLiteral("1");
        // Parents go in before the rows that refer to them: groups, products, then stock.
        // Warehouse 01 and partner zzsys are used but not inserted, so the base SetUp has to
        // provide them. P1 costs 5 in stock but has 850 in yssj2, the price a serial look-up puts
        // on a line.
        exec(QStringLiteral(
            "INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机');"
            "INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('01', '001', '智能机');"
            "INSERT INTO spxx (spdm, spmc, xh, gg, dw, orderno, spdl, spxl, yssj1, yssj2) VALUES"
            " ('P1', '手机一', 'X1', '黑', '台', 'zzsys', '01', '001', 1170, 850),"
            " ('P2', '手机二', 'X2', '白', '台', 'zzsys', '01', '001', 50, 40);"
            "INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '分仓'), ('03', '三仓');"
            "INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'P1', 10, 5), ('01', 'P2', 10, 40);"));
        ui.dialogs.acknowledgeOkMessages();
    }

    documents::transfer::w_ckdb_pl& openTransfer(const QString& parm = {})
    {
        if (parm.isEmpty())
            return *dynamic_cast<documents::transfer::w_ckdb_pl*>(&open(QStringLiteral("w_ckdb_pl")));
        EXPECT_EQ(rt::openWithParm(QStringLiteral("w_ckdb_pl"), parm), 1);
        return *rt::findWindow<documents::transfer::w_ckdb_pl>(QStringLiteral("w_ckdb_pl"));
    }

    // A new transfer from 01 to 02 of one line P1 × `sl` at `price`, saved.
    documents::transfer::w_ckdb_pl& savedLineOfP1(int sl, int price)
    {
        auto& w = openTransfer();
        route(w);
        putLine(w, "P1", sl, price);
        click(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        return w;
    }

    // The quantity of `spdm` in warehouse `ckdm`, 0 without a stock row.
    QString stockIn(const char* ckdm, const char* spdm = "P1")
    {
        // The inner query yields null when no stock row exists, which ifnull turns into 0. The
        // result is text with three decimals, so 10 pieces compare as "10.000" and a missing row
        // as "0.000".
        return text(QStringLiteral("SELECT printf('%.3f', ifnull((SELECT sl FROM spkc WHERE ckdm = '%1' AND spdm = '%2'), 0))")
                        .arg(QString::fromLatin1(ckdm), QString::fromLatin1(spdm)));
    }

    QString count(const QString& where)
    {
        // The condition is appended as SQL, and the count comes back as text.
        return text(QStringLiteral("SELECT count(*) FROM ywdjmx WHERE ") + where);
    }
};

} // namespace test

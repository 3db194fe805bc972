#pragma once

#include "documents/material_issue/window/register_material_issue_windows.h"
#include "documents/purchase/window/register_purchase_windows.h"
#include "documents/sales/window/register_sales_windows.h"
#include "documents/sales_return/window/register_sales_return_windows.h"
#include "documents/serial_import/register_serial_import_windows.h"
#include "documents/stock_count/window/register_stock_count_windows.h"
#include "documents/transfer/window/register_transfer_windows.h"

#include "tests/documents/support/document_fixture.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "value/manual_clock.h"

#include <QFile>
#include <QTest>

#include <functional>
#include <memory>

namespace test {

// Products P1 (sale 150, purchase 117, size 128G) and P2 (sale 80, purchase 50); a stored
// purchase of S1 … S4 and of NOPROD, whose product has no spxx row; S2 sold at 140 and S4 at
// 60; the opening stock of O1. OK messages are answered; questions wait for the test's answers.
class SerialImportFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        documents::sales::registerSalesWindows(rt::windowClasses(), documentClock());
        documents::purchase::registerPurchaseWindows(rt::windowClasses(), documentClock());
        documents::sales_return::registerSalesReturnWindows(rt::windowClasses(), documentClock());
        documents::transfer::registerTransferWindows(rt::windowClasses(), documentClock());
        documents::serial_import::registerSerialImportWindows(rt::windowClasses());
        documents::stock_count::registerStockCountWindows(rt::windowClasses(), documentClock());
        documents::material_issue::registerMaterialIssueWindows(rt::windowClasses(), documentClock());
        signIn();
        addPhoneCategory();
        exec(QStringLiteral(
            "INSERT INTO spxx (spdm, spmc, xh, dw, gg, orderno, spdl, spxl, yssj1, yssj2) VALUES"
            " ('P1', '手机一', 'X1', '台', '128G', 'zzsys', '01', '001', 150, 117),"
            " ('P2', '手机二', 'X2', '台', '64G', 'zzsys', '01', '001', 80, 50);"
            "INSERT INTO ywdj (djhm, rq, lx) VALUES ('JH1', '2014-04-01', 1), ('XS1', '2014-04-02', 2),"
            " ('QC1', '2014-01-01', 111);"
            "INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, wb1) VALUES"
            " ('JH1', 1, '01', 'P1', 1, 100, 'S1'), ('JH1', 1, '01', 'P1', 1, 100, 'S2'),"
            " ('JH1', 1, '01', 'P2', 1, 45, 'S3'), ('JH1', 1, '01', 'P2', 1, 45, 'S4'),"
            " ('JH1', 1, '01', 'PX', 1, 10, 'NOPROD'),"
            " ('XS1', 2, '01', 'P1', 1, 140, 'S2'), ('XS1', 2, '01', 'P2', 1, 60, 'S4'),"
            " ('QC1', 111, '01', 'P1', 1, 90, 'O1');"));
        ui.dialogs.acknowledgeOkMessages();
    }

    // A file of serials, one a line, for the next file dialog to choose.
    void chooseFile(std::initializer_list<const char*> serials)
    {
        QByteArray bytes;
        for (const char* serial : serials)
            bytes += QByteArray(serial) + "\r\n";
        chooseFileHolding(bytes);
    }
    // A file of these bytes for the next file dialog to choose.
    void chooseFileHolding(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("数据导入.txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        ui.dialogs.answerPath(path);
    }

    // Opens the import `dialog` (by `opener`, the caller's button, or else by name) and hands
    // it to `act`, which must leave it closed.
    void runImport(const char* dialog, const std::function<void(rt::Window&)>& act,
                   const std::function<void()>& opener = {})
    {
        ui.modal.whenOpened(QString::fromLatin1(dialog), [&](rt::Window& w) { act(w); });
        if (opener)
            opener();
        else
            rt::open(QString::fromLatin1(dialog));
    }

    // Presses 确认 with the mouse, confirms the import with Yes, then answers the questions
    // about serials in turn.
    void confirm(rt::Window& dialog, std::initializer_list<int> answers = {})
    {
        ui.dialogs.answer(1);
        for (int answer : answers)
            ui.dialogs.answer(answer);
        auto* button = dialog.control<QWidget>(QStringLiteral("cb_1"));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The lines of a caller as "spdm/serial" joined by ",".
    static QString lines(rt::Window& caller)
    {
        QStringList out;
        const rt::list::ListStore& store = rows(caller, "dw_2");
        for (int row = 1; row <= store.rowCount(); ++row)
            out.append(store.item(row, u"spdm").toString() + u'/' + store.item(row, u"ywdjmx_wb1").toString());
        return out.join(u',');
    }
    static QString cell(rt::Window& caller, int row, const char16_t* column)
    {
        return rows(caller, "dw_2").item(row, column).toString();
    }
};

} // namespace test

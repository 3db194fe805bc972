#pragma once

#include "documents/material_issue/window/register_material_issue_windows.h"
#include "documents/material_issue/window/w_ylly.h"
#include "pickers/documents/register_document_pickers.h"
#include "pickers/quick_copy/register_quick_copy.h"

#include "tests/documents/support/document_fixture.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "value/manual_clock.h"

namespace test {

// Appends a line of `spdm` × `sl` at `price` as the line entry leaves it.
inline int putLine(documents::material_issue::w_ylly& w, const char* spdm, int sl, int price,
                   const char* serial = nullptr)
{
    return writeLine(w, spdm, sl, price, QStringLiteral("ysje"), serial, false);
}

// The department the goods go to, as the header's drop-down writes its name.
inline void toDepartment(documents::material_issue::w_ylly& w, const char* name = "生产部")
{
    EXPECT_EQ(w.dw_1->setText(1, u"wb1", QString::fromUtf8(name)), 1);
}

// Two products (P1 sold at 150.00, bought at 117.00, with 10 in stock in "01"; P2 sold at
// 80.00, bought at 50.00, without stock), the department 生产部 and the operator A with the
// modify right working on 2014-04-11 at 09:05. OK messages are answered; questions wait for
// an answer the test queues.
class MaterialIssueFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        documents::material_issue::registerMaterialIssueWindows(rt::windowClasses(), documentClock());
        pickers::registerDocumentPickers(rt::windowClasses(), documentClock());
        pickers::registerQuickCopy(rt::windowClasses());
        signIn("A");
        addPhoneCategory();
        exec(QStringLiteral(
            "INSERT INTO spxx (spdm, spmc, xh, gg, dw, orderno, spdl, spxl, yssj1, yssj2) VALUES"
            " ('P1', '手机一', 'X1', '黑', '台', 'zzsys', '01', '001', 150, 117),"
            " ('P2', '手机二', 'X2', '白', '台', 'zzsys', '01', '001', 80, 50);"
            "INSERT INTO bmxx (bmdm, bmmc, gsdm) VALUES ('001', '生产部', 'a');"
            "INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'P1', 10, 5);"));
        ui.dialogs.acknowledgeOkMessages();
    }

    documents::material_issue::w_ylly& openIssue()
    {
        return openAs<documents::material_issue::w_ylly>("w_ylly");
    }

    // A stored issue of P1 × `sl` at 7.00 to 生产部, its stock taken out.
    static void storeIssue(const char* djhm, const char* rq, int sl = 3)
    {
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, ckdm, jsr, wb1, orderno, je) VALUES ('%1', '%2 00:00:00', 44,"
                            " '01', 'A', '生产部', 'zzsys', %3);"
                            "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, ysje, lx, ckdm) VALUES ('%1', 'P1', %4, 7, %3, 44,"
                            " '01');")
                 .arg(QString::fromLatin1(djhm), QString::fromLatin1(rq), QString::number(sl * 7), QString::number(sl)));
    }
};

} // namespace test

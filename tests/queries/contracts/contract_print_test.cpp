// The contract print: refused while edits are unsaved, the stored contract in the layout of
// the form shown, its lines filled to a multiple of four, under the operator's company name.
#include "record_windows_fixture.h"

#include "common/preview/preview_window.h"

#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"

namespace {

// Prints a contract through the entry window and inspects the layout the preview received. The
// helper print() opens w_htxxlr, presses cb_5 and copies what it needs into a Printed while the
// preview is up, so the tests compare plain values after both windows are done. Stored contracts
// come from storeContract, which takes the form kind and the number of lines.
class ContractPrint : public RecordWindowsFixture {
protected:
    struct Printed {
        QString layout;
        // Stays -1 when no preview opens, which keeps that apart from a preview with 0 rows.
        int rows = -1;
        QString companyName;
        QString lastModel;
    };

    // Prints from the entry window opened on `bh` (a new contract when empty).
    Printed print(const QString& bh)
    {
        Printed printed;
        inDialog(QStringLiteral("w_htxxlr"), bh.isEmpty() ? 1 : 2, bh, 0, [&](rt::Window& w) {
            // Registered before cb_5 is pressed, since the preview opens modally inside that
            // click. The callback fills the local by reference, before print() returns it.
            ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& preview) {
                // A cast to a reference throws if the window is of another class, so a wrong
                // window can't pass unnoticed.
                auto& shown = dynamic_cast<common::PreviewWindow&>(preview);
                rt::list::ListInstance& layout = *shown.dw_pre->instance();
                printed.layout = layout.store()->definition().name;
                printed.rows = layout.store()->rowCount();
                printed.companyName = layout.describe(QStringLiteral("t_gsmc.text"));
                // Rows count from 1, so the last row is the row count itself, and an empty layout
                // has no row to read.
                if (printed.rows > 0)
                    printed.lastModel = layout.store()->item(printed.rows, u"spxx_xh").toString();
                preview.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
            });
            click(w, "cb_5");
        });
        return printed;
    }

    static void storeContract(const QString& htno, int htlx, int lines)
    {
        exec(QStringLiteral("INSERT INTO jdht (htno, qdsj, htlx) VALUES ('%1', '2024-03-01', %2)").arg(htno).arg(htlx));
        for (int i = 1; i <= lines; ++i)
            exec(QStringLiteral("INSERT INTO htsp (htno, spdm, sl, dj, zje) VALUES ('%1', 'A1', 1, 2, 2)").arg(htno));
    }
};

TEST_F(ContractPrint, LinesAreFilledToAMultipleOfFourUnderTheCompanyName)
{
    seedPartnersAndProducts();
    struct Case {
        int lines;
        int htlx;
        int printedRows;
        const char* layout;
    };
    // 4 lines fill the page exactly, 5 are raised to 8, and a stored contract with 0 lines still
    // gets 4 blank ones. htlx picks the layout.
    const Case cases[] = {{4, 1, 4, "d_htxxlr_1_print"}, {5, 2, 8, "d_htxxlr_2_print"}, {0, 1, 4, "d_htxxlr_1_print"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // The line count doubles as the number (HT4, HT5, HT0), which keeps the cases apart
        // without clearing the tables.
        const QString number = QStringLiteral("HT%1").arg(c.lines);
        storeContract(number, c.htlx, c.lines);
        const Printed printed = print(number);
        EXPECT_EQ(printed.layout, QString::fromLatin1(c.layout));
        EXPECT_EQ(printed.rows, c.printedRows);
        EXPECT_EQ(printed.companyName, QStringLiteral("星河通讯"));
        // With 4 lines the last row is a real one, and its model is reached through product A1, as
        // the insert stores none. With 5 or 0 lines the last row is filler and has no model.
        EXPECT_EQ(printed.lastModel, c.lines == 4 ? QStringLiteral("X9") : QString());
    }
}

TEST_F(ContractPrint, ANewContractPrintsTheFixedTextsWithoutFieldsOrLines)
{
    const Printed printed = print(QString());
    // No filling here: the stored contract without lines gives 4 rows, the new one 0.
    EXPECT_EQ(printed.rows, 0);
    EXPECT_EQ(printed.companyName, QStringLiteral("星河通讯"));
}

TEST_F(ContractPrint, AnUnsavedEditIsNotPrinted)
{
    inDialog(QStringLiteral("w_htxxlr"), 1, QString(), 0, [&](rt::Window& w) {
        ui.dialogs.acknowledgeOkMessages();
        // The edit alone causes the refusal; an untouched new contract does reach the preview, as
        // the test above shows.
        ASSERT_EQ(list(w, "dw_1").setText(1, u"jsfs", QStringLiteral("月结")), 1);
        click(w, "cb_5");
        ASSERT_EQ(ui.dialogs.messages().size(), 1u);
        EXPECT_EQ(ui.dialogs.messages().front().title, QStringLiteral("提示"));
        EXPECT_EQ(ui.dialogs.messages().front().text, QStringLiteral("当前记录已修改,请先保存?"));
    });
}

} // namespace

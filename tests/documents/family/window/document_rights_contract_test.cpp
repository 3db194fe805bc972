// The modify right the family's save and delete ask for, for every member as an operator meets
// it: only "1" grants it; without it a new document is stored once and then stays as stored,
// in the window that saved it (where the member's documents stay new once saved, saved again
// there) and loaded again, and no document is deleted.
#include "contract_fixture.h"

#include "common/globals/app_globals.h"

#include "ui/message_box.h"
#include "ui/window_functions.h"

namespace {

using test::contract::ContractMember;
using test::contract::MemberName;

class DocumentRights : public test::contract::MemberContract {
protected:
    // The lines stored under `number` in line order, each as product, quantity, price, amount
    // and the first further amount (a repair's labour, an adjustment's new price).
    static QString storedLines(const QString& number)
    {
        return column(QStringLiteral("SELECT spdm || ':' || printf('%.3f/%.2f/%.2f/%.2f', sl, zkdj, ysje, ifnull(je1, 0))"
                                     " AS v FROM ywdjmx WHERE djhm = '%1' ORDER BY rowid")
                          .arg(number));
    }

    // Types an edit of the stored document in `w` (a quantity changed, a line added) and saves,
    // types another and deletes, and expects both refused, the edits dropped, nothing stored and
    // no stock moved; a third edit then leaves nothing to ask about when the window closes.
    void expectRefused(documents::DocumentWindow& w, const ContractMember& m, const QString& number)
    {
        const QString stored = storedUnder(number);
        const QString lines = storedLines(number);
        const QString stock = stockRows();
        const rt::MessageIcon icon = m.rightsRefusedWithStopSign ? rt::MessageIcon::StopSign : rt::MessageIcon::Information;
        const rt::MessageIcon saveIcon = m.modifyRefusedAsNotice ? rt::MessageIcon::Information : icon;
        typeInto(*w.dw_2, 1, m.quantityColumn, QStringLiteral("5"));
        typeLine(w, m, "Q2", "1");
        said();
        press(w, "cb_3");
        EXPECT_EQ(said(), QString::fromUtf8(m.modifyRefused));
        EXPECT_EQ(ui.dialogs.messages().back().icon, saveIcon);
        EXPECT_FALSE(w.if_changed);
        EXPECT_EQ(storedUnder(number), stored);
        EXPECT_EQ(storedLines(number), lines);
        EXPECT_EQ(stockRows(), stock);
        // Refused before the question is asked, the edit dropped.
        typeInto(*w.dw_2, 1, m.quantityColumn, QStringLiteral("6"));
        said();
        press(w, "cb_2");
        EXPECT_EQ(said(), QString::fromUtf8(m.deleteRefused));
        EXPECT_EQ(ui.dialogs.messages().back().icon, icon);
        EXPECT_FALSE(w.if_changed);
        EXPECT_EQ(storedUnder(number), stored);
        // Edits it could not save are not asked about: closing asks nothing.
        typeInto(*w.dw_2, 1, m.quantityColumn, QStringLiteral("7"));
        said();
        press(w, "cb_4");
        EXPECT_EQ(said(), "");
        EXPECT_EQ(rt::findWindow(QString::fromLatin1(m.className)), nullptr);
    }
};

TEST_P(DocumentRights, WithoutTheModifyRightAStoredDocumentStaysAsStored)
{
    const ContractMember& m = GetParam();
    for (const QString& right : {QStringLiteral("0"), QString()}) {
        SCOPED_TRACE(right.isNull() ? "none" : qPrintable(right));
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM xjdj"));
        common::globals().uxgqx = right;
        auto& w = openMember(m);
        press(w, "cb_2");
        EXPECT_EQ(said(), QString::fromUtf8(m.deleteRefused));
        const QString number = saveDocument(w, m, {"P1"});
        if (w.member().savedStaysNew) {
            // Saved in the window, it is still the window's new document: saved again.
            typeInto(*w.dw_2, 1, m.quantityColumn, QStringLiteral("5"));
            said();
            press(w, "cb_3");
            EXPECT_EQ(said(), "数据已保存成功!");
            rt::close(&w);
        } else {
            expectRefused(w, m, number);
        }

        auto& loaded = openMember(m);
        press(loaded, m.steps[0]);
        ASSERT_EQ(test::number(loaded), number);
        said();
        expectRefused(loaded, m, number);
    }
}

INSTANTIATE_TEST_SUITE_P(Members, DocumentRights, ::testing::ValuesIn(test::contract::members()), MemberName());

} // namespace

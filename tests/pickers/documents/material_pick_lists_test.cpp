// The pick lists of the materials store: issue notes, provisional receipts and suppliers,
// what each lists and what 确定, Enter and 取消 hand back.
#include "pickers/documents/register_document_pickers.h"

#include "tests/masterdata/support/master_data_fixture.h"
#include "tests/pickers/documents/pick_list_clock.h"

#include "ui/message.h"

#include <QTest>

#include <optional>
#include <variant>

namespace {

// Each test fills the store's tables, opens a list through pick() and works in it from a callback,
// which ends with a choice or cb_2 so that the open call returns. The answer is then read from
// rt::message(), which pick() presets with a marker text. The optional number passed on opening
// decides what the supplier list hands back.
class MaterialPickLists : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        pickers::registerDocumentPickers(rt::windowClasses(), test::pickListClock());
    }

    // Opens the list (with the number `mode` when given), lets `action` work in it, and gives
    // what it handed back.
    QString pick(const char* className, std::optional<double> mode, std::function<void(rt::Window&)> action)
    {
        ui.modal.whenOpened(QString::fromLatin1(className), std::move(action));
        rt::message() = {};
        // The supplier list hands back an empty text on cancel. The marker tells that answer from
        // a list that wrote nothing at all.
        rt::message().stringParm = QStringLiteral("untouched");
        if (mode)
            rt::openWithParm(QString::fromLatin1(className), *mode);
        else
            rt::open(QString::fromLatin1(className));
        return rt::message().stringParm;
    }
    static void pressEnterInTheBox(rt::Window& w)
    {
        QTest::keyClick(w.control<QWidget>(QStringLiteral("sle_1")), Qt::Key_Return);
    }
};

TEST_F(MaterialPickLists, EmptyListsChooseNothingAndCancelHandsBackTheirValue)
{
    // No rows are inserted, so neither cb_1 nor Enter has anything to choose and only cb_2 ends
    // the list.
    for (const auto& [className, cancelled] : {std::pair{"w_sel_ckd", "-1"}, std::pair{"w_sel_zgd", "-1"},
                                              std::pair{"w_sle_gongyin", ""}}) {
        const QString back = pick(className, 1, [](rt::Window& w) {
            click(w, "cb_1");
            pressEnterInTheBox(w);
            EXPECT_TRUE(w.isOpen());
            click(w, "cb_2");
        });
        EXPECT_EQ(back, QString::fromLatin1(cancelled)) << className;
    }
}

TEST_F(MaterialPickLists, IssueNotesListNewestFirstAndEnterChoosesIt)
{
    // CK2 names a department that does not exist and CK0 none. Both must still be listed, with an
    // empty department name.
    exec(QStringLiteral("INSERT INTO bmxx (bmdm, bmmc) VALUES ('001', '搅拌站');"
                        "INSERT INTO ckd (ckdh, rq, bmdm) VALUES ('CK1', '2024-01-05 00:00:00', '001'),"
                        " ('CK2', '2024-02-05 00:00:00', '009'), ('CK0', '2023-12-05 00:00:00', NULL)"));
    const QString back = pick("w_sel_ckd", std::nullopt, [](rt::Window& w) {
        EXPECT_EQ(shown(w, "ckd_ckdh"), QStringLiteral("CK2,CK1,CK0"));
        // In the order CK2, CK1, CK0, only the middle note has a department name.
        EXPECT_EQ(shown(w, "bmxx_bmmc"), QStringLiteral(",搅拌站,"));
        pressEnterInTheBox(w);
    });
    EXPECT_EQ(back, QStringLiteral("CK2"));
}

TEST_F(MaterialPickLists, ProvisionalReceiptsShowTheirSupplierAndHandBackTheNumber)
{
    // ZG2's supplier G9 does not exist, and the two receipts differ in czg; both are listed.
    exec(QStringLiteral("INSERT INTO gysxx (gysdm, gysmc) VALUES ('G1', '海螺水泥');"
                        "INSERT INTO zgd (zgdh, rq, gysdm, czg) VALUES ('ZG1', '2024-01-05 00:00:00', 'G1', 1),"
                        " ('ZG2', '2024-01-06 00:00:00', 'G9', 0)"));
    const QString back = pick("w_sel_zgd", std::nullopt, [](rt::Window& w) {
        EXPECT_EQ(shown(w, "gysxx_gysmc"), QStringLiteral("海螺水泥,"));
        // setRow() returning 1 confirms the move to the second row, so cb_1 hands back ZG2 and not
        // the first row.
        EXPECT_EQ(list(w).setRow(2), 1);
        click(w, "cb_1");
    });
    EXPECT_EQ(back, QStringLiteral("ZG2"));
}

TEST_F(MaterialPickLists, TheSupplierListHandsBackTheCodeOrTheNameByItsMode)
{
    exec(QStringLiteral("INSERT INTO gysxx (gysdm, gysmc) VALUES ('G1', '海螺水泥')"));
    // Mode 1 gives the code, the other modes tried give the name. The fraction is cut off, not
    // rounded: 1.9 counts as 1, whereas rounding would make it 2 and give the name.
    for (const auto& [mode, expected] : {std::pair{1.0, "G1"}, std::pair{1.9, "G1"}, std::pair{0.0, "海螺水泥"},
                                         std::pair{2.0, "海螺水泥"}}) {
        const QString back = pick("w_sle_gongyin", mode, [](rt::Window& w) { pressEnterInTheBox(w); });
        EXPECT_EQ(back, QString::fromUtf8(expected)) << mode;
    }
}

} // namespace

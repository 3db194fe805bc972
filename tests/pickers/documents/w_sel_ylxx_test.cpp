// The item picker: the items that have a category, by category name descending, narrowed by
// name; the record it hands back on 确定 and on cancel.
#include "pickers/documents/register_document_pickers.h"

#include "common/records/st_return_ylxx.h"
#include "tests/documents/support/tab_walk.h"
#include "tests/masterdata/support/master_data_fixture.h"
#include "tests/pickers/documents/pick_list_clock.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "list_presses.h"

#include "ui/message.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

class ItemPicker : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        pickers::registerDocumentPickers(rt::windowClasses(), test::pickListClock());
        exec(QStringLiteral("INSERT INTO ylfl (fldm, flmc) VALUES ('01', 'A配件'), ('02', 'B包装');"
                            "INSERT INTO ylxx (yldm, ylmc, fldm) VALUES ('Y1', '电池盖', '01'), "
                            "('Y2', '纸盒', '02'), ('Y3', '屏幕', '01'), ('Y9', '无类原料', '99')"));
    }

    st_return_ylxx pick(std::function<void(rt::Window&)> action)
    {
        ui.modal.whenOpened(QStringLiteral("w_sel_ylxx"), std::move(action));
        rt::message() = {};
        rt::open(QStringLiteral("w_sel_ylxx"));
        const st_return_ylxx* back = rt::message().powerObject<st_return_ylxx>();
        EXPECT_NE(back, nullptr);
        return back ? *back : st_return_ylxx{};
    }
    static void type(rt::Window& w, const QString& text)
    {
        QWidget& box = *w.control<QWidget>(QStringLiteral("sle_1"));
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QApplication::sendEvent(&box, &press);
            QApplication::sendEvent(&box, &release);
        }
    }
};

TEST_F(ItemPicker, ListsItemsWithACategoryAndHandsBackCodeAndNameOnly)
{
    const st_return_ylxx chosen = pick([&](rt::Window& w) {
        EXPECT_TRUE(w.widget()->windowFlags().testFlag(Qt::FramelessWindowHint));
        // Categories by name descending; the order within one is the database's.
        EXPECT_EQ(shown(w, "ylfl_flmc"), QStringLiteral("B包装,A配件,A配件"));
        EXPECT_FALSE(shown(w, "ylxx_yldm").contains(QStringLiteral("Y9")));
        type(w, QStringLiteral("屏"));
        EXPECT_EQ(shown(w, "ylxx_yldm"), QStringLiteral("Y3"));
        click(w, "cb_1");
    });
    EXPECT_EQ(chosen.yldm, QStringLiteral("Y3"));
    EXPECT_EQ(chosen.ylmc, QStringLiteral("屏幕"));
    EXPECT_TRUE(chosen.fldm.isEmpty() && chosen.cpfl.isEmpty() && chosen.jldw.isEmpty());
    EXPECT_TRUE(chosen.dj.isZero() && chosen.dz.isZero() && chosen.bzs.isZero() && chosen.dz1.isZero());
}

// The name alone is searched: a code or a category name finds nothing, and 确定 then waits.
TEST_F(ItemPicker, CancelHandsBackOneBlankAndOkWithoutARowWaits)
{
    const st_return_ylxx back = pick([&](rt::Window& w) {
        type(w, QStringLiteral("Y1"));
        EXPECT_EQ(rows(w).rowCount(), 0);
        click(w, "cb_1");
        EXPECT_TRUE(w.isOpen());
        click(w, "cb_2");
    });
    EXPECT_EQ(back.yldm, QStringLiteral(" "));
    EXPECT_TRUE(back.ylmc.isEmpty());
}

// Tab runs 取消, 确定, the box, the list, though the focus starts in the box.
TEST_F(ItemPicker, TabRunsFromTheButtonsToTheBoxAndTheList)
{
    pick([&](rt::Window& w) {
        EXPECT_EQ(test::tabWalk(w.control<QWidget>(QStringLiteral("cb_2")), {"cb_2", "cb_1", "sle_1", "dw_1"}),
                  QStringLiteral("cb_2 cb_1 sle_1 dw_1"));
        click(w, "cb_2");
    });
}

// A double-click on a heading or below the rows leaves the picker open; one on an item's cell
// chooses that item.
TEST_F(ItemPicker, ADoubleClickOnAnItemChoosesItAndElsewhereNothing)
{
    const st_return_ylxx chosen = pick([&](rt::Window& w) {
        auto& dw = *w.control<rt::list::ListControl>(QStringLiteral("dw_1"));
        ::test::doubleClickObject(dw, 0, "ylxx_ylmc_t");
        ::test::doubleClickBelowRows(dw);
        ASSERT_TRUE(w.isOpen());
        const int row = dw.store()->find(QStringLiteral("ylxx_yldm = 'Y2'"), 1, dw.store()->rowCount());
        ASSERT_GT(row, 0);
        ::test::doubleClickObject(dw, row, "ylxx_ylmc");
        EXPECT_FALSE(w.isOpen());
    });
    EXPECT_EQ(chosen.yldm, QStringLiteral("Y2"));
    EXPECT_EQ(chosen.ylmc, QStringLiteral("纸盒"));
}

} // namespace

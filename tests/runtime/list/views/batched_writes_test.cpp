// A window filling a report row by row, or a script writing many cells, has its bands bound
// and its header and summary read once the writes are done, not at every write; whatever
// reads the view in between (a paint, an object's place) finds the written values shown.
#include "sales_lists.h"

#include "list/store/list_store.h"

#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

class BatchedWrites : public SalesLists {
protected:
    void SetUp() override
    {
        SalesLists::SetUp();
        db.functions().add(QStringLiteral("f_views_tally"), 0, 0, [this](std::span<const rt::Value>) {
            return rt::Value(++reads);
        });
        list = std::make_unique<ListControl>(QStringLiteral("dw_1"), UnitRect{0, 0, 2000, 1000});
        ASSERT_EQ(list->setDataObject(db.library(), QStringLiteral("d_views_tallied")), 1);
        list->resize(700, 600);
        list->show();
        QCoreApplication::processEvents();
        store = list->store();
    }

    // Appends `count` rows named 甲1, 甲2 … with amounts 1, 2 …, as a report's window fills them.
    void fill(int count)
    {
        for (int i = 1; i <= count; ++i) {
            const int at = store->insertRow(0);
            EXPECT_EQ(store->setItem(at, u"mc", rt::Value(QStringLiteral("甲%1").arg(i))), 1);
            EXPECT_EQ(store->setItem(at, u"sl", rt::Value(rt::Decimal(i))), 1);
        }
    }

    // The text of the first label called `name` shown at `row`'s place (0: the header or summary).
    QString shownText(int row, const char* name) const
    {
        const QRect place = list->objectRect(row, QString::fromLatin1(name));
        for (const QLabel* label : list->findChildren<QLabel*>(QString::fromLatin1(name)))
            if (label->isVisible() && QRect(label->mapTo(list.get(), QPoint()), label->size()) == place)
                return label->text().trimmed();
        return QStringLiteral("(none)");
    }

    int reads = 0;
    std::unique_ptr<ListControl> list;
    ListStore* store = nullptr;
};

TEST_F(BatchedWrites, ARunOfWritesReadsTheHeaderOnceWhenItIsPainted)
{
    reads = 0;
    fill(200);
    EXPECT_EQ(reads, 0);

    list->presenterWidget()->grab();
    EXPECT_EQ(reads, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(reads, 1);

    // Another run, left to the events: one reading again.
    fill(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(shownText(0, "hj"), QStringLiteral("21375"));
}

// A grid's strip under its rows reads the rows once after a run of rows added or removed one
// by one, before the grid is next seen, not once a row.
TEST_F(BatchedWrites, AGridFilledRowByRowReadsItsStripsOnceAfterTheRun)
{
    ListControl grid(QStringLiteral("dw_2"), UnitRect{0, 0, 2000, 1000});
    ASSERT_EQ(grid.setDataObject(db.library(), QStringLiteral("d_views_tallied_grid")), 1);
    grid.resize(700, 600);
    grid.show();
    QCoreApplication::processEvents();
    ListStore& rows = *grid.store();
    const auto total = [&grid] {
        const QLabel* label = grid.findChild<QLabel*>(QStringLiteral("hj"));
        return label ? label->text().trimmed() : QStringLiteral("(none)");
    };

    reads = 0;
    for (int i = 1; i <= 200; ++i) {
        const int at = rows.insertRow(0);
        EXPECT_EQ(rows.setItem(at, u"mc", rt::Value(QStringLiteral("甲%1").arg(i))), 1);
        EXPECT_EQ(rows.setItem(at, u"sl", rt::Value(rt::Decimal(i))), 1);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(total(), QStringLiteral("20100"));

    for (int i = 0; i < 100; ++i)
        rows.deleteRow(rows.rowCount());
    QCoreApplication::processEvents();
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(total(), QStringLiteral("5050"));
}

// The row indicator moves the cells right by its column: the total under the rows moves with
// them and stays under its column.
TEST_F(BatchedWrites, TheTotalStaysUnderItsColumnWhenTheRowIndicatorShows)
{
    // As a window opens its list: the indicator set and the rows read before the window shows.
    QWidget window;
    window.resize(720, 620);
    ListControl grid(QStringLiteral("dw_2"), UnitRect{0, 0, 2000, 1000});
    grid.setParent(&window);
    ASSERT_EQ(grid.setDataObject(db.library(), QStringLiteral("d_views_tallied_grid")), 1);
    grid.resize(700, 600);
    grid.setRowFocusIndicator(ListControl::FocusIndicator::Hand);
    grid.store()->insertRow(0);
    EXPECT_EQ(grid.store()->setItem(1, u"sl", rt::Value(rt::Decimal(5))), 1);
    window.show();
    QCoreApplication::processEvents();
    const QRect cell = grid.objectRect(1, u"sl");
    const QRect total = grid.objectRect(0, u"hj");
    ASSERT_FALSE(cell.isEmpty());
    ASSERT_FALSE(total.isEmpty());
    EXPECT_EQ(total.left(), cell.left());
}

TEST_F(BatchedWrites, PlacesReadRightAfterTheWritesShowTheWrittenRows)
{
    fill(4);
    // No event handled since the writes: the bands are laid out and bound when read.
    const QRect last = list->objectRect(4, u"mc");
    ASSERT_FALSE(last.isEmpty());
    const QRect total = list->objectRect(0, u"hj");
    EXPECT_GT(total.top(), last.bottom());
    EXPECT_EQ(shownText(4, "mc"), QStringLiteral("甲4"));
    EXPECT_EQ(shownText(3, "sl2"), QStringLiteral("6"));
    EXPECT_EQ(shownText(0, "hj"), QStringLiteral("10"));

    // Writing into a row in sight and removing one read so too.
    EXPECT_EQ(store->setItem(2, u"sl", rt::Value(rt::Decimal(20))), 1);
    EXPECT_EQ(shownText(2, "sl2"), QStringLiteral("40"));
    store->deleteRow(4);
    EXPECT_TRUE(list->objectRect(4, u"mc").isEmpty());
    EXPECT_EQ(shownText(0, "hj"), QStringLiteral("24"));
}

} // namespace
} // namespace rt::list::test

#include "sales_lists.h"

#include "typing.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/heading_pictures.h"
#include "list/views/list_table_model.h"
#include "list/views/view_layout.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBrush>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>

#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

// Collects what QAbstractItemModelTester reports while it lives.
class ModelWarnings {
public:
    ModelWarnings() { s_messages.clear(); s_previous = qInstallMessageHandler(&ModelWarnings::record); }
    ~ModelWarnings() { qInstallMessageHandler(s_previous); }
    const QStringList& messages() const { return s_messages; }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type != QtDebugMsg && QLatin1String(context.category ? context.category : "").startsWith(u"qt.modeltest"))
            s_messages << message;
    }
    static inline QStringList s_messages;
    static inline QtMessageHandler s_previous = nullptr;
};

class GridModel : public SalesLists {
protected:
    ListTableModel* model() const { return static_cast<ListTableModel*>(lines->gridView()->model()); }
    int column(const char* name) const { return lines->viewLayout()->cellIndex(QString::fromUtf8(name)); }
    QString shown(int row, const char* name) const
    {
        return model()->index(row - 1, column(name)).data().toString();
    }
};

// On the warehouse list: the tester compares the first column of neighbouring rows across
// inserts and removals, which a row-number column (getrow()) rightly fails.
TEST_F(GridModel, PassesTheModelTesterThroughRetrievesEditsInsertsDeletesSortsAndFilters)
{
    ListControl warehouses(QStringLiteral("dw_ck"), {0, 0, 2400, 1000});
    ASSERT_EQ(warehouses.setDataObject(db.library(), QStringLiteral("d_ck")), 1);
    warehouses.setTransaction(&db.sqlca());
    auto* grid = static_cast<ListTableModel*>(warehouses.gridView()->model());
    ModelWarnings warnings;
    QAbstractItemModelTester tester(grid, QAbstractItemModelTester::FailureReportingMode::Warning);
    ListStore& store = *warehouses.store();
    ASSERT_EQ(warehouses.instance()->retrieve(), 2);
    store.insertRow(2);
    EXPECT_EQ(store.setItem(2, u"ckdm", rt::Value("03")), 1);
    EXPECT_EQ(warehouses.setText(2, u"ckmc", QStringLiteral("二号库")), 1);
    store.insertRow(0);
    store.deleteRow(1);
    store.setSort(QStringLiteral("ckdm D"));
    store.sort();
    store.setFilter(QStringLiteral("ckdm <> '02'"));
    store.filter();
    store.setFilter(QString());
    store.filter();
    EXPECT_EQ(warehouses.setRow(2), 1);
    warehouses.instance()->retrieve();
    store.reset();

    EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.messages().join(u'\n').toStdString();
}

TEST_F(GridModel, ColumnsStandInTheLayoutsOrderHeadedByTheirHeadingTexts)
{
    QStringList names;
    QStringList headings;
    for (int i = 0; i < model()->columnCount(); ++i) {
        names << model()->cell(i).name;
        headings << model()->headerData(i, Qt::Horizontal).toString();
    }
    EXPECT_EQ(names.mid(0, 6), QStringList({"compute_1", "ywdjmx_ckdm", "ywdjmx_wb1", "spdm", "spxx_xh", "spxx_spmc"}));
    EXPECT_EQ(headings.mid(0, 6), QStringList({"行号", "仓库", "手机串号", "商品代码", "型号", "商品名称"}));
    EXPECT_EQ(model()->headerData(column("sl"), Qt::Horizontal, ListTableModel::ObjectNameRole).toString(),
              QStringLiteral("sl_t"));
    // cbdj is placed and hidden by its visible=0, but its heading is placed visible: the heading
    // stands over an empty column that takes no input.
    EXPECT_FALSE(lines->gridView()->isColumnHidden(column("cbdj")));
    EXPECT_EQ(model()->headerData(column("cbdj"), Qt::Horizontal).toString(), QStringLiteral("成本单价"));
    EXPECT_FALSE(model()->flags(model()->index(0, column("cbdj"))).testFlag(Qt::ItemIsEditable));
    EXPECT_EQ(lines->gridView()->columnWidth(column("spdm")), 113);   // 517 units
    EXPECT_EQ(lines->gridView()->verticalHeader()->defaultSectionSize(), 21);   // a line of the font: more than the band of 76 units
}

// A grid given another grid definition of its rows keeps its view and shows the new
// layout: its columns, headings, widths and summary; its own texts on the rows kept. Back to
// the first layout, and to a form, it shows those as if built for them.
TEST_F(GridModel, AnotherGridDefinitionIsShownInTheSameViewAndAFormReplacesIt)
{
    ModelWarnings warnings;
    GridView* view = lines->gridView();
    const auto headingOf = [this](const char* name) {
        return model()->headerData(column(name), Qt::Horizontal).toString();
    };
    ASSERT_EQ(lines->setDataObject(db.library(), QStringLiteral("d_xsdmx_hs")), 1);
    ASSERT_EQ(lines->instance()->retrieve({rt::Value("XS001")}), 3);
    EXPECT_EQ(lines->gridView(), view);
    EXPECT_EQ(headingOf("zkdj"), QStringLiteral("含税单价"));
    EXPECT_EQ(headingOf("zk"), QStringLiteral("税率"));
    EXPECT_EQ(view->columnWidth(column("spxx_spmc")), 189);   // 864 units
    EXPECT_FALSE(view->isColumnHidden(column("zk")));
    EXPECT_EQ(headingOf("cbdj"), QStringLiteral("成本单价"));
    EXPECT_EQ(shown(2, "spdm"), QStringLiteral("P2"));
    EXPECT_FALSE(lines->objectRect(0, u"compute_3").isEmpty());

    ASSERT_EQ(lines->setDataObject(db.library(), QStringLiteral("d_xsdmx")), 1);
    ASSERT_EQ(lines->instance()->retrieve({rt::Value("XS001")}), 3);
    EXPECT_EQ(lines->gridView(), view);
    EXPECT_EQ(column("zk"), -1);
    EXPECT_EQ(headingOf("zkdj"), QStringLiteral("单价"));
    EXPECT_EQ(view->columnWidth(column("spxx_spmc")), 158);   // 722 units
    EXPECT_EQ(model()->columnCount(), int(lines->viewLayout()->cells().size()));
    EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.messages().join(u'\n').toStdString();

    ASSERT_EQ(lines->setDataObject(db.library(), QStringLiteral("d_xsd")), 1);
    EXPECT_EQ(lines->gridView(), nullptr);
    ASSERT_EQ(lines->instance()->retrieve({rt::Value("XS001")}), 1);
    EXPECT_FALSE(lines->objectRect(1, u"djhm").isEmpty());
}

// A switch back to a grid layout shown before shows the layout read for it then, as its
// definition lays it out: a Modify made while it showed goes with the switch, as the list
// starts over from the definition it takes, and the layouts read meanwhile stay as they were.
// Typed keys reach the drop-down editors of each layout and its events by name.
TEST_F(GridModel, AGridLayoutShownBeforeIsShownAgainAsItsDefinitionLaysItOut)
{
    hear(lines, QStringLiteral("itemchanged"));
    hear(lines, QStringLiteral("itemerror"), 1);
    const auto show = [this](const char* definition) {
        EXPECT_EQ(lines->setDataObject(db.library(), QString::fromUtf8(definition)), 1);
        EXPECT_EQ(lines->instance()->retrieve({rt::Value("XS001")}), 3);
    };
    // X9 typed into the first line's product code and taken by Tab: what the list made of it.
    const auto typeUnknownCode = [this] {
        events.clear();
        activate();
        lines->setFocus();
        EXPECT_EQ(lines->setRow(1), 1);
        EXPECT_EQ(lines->setColumn(u"spdm"), 1);
        typeText(QApplication::focusWidget(), QStringLiteral("X9"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return events.join(u'\n').toStdString();
    };
    // Typed into a drop-down that takes it, the keys replace the cell's text, selected where
    // SetColumn put the cursor.
    const std::string taken = "dw_2.itemchanged row=1 object=spdm data=X9";
    const std::string refused = "dw_2.itemerror row=1 object=spdm data=X9";
    const ViewLayout* plain = lines->viewLayout();
    const QString warehouse = shown(1, "ywdjmx_ckdm");

    show("d_xsdmx_hs");
    ASSERT_EQ(lines->instance()->modify(QStringLiteral("spdm.dddw.allowedit=yes")), QString());
    EXPECT_EQ(typeUnknownCode(), taken);

    show("d_xsdmx");
    EXPECT_EQ(lines->viewLayout(), plain);
    EXPECT_EQ(model()->headerData(column("zkdj"), Qt::Horizontal).toString(), QStringLiteral("单价"));
    EXPECT_EQ(shown(1, "ywdjmx_ckdm"), warehouse);
    EXPECT_EQ(shown(2, "spdm"), QStringLiteral("P2"));
    EXPECT_EQ(typeUnknownCode(), refused);

    show("d_xsdmx_hs");
    EXPECT_EQ(model()->headerData(column("zkdj"), Qt::Horizontal).toString(), QStringLiteral("含税单价"));
    EXPECT_EQ(typeUnknownCode(), refused);
    const ViewLayout* taxed = lines->viewLayout();

    show("d_xsdmx");
    EXPECT_EQ(lines->viewLayout(), plain);
    show("d_xsdmx_hs");
    EXPECT_EQ(lines->viewLayout(), taxed);
    EXPECT_EQ(shown(1, "ywdjmx_ckdm"), warehouse);
    EXPECT_EQ(lines->gridView()->columnWidth(column("spxx_spmc")), 189);
    // The pictures over the headings come and go with their layouts: one stands over the
    // headings, the other waits with the layout kept, and switching makes no more of them.
    const QList<HeadingPictures*> pictures = lines->findChildren<HeadingPictures*>();
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_EQ(std::count_if(pictures.begin(), pictures.end(), [](const QWidget* p) { return !p->isHidden(); }), 1);
}

// The strips over and under a grid go with the layout they were made for: a switch back shows
// the same ones, reading the rows shown now, and no strip of a layout kept stays among the
// list's objects. A total read or painted after a write is the new one.
TEST_F(GridModel, AGridLayoutShownAgainShowsItsOwnStripsWithTheTotalsOfTheRowsShown)
{
    const auto total = [this] { return lines->presenterWidget()->findChild<QLabel*>(QStringLiteral("compute_3")); };
    ListStore& store = *lines->store();
    ASSERT_EQ(lines->setDataObject(db.library(), QStringLiteral("d_xsdmx_hs")), 1);
    ASSERT_EQ(lines->instance()->retrieve({rt::Value("XS001")}), 3);
    QLabel* taxed = total();
    ASSERT_NE(taxed, nullptr);
    EXPECT_EQ(taxed->text(), QStringLiteral("350"));

    ASSERT_EQ(lines->setDataObject(db.library(), QStringLiteral("d_xsdmx")), 1);
    QLabel* plain = total();
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain, taxed);
    const QString noRows = plain->text();
    EXPECT_NE(noRows, QStringLiteral("350"));
    ASSERT_EQ(lines->instance()->retrieve({rt::Value("XS001")}), 3);
    ASSERT_EQ(store.setItem(2, u"ysje", rt::Value(*rt::Decimal::parse("200"))), 1);
    EXPECT_FALSE(lines->objectRect(0, u"compute_3").isEmpty());
    EXPECT_EQ(plain->text(), QStringLiteral("450"));
    // Painted before the events queued are handled, the strip shows the total of now.
    ASSERT_EQ(store.setItem(2, u"ysje", rt::Value(*rt::Decimal::parse("300"))), 1);
    lines->presenterWidget()->grab();
    EXPECT_EQ(plain->text(), QStringLiteral("550"));

    ASSERT_EQ(lines->setDataObject(db.library(), QStringLiteral("d_xsdmx_hs")), 1);
    ASSERT_EQ(total(), taxed);
    EXPECT_EQ(taxed->text(), noRows);
    EXPECT_FALSE(taxed->isHidden());
    ASSERT_EQ(lines->instance()->retrieve({rt::Value("XS001")}), 3);
    QApplication::processEvents();
    EXPECT_EQ(taxed->text(), QStringLiteral("350"));
    EXPECT_EQ(lines->findChildren<QLabel*>(QStringLiteral("compute_3")).size(), 1);
    EXPECT_EQ(lines->findChildren<QLabel*>(QStringLiteral("t_1")).size(), 1);
    EXPECT_FALSE(lines->objectRect(0, u"t_1").isEmpty());
}

// The cells' texts are drawn as the style draws an item's text, those that fit their column,
// those cut short in a narrow one and those aligned right alike, painted afresh or from what
// an earlier paint laid out: the view shows the pixels the plain delegate paints.
TEST_F(GridModel, CellTextsArePaintedAsTheStylePaintsThem)
{
    activate();
    GridView* view = lines->gridView();
    view->setColumnWidth(column("spxx_spmc"), 30);
    ASSERT_NE(shown(1, "zkdj"), QString());
    const QImage first = view->viewport()->grab().toImage();
    const QImage again = view->viewport()->grab().toImage();
    QAbstractItemDelegate* own = view->itemDelegate();
    QStyledItemDelegate plain;
    view->setItemDelegate(&plain);
    const QImage styled = view->viewport()->grab().toImage();
    view->setItemDelegate(own);
    EXPECT_TRUE(first == styled);
    EXPECT_TRUE(again == styled);
}

struct ShownCase {
    int row;
    const char* column;
    const char* text;
};

class ShownTexts : public GridModel, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownTexts, CellsShowTheirValuesAsTheirColumnsFormatThem)
{
    EXPECT_EQ(shown(GetParam().row, GetParam().column), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(SalesLines, ShownTexts,
                         ::testing::Values(ShownCase{1, "compute_1", "1"},            // getrow()
                                           ShownCase{3, "compute_1", "3"},
                                           ShownCase{1, "ywdjmx_ckdm", "主仓库"},      // drop-down child's display
                                           ShownCase{3, "ywdjmx_ckdm", "门店"},
                                           ShownCase{2, "sl", "2"},                    // format "#.###"
                                           ShownCase{1, "zkdj", "100.00"},             // edit mask "###,###.00"
                                           ShownCase{2, "spxx_spmc", "摩托罗拉 V3"}));

TEST_F(GridModel, TheCurrentRowTakesTheColourOfItsExpression)
{
    const QColor cyan(0, 255, 255);
    const QColor light(255, 251, 240);   // 15793151
    auto background = [&](int row) {
        return model()->index(row - 1, column("spdm")).data(Qt::BackgroundRole).value<QBrush>().color();
    };
    EXPECT_EQ(background(1), cyan);
    EXPECT_EQ(background(2), light);
    ASSERT_EQ(lines->setRow(2), 1);
    EXPECT_EQ(background(1), light);
    EXPECT_EQ(background(2), cyan);
    // A colour without an expression stays.
    EXPECT_EQ(model()->index(1, column("spxx_dw")).data(Qt::BackgroundRole).value<QBrush>().color(), light);
}

TEST_F(GridModel, TheRowFocusIndicatorMarksTheCurrentRowsHeading)
{
    EXPECT_FALSE(lines->gridView()->verticalHeader()->isVisibleTo(lines));
    lines->setRowFocusIndicator(ListControl::FocusIndicator::Hand);
    ASSERT_EQ(lines->setRow(2), 1);
    EXPECT_TRUE(lines->gridView()->verticalHeader()->isVisibleTo(lines));
    EXPECT_FALSE(model()->headerData(1, Qt::Vertical, Qt::DecorationRole).isNull());
    EXPECT_TRUE(model()->headerData(0, Qt::Vertical, Qt::DecorationRole).isNull());
    // A hand, as drawn: the index finger reaches the right edge in the upper half, the fist
    // fills the lower left, and nothing lies right of the fist below the finger.
    const QImage hand =
        model()->headerData(1, Qt::Vertical, Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
    const auto painted = [&](int x, int y) { return qAlpha(hand.pixel(x, y)) > 128; };
    EXPECT_TRUE(painted(14, 6));
    EXPECT_TRUE(painted(5, 11));
    EXPECT_FALSE(painted(14, 11));
    EXPECT_FALSE(painted(14, 2));
    const QColor palm = hand.pixelColor(6, 8);
    EXPECT_GT(palm.red(), palm.blue()) << "a hand's colour, not the blue of a pointer";
    lines->setRowFocusIndicator(ListControl::FocusIndicator::Off);
    EXPECT_FALSE(lines->gridView()->verticalHeader()->isVisibleTo(lines));
}

TEST_F(GridModel, OnlyReachableColumnsOfAnEditableListTakeTyping)
{
    EXPECT_TRUE(model()->flags(model()->index(0, column("sl"))).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(model()->flags(model()->index(0, column("ysje"))).testFlag(Qt::ItemIsEditable));       // tab 0
    EXPECT_FALSE(model()->flags(model()->index(0, column("spxx_spmc"))).testFlag(Qt::ItemIsEditable));  // display only
    lines->setReadOnly(true);
    EXPECT_TRUE(lines->isReadOnly());
    EXPECT_FALSE(model()->flags(model()->index(0, column("sl"))).testFlag(Qt::ItemIsEditable));
    EXPECT_EQ(lines->setText(1, u"sl", QStringLiteral("5")), -1);
}

// Counts the paints a widget takes.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* watched) { watched->installEventFilter(this); }
    int taken = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        taken += event->type() == QEvent::Paint;

        return false;
    }
};

// A retrieval replaces the rows under headings that stay as they were, pixel for pixel,
// without a paint of them; headings that change with a Modify, or whose colour reads the
// current row, are painted again. Each retrieval reads a remark changed since the last.
TEST_F(GridModel, ARetrievalRepaintsTheHeadingsOnlyWhereTheyMayHaveChanged)
{
    activate();
    QApplication::processEvents();
    QHeaderView* headings = lines->gridView()->horizontalHeader();
    const QImage before = headings->grab().toImage();
    PaintCount headingPaints(headings->viewport());
    PaintCount rowPaints(lines->gridView()->viewport());
    const auto retrieved = [&] {
        headingPaints.taken = rowPaints.taken = 0;
        db.exec(QStringLiteral("UPDATE ywdjmx SET bz = bz || 'x' WHERE djhm = 'XS001' AND spdm = 'P2'"));
        EXPECT_EQ(lines->instance()->retrieve({rt::Value("XS001")}), 3);
        QApplication::processEvents();
    };

    retrieved();
    EXPECT_GT(rowPaints.taken, 0);
    EXPECT_EQ(headingPaints.taken, 0);
    EXPECT_EQ(headings->grab().toImage(), before);

    ASSERT_EQ(lines->instance()->modify(QStringLiteral("spdm_t.text='代码'")), QString());
    QApplication::processEvents();
    headings = lines->gridView()->horizontalHeader();
    EXPECT_EQ(model()->headerData(column("spdm"), Qt::Horizontal).toString(), QStringLiteral("代码"));
    EXPECT_NE(headings->grab().toImage(), before);

    ASSERT_EQ(lines->instance()->modify(QStringLiteral(
                  "spdm_t.background.color='15793151\tif(currentrow()=2,rgb(0,255,255),15793151)'")),
              QString());
    QApplication::processEvents();
    headings = lines->gridView()->horizontalHeader();
    PaintCount readingPaints(headings->viewport());
    ASSERT_EQ(lines->setRow(2), 1);
    readingPaints.taken = 0;
    retrieved();
    EXPECT_GT(readingPaints.taken, 0);
}

// Rows read back as they were stand as shown: no reset of the model, no paint of the rows or
// the summary, the row objects kept. A value changed in the database shows after the next
// retrieval; a layout that reads the date shows the rows again at every retrieval.
TEST_F(GridModel, RowsReadBackAsTheyWereAreNotPaintedAgain)
{
    activate();
    QApplication::processEvents();
    PaintCount rowPaints(lines->gridView()->viewport());
    int resets = 0;
    QObject::connect(model(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    const auto retrieved = [&] {
        resets = rowPaints.taken = 0;
        EXPECT_EQ(lines->instance()->retrieve({rt::Value("XS001")}), 3);
        QApplication::processEvents();
    };
    const quint64 first = lines->store()->rowId(1);

    retrieved();
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(rowPaints.taken, 0);
    EXPECT_EQ(lines->store()->rowId(1), first);

    // The current row goes back to the first, as after any retrieval, and shows there.
    ASSERT_EQ(lines->setRow(3), 1);
    QApplication::processEvents();
    retrieved();
    EXPECT_EQ(lines->store()->getRow(), 1);
    EXPECT_EQ(lines->gridView()->currentIndex().row(), 0);
    EXPECT_EQ(resets, 0);

    db.exec(QStringLiteral("UPDATE ywdjmx SET sl = 9 WHERE djhm = 'XS001' AND spdm = 'P2'"));
    retrieved();
    EXPECT_EQ(resets, 1);
    EXPECT_GT(rowPaints.taken, 0);
    EXPECT_EQ(shown(2, "sl"), QStringLiteral("9"));
    EXPECT_NE(lines->store()->rowId(1), first);

    ASSERT_EQ(lines->instance()->modify(QStringLiteral(
                  "spdm.background.color='15793151\tif(isnull(today()),rgb(0,255,255),15793151)'")),
              QString());
    QApplication::processEvents();
    PaintCount datedPaints(lines->gridView()->viewport());
    int datedResets = 0;
    QObject::connect(model(), &QAbstractItemModel::modelReset, [&datedResets] { ++datedResets; });
    EXPECT_EQ(lines->instance()->retrieve({rt::Value("XS001")}), 3);
    QApplication::processEvents();
    EXPECT_EQ(datedResets, 1);
    EXPECT_GT(datedPaints.taken, 0);
}

TEST_F(GridModel, AHundredThousandRowsOpenAndScrollWithoutAWidgetPerCell)
{
    // The stock the lines move is not looked at here: the insert trigger would only slow the filling.
    db.exec(QStringLiteral("DROP TRIGGER ywdjmx_insert"));
    db.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO ywdjmx (djhm, spdm, sl, dj, zk, zkdj, qtje, ysje, yfje, bz, cbdj, lx, ckdm, wb1) "
        "SELECT 'XS100K', CASE i % 2 WHEN 0 THEN 'P1' ELSE 'P2' END, i % 7 + 1, 10, 1, 10, 0, 10, 10, '', 8, 2, '01', "
        "printf('3567890%08d', i) FROM n"));
    activate();
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(lines->instance()->retrieve({rt::Value("XS100K")}), 100000);
    QApplication::processEvents();
    const qint64 opened = clock.restart();

    GridView* view = lines->gridView();
    for (int step = 0; step < 20; ++step) {
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() * step / 19);
        QApplication::processEvents();
        view->viewport()->repaint();
    }
    ASSERT_EQ(lines->scrollToRow(100000), 1);
    QApplication::processEvents();
    const qint64 scrolled = clock.elapsed();

    EXPECT_EQ(model()->rowCount(), 100000);
    EXPECT_EQ(lines->getRow(), 100000);
    EXPECT_EQ(shown(100000, "ywdjmx_wb1"), QStringLiteral("356789000100000"));
    // No widget per cell: at most the current cell's editor lives in the viewport.
    EXPECT_LE(view->viewport()->findChildren<QWidget*>().size(), 3);
    std::cout << "100000 rows: retrieved and shown in " << opened << " ms, 20 scrolls and a jump to the last row in "
              << scrolled << " ms\n";
}

} // namespace
} // namespace rt::list::test

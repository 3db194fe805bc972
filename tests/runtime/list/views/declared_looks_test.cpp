// The fonts and colours a list's definition gives its objects, drawn on screen as the page
// prints them: the headings of a grid, each on the line its layout puts it, the fixed texts of
// its detail band, and every object of a form in its own font.
#include "picture_checks.h"
#include "sales_lists.h"
#include "typing.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/list_table_model.h"

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

class DeclaredLooks : public SalesLists {
protected:
    ListControl& open(const char* definition)
    {
        list = std::make_unique<ListControl>(QStringLiteral("dw_looks"), UnitRect{0, 0, 2000, 1000});
        EXPECT_EQ(list->setDataObject(db.library(), QString::fromLatin1(definition)), 1);
        list->resize(700, 400);
        list->show();
        list->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(list.get()));
        return *list;
    }
    QWidget* shown(const char* name) const
    {
        for (QWidget* found : list->presenterWidget()->findChildren<QWidget*>(QString::fromLatin1(name)))
            if (found->isVisible())
                return found;
        return nullptr;
    }
    void click(int row, const char* object)
    {
        const QRect place = list->objectRect(row, QString::fromLatin1(object));
        ASSERT_FALSE(place.isEmpty()) << object;
        QWidget* target = list->childAt(place.center());
        ASSERT_NE(target, nullptr) << object;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(list.get(), place.center()));
    }

    std::unique_ptr<ListControl> list;
};

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12
        && std::abs(a.blue() - b.blue()) <= 12;
}

const QColor kLightBlue(166, 202, 240);

TEST_F(DeclaredLooks, GridHeadingsShowTheirOwnFontTextColourAndBackground)
{
    ListControl& grid = open("d_views_looks");
    const QAbstractItemModel& model = *grid.gridView()->model();
    const int mc = grid.viewLayout()->cellIndex(u"mc");
    const int je = grid.viewLayout()->cellIndex(u"je");
    const int bz = grid.viewLayout()->cellIndex(u"bz");

    const QFont heading = model.headerData(mc, Qt::Horizontal, Qt::FontRole).value<QFont>();
    EXPECT_EQ(heading.pointSize(), 10);
    EXPECT_TRUE(heading.bold());
    EXPECT_EQ(model.headerData(mc, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(), kLightBlue);
    EXPECT_EQ(model.headerData(je, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    // A heading that declares nothing keeps the grid's own look.
    EXPECT_FALSE(model.headerData(bz, Qt::Horizontal, Qt::FontRole).isValid());
    EXPECT_FALSE(model.headerData(bz, Qt::Horizontal, Qt::BackgroundRole).isValid());

    // As drawn: the light blue band behind the first two headings, not behind the third.
    const QImage picture = grid.presenterWidget()->grab().toImage();
    const auto groundOf = [&](const char* name) {
        const QRect section = grid.objectRect(0, QString::fromLatin1(name));
        // At the right end: the heading's text stands left.
        return picture.pixelColor(section.right() - 3, section.top() + 3);
    };
    EXPECT_TRUE(near(groundOf("mc_t"), kLightBlue)) << groundOf("mc_t").name().toStdString();
    EXPECT_TRUE(near(groundOf("je_t"), kLightBlue));
    EXPECT_FALSE(near(groundOf("bz_t"), kLightBlue));
}

// A detail cell that declares a bold face draws its figures thicker than its neighbour draws
// the same figures in the grid's own face.
TEST_F(DeclaredLooks, AGridCellIsDrawnInTheFontItsLayoutDeclares)
{
    ListControl& grid = open("d_views_cell_fonts");
    const QImage picture = grid.grab().toImage();
    for (int row : {1, 2}) {
        const int plain = ::test::inkIn(picture, grid.objectRect(row, u"rk"));
        const int bold = ::test::inkIn(picture, grid.objectRect(row, u"kc"));
        EXPECT_GT(plain, 0) << row;
        EXPECT_GT(bold, plain * 5 / 4) << "row " << row << ": plain ink " << plain << ", bold ink " << bold;
    }
}

// The cell being typed into keeps the ground its colour rule gives the current row; a cell
// without a rule is typed into on white, and the other rows keep their own ground.
TEST_F(DeclaredLooks, TheEditedCellStandsOnTheCurrentRowsColour)
{
    const QColor cyan(0, 255, 255);
    const QColor cream(255, 251, 240);
    const struct {
        const char* clicked;
        const char* looked;
        int row;
        QColor ground;
    } cases[] = {{"dm", "dm", 2, cyan}, {"dm", "dm", 1, cream}, {"mc", "dm", 2, cyan}, {"mc", "mc", 2, Qt::white}};
    for (const auto& expected : cases) {
        ListControl& grid = open("d_views_current_row");
        click(2, expected.clicked);
        ASSERT_EQ(grid.getColumnName(), QString::fromLatin1(expected.clicked));
        ASSERT_EQ(grid.getRow(), 2);
        const QImage picture = grid.grab().toImage();
        const QRect cell = grid.objectRect(expected.row, QString::fromLatin1(expected.looked));
        const QColor seen = picture.pixelColor(cell.right() - 4, cell.center().y());
        EXPECT_TRUE(near(seen, expected.ground))
            << expected.clicked << " typed, " << expected.looked << " row " << expected.row << " shows "
            << seen.name().toStdString();
    }
}

// In a list the operator cannot type into, the clicked cell shows only its row's colours: no
// focus panel of the platform marks it.
TEST_F(DeclaredLooks, AReadOnlyGridsCurrentCellShowsOnlyItsRowsColour)
{
    const struct {
        const char* clicked;
        QColor ground;
    } cases[] = {{"dm", QColor(0, 255, 255)}, {"mc", Qt::white}};
    for (const auto& expected : cases) {
        ListControl& grid = open("d_views_current_row");
        grid.setReadOnly(true);
        click(2, expected.clicked);
        ASSERT_EQ(grid.getColumnName(), QString::fromLatin1(expected.clicked));
        const QImage picture = grid.grab().toImage();
        const QRect cell = grid.objectRect(2, QString::fromLatin1(expected.clicked));
        for (const QPoint& at : {QPoint(cell.right() - 4, cell.center().y()), QPoint(cell.center().x(), cell.top() + 2)}) {
            const QColor seen = picture.pixelColor(at);
            EXPECT_TRUE(near(seen, expected.ground)) << expected.clicked << " shows " << seen.name().toStdString();
        }
    }
}

TEST_F(DeclaredLooks, GridHeadingsStandOnTheLineTheirLayoutPutsThem)
{
    ListControl& grid = open("d_views_heading_lines");
    QHeaderView& headings = *grid.gridView()->horizontalHeader();
    ASSERT_TRUE(headings.isVisible());
    // Which halves of the heading row hold the heading's text: over both lines, on the first, on the second.
    const struct {
        const char* cell;
        bool upper;
        bool lower;
    } cases[] = {{"mc", true, true}, {"sl", true, false}, {"je", false, true}};
    for (const auto& expected : cases) {
        const ::test::HeadingInk ink =
            ::test::headingInk(headings, grid.viewLayout()->cellIndex(QString::fromLatin1(expected.cell)));
        EXPECT_EQ(ink.upper > 0, expected.upper) << expected.cell << " upper ink " << ink.upper;
        EXPECT_EQ(ink.lower > 0, expected.lower) << expected.cell << " lower ink " << ink.lower;
    }
}

TEST_F(DeclaredLooks, AHeaderTextOverSeveralColumnsStandsOverTheirHeadingsWhereItsLayoutPutsIt)
{
    ListControl& grid = open("d_views_heading_band");
    QHeaderView& headings = *grid.gridView()->horizontalHeader();
    ASSERT_TRUE(headings.isVisible());
    const int sl = grid.viewLayout()->cellIndex(u"sl");
    const int je = grid.viewLayout()->cellIndex(u"je");
    // The band's text on the first line over both columns, their own headings under it.
    for (const int cell : {sl, je}) {
        const ::test::HeadingInk ink = ::test::headingInk(headings, cell);
        EXPECT_GT(ink.upper, 0) << cell;
        EXPECT_GT(ink.lower, 0) << cell;
    }
    // Across from the first column's left edge to the second's right edge, over the upper line.
    const QRect band = grid.objectRect(0, u"t_qz");
    const QRect first = grid.objectRect(0, u"sl_t");
    const QRect second = grid.objectRect(0, u"je_t");
    ASSERT_FALSE(band.isEmpty());
    EXPECT_EQ(band.left(), first.left());
    EXPECT_EQ(band.right(), second.right());
    EXPECT_EQ(band.top(), first.top());
    EXPECT_LE(band.bottom(), first.center().y() + 1);

    // Widened by the operator, the first column carries the band's right end along.
    headings.resizeSection(sl, headings.sectionSize(sl) + 40);
    EXPECT_EQ(grid.objectRect(0, u"t_qz").right(), grid.objectRect(0, u"je_t").right());
    // The name's own heading keeps its whole line; the title stays above the grid.
    EXPECT_EQ(::test::headingInk(headings, grid.viewLayout()->cellIndex(u"mc")).upper > 0, true);
    EXPECT_TRUE(grid.objectRect(0, u"t_1").bottom() < first.top());
}

TEST_F(DeclaredLooks, ADetailTextStandsAsAColumnWhereItsPlaceIsAndTakesNoKeys)
{
    ListControl& grid = open("d_views_looks");
    const auto& model = *static_cast<const ListTableModel*>(grid.gridView()->model());
    const QHeaderView& headings = *grid.gridView()->horizontalHeader();
    QStringList byPlace;
    for (int place = 0; place < model.columnCount(); ++place)
        byPlace << model.cell(headings.logicalIndex(place)).name;
    EXPECT_EQ(byPlace, QStringList({"mc", "je", "t_yuan", "bz"}));
    for (int row = 1; row <= 2; ++row)
        EXPECT_EQ(model.index(row - 1, grid.viewLayout()->cellIndex(u"bz") + 1).data().toString(), u"元");
    EXPECT_FALSE(grid.objectRect(2, u"t_yuan").isEmpty());

    // The operator's keys go from the amount past the text to the remark.
    QStringList clicked;
    grid.on(QStringLiteral("clicked"), [&]() -> long {
        clicked << grid.eventArgs().objectName;
        return 0;
    });
    click(1, "je");
    ASSERT_EQ(grid.getColumnName(), u"je");
    // The click left the caret where it fell: the amount is selected to be typed over.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    typeText(QApplication::focusWidget(), QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(grid.getColumnName(), u"bz");
    EXPECT_EQ(grid.store()->item(1, u"je").toString(), u"7.00");
    // A press on the text reports it by name and leaves the current cell where it was.
    click(2, "t_yuan");
    EXPECT_EQ(clicked.last(), u"t_yuan");
    EXPECT_EQ(grid.getColumnName(), u"bz");
}

TEST_F(DeclaredLooks, FormObjectsAreDrawnInTheirOwnFonts)
{
    open("d_views_looks_form");
    struct Expected {
        const char* name;
        int points;
        bool bold;
    };
    // l_je and je declare no font: the form's own 9 points.
    for (const Expected& expected : {Expected{"t_title", 16, true}, Expected{"l_mc", 10, false}, Expected{"mc", 10, true},
                                     Expected{"b_1", 10, true}, Expected{"l_je", 9, false}, Expected{"je", 9, false}}) {
        QWidget* widget = shown(expected.name);
        ASSERT_NE(widget, nullptr) << expected.name;
        widget->ensurePolished();
        const QFontInfo drawn(widget->font());
        EXPECT_EQ(drawn.pointSize(), expected.points) << expected.name;
        EXPECT_EQ(drawn.bold(), expected.bold) << expected.name;
    }
    // The field with a font of its own still takes the operator's keys.
    auto* field = qobject_cast<QLineEdit*>(shown("mc"));
    ASSERT_NE(field, nullptr);
    click(1, "mc");
    QLineEdit* typedInto = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_EQ(typedInto, field);
    field->selectAll();
    typeText(field, QStringLiteral("丙"));
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(list->store()->item(1, u"mc").toString(), u"丙");
}

} // namespace
} // namespace rt::list::test

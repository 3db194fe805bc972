#include "menu_frame.h"

#include "chrome/menus/menu_gradient.h"
#include "chrome/menus/supermenu_style.h"

#include "ui/testing/ui_test_scope.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace chrome_test {
namespace {

using chrome::DrawItemStruct;
using chrome::ItemRect;
using chrome::nvo_supermenu_class;

const QColor kUntouched(1, 2, 3);

// The system colours the drawing uses, fixed so that every test sees the same ones.
QPalette testPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(240, 240, 240));      // menu
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));        // menu text
    palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));        // button shadow
    palette.setColor(QPalette::Light, QColor(255, 255, 254));       // button highlight
    return palette;
}

bool hasColor(const QImage& image, const QRect& area, const QColor& color)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

bool allColor(const QImage& image, const QRect& area, const QColor& color)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != color)
                return false;
    return true;
}

class MenuDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = openMenuFrame();
        ASSERT_NE(frame, nullptr);
        image.fill(kUntouched);
    }

    // Draws `item` into the 200 x 30 image over the item rectangle (0, 4)-(200, 28).
    void draw(rt::MenuItem* item, chrome::DrawItemState state)
    {
        QPainter painter(&image);
        DrawItemStruct drawn;
        drawn.itemid = quint32(item->id());
        drawn.itemstate = state;
        drawn.hdc = &painter;
        drawn.rcitem = rect;
        drawn.palette = &palette;
        frame->inv_supermenu.of_drawitem(drawn);
    }
    nvo_supermenu_class& service() { return frame->inv_supermenu; }

    rt::testing::UiTestScope ui;
    w_menuframe* frame = nullptr;
    QImage image{200, 30, QImage::Format_RGB32};
    QPalette palette = testPalette();
    const ItemRect rect{0, 4, 200, 28};
};

TEST(MenuGradient, ChannelsRunFromColumnZeroToTheLastColumn)
{
    struct Case {
        int start, end, column, last, expected;
    };
    const Case cases[] = {
        {10, 212, 100, 200, 111}, {10, 212, 200, 200, 212}, {10, 212, 0, 200, 10},
        {255, 240, 50, 100, 247}, {255, 240, 100, 100, 240}, {0, 0, 7, 9, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chrome::gradientChannel(c.start, c.end, c.column, c.last), c.expected)
            << c.start << "->" << c.end << " at " << c.column << "/" << c.last;
}

TEST(MenuGradient, FillsColumnsLeftToRightIncludedAndRowsBelowTheBottom)
{
    QImage image(60, 10, QImage::Format_RGB32);
    image.fill(kUntouched);
    QPainter painter(&image);
    nvo_supermenu_class::of_fillwithgradient(painter, {20, 2, 50, 6}, QColor(0, 100, 200), QColor(250, 100, 0));
    nvo_supermenu_class::of_fillwithgradient(painter, {5, 0, 0, 10}, Qt::red, Qt::red);  // right 0: nothing
    painter.end();
    EXPECT_EQ(image.pixelColor(19, 3), kUntouched);
    EXPECT_EQ(image.pixelColor(20, 2), QColor(100, 100, 120));   // 20/50 of the way from column 0
    EXPECT_EQ(image.pixelColor(50, 5), QColor(250, 100, 0));     // the last column gets the end colour
    EXPECT_EQ(image.pixelColor(51, 3), kUntouched);
    EXPECT_EQ(image.pixelColor(30, 6), kUntouched);              // the bottom row is not painted
    EXPECT_EQ(image.pixelColor(30, 1), kUntouched);
    EXPECT_EQ(image.pixelColor(2, 5), kUntouched);
}

TEST(MenuGradient, OutlineCoversAllFourEdgesAndTheTintTheInside)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(kUntouched);
    QPainter painter(&image);
    nvo_supermenu_class::of_xprect(painter, {2, 3, 12, 9});
    nvo_supermenu_class::of_xprect(painter, {15, 0, 16, 2});   // too narrow for a tint
    painter.end();
    const QColor outline(80, 80, 165);
    const QColor tint(195, 200, 225);
    for (const QPoint corner : {QPoint(2, 3), QPoint(12, 3), QPoint(2, 9), QPoint(12, 9)})
        EXPECT_EQ(image.pixelColor(corner), outline);
    EXPECT_TRUE(allColor(image, QRect(3, 4, 9, 5), tint));
    EXPECT_EQ(image.pixelColor(13, 5), kUntouched);
    EXPECT_EQ(image.pixelColor(15, 1), outline);
    EXPECT_EQ(image.pixelColor(16, 1), outline);
}

TEST_F(MenuDrawing, OnlyAnEnabledItemSelectedWithoutFurtherStateIsDrawnSelected)
{
    struct Case {
        const char* label;
        chrome::DrawItemState state;
        bool enabled;
        bool drawnSelected;
    };
    const Case cases[] = {
        {"selected", {true, false, false}, true, true},
        {"not selected", {false, false, false}, true, false},
        {"selected and checked", {true, true, false}, true, false},
        {"selected default item", {true, false, true}, true, false},
    };
    const QColor highlight = palette.color(QPalette::Highlight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        image.fill(kUntouched);
        frame->add->setEnabled(c.enabled);
        draw(frame->add, c.state);
        // The gradient starts at column 0 in the highlight colour (the item has no icon).
        EXPECT_EQ(image.pixelColor(0, 10) == highlight, c.drawnSelected);
        EXPECT_EQ(image.pixelColor(150, 20) == palette.color(QPalette::Window), !c.drawnSelected);
    }
}

TEST_F(MenuDrawing, GradientStyleWithoutIconCoversTheIconBoxRowsFromColumnZero)
{
    draw(frame->add, {true, false, false});
    const int top = rect.top;
    // Rows top + 1 to top + 21, columns 0 to the item's last column.
    for (int column : {0, 23, 100, 199}) {
        const QColor expected(chrome::gradientChannel(10, 240, column, 199),
                              chrome::gradientChannel(36, 240, column, 199),
                              chrome::gradientChannel(106, 240, column, 199));
        EXPECT_EQ(image.pixelColor(column, top + 1), expected) << column;
        EXPECT_EQ(image.pixelColor(column, top + 21), expected) << column;
    }
    EXPECT_TRUE(allColor(image, QRect(0, 0, 200, top + 1), kUntouched));
    EXPECT_TRUE(allColor(image, QRect(0, top + 22, 200, 30 - top - 22), kUntouched));
    // The caption in the highlighted text colour, 24 pixels in and 4 down.
    EXPECT_TRUE(hasColor(image, QRect(24, top + 4, 60, 14), palette.color(QPalette::HighlightedText)));
    EXPECT_FALSE(hasColor(image, QRect(0, top + 1, 23, 21), palette.color(QPalette::HighlightedText)));
}

TEST_F(MenuDrawing, EveryStyleDrawsItsSelectedLookAndOthersDrawNothing)
{
    struct Case {
        int style;
        QPoint probe;
        QColor expected;
    };
    const QColor highlight = palette.color(QPalette::Highlight);
    const Case cases[] = {
        {nvo_supermenu_class::style_normal, {150, 26}, highlight},      // the whole item
        {nvo_supermenu_class::style_office2k, {150, 20}, highlight},
        {nvo_supermenu_class::style_style3, {150, 20}, highlight},
        {nvo_supermenu_class::style_officexp, {0, 4}, QColor(80, 80, 165)},
        {nvo_supermenu_class::style_officexp, {150, 20}, QColor(195, 200, 225)},
        {0, {150, 20}, kUntouched},
        {6, {150, 20}, kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        image.fill(kUntouched);
        service().menustyle = c.style;
        draw(frame->add, {true, false, false});
        EXPECT_EQ(image.pixelColor(c.probe), c.expected);
        if (c.style == 0 || c.style == 6)
            EXPECT_TRUE(allColor(image, image.rect(), kUntouched));
    }
    // Styles 2 and 3 paint no row below the icon box; style 5 puts dark text on the tint.
    service().menustyle = nvo_supermenu_class::style_style3;
    image.fill(kUntouched);
    draw(frame->add, {true, false, false});
    EXPECT_EQ(image.pixelColor(150, 27), kUntouched);
    service().menustyle = nvo_supermenu_class::style_officexp;
    image.fill(kUntouched);
    draw(frame->add, {true, false, false});
    EXPECT_TRUE(hasColor(image, QRect(24, 8, 60, 14), QColor(20, 20, 20)));
}

TEST_F(MenuDrawing, DisabledItemsAreEtchedOnTheBackgroundInEveryState)
{
    frame->quit->setEnabled(false);
    for (bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        image.fill(kUntouched);
        draw(frame->quit, {selected, false, false});
        const QRect text(24, 8, 80, 16);
        EXPECT_TRUE(hasColor(image, text, palette.color(QPalette::Dark)));
        EXPECT_TRUE(hasColor(image, text, palette.color(QPalette::Light)));
        EXPECT_FALSE(hasColor(image, image.rect(), palette.color(QPalette::WindowText)));
        EXPECT_FALSE(hasColor(image, image.rect(), palette.color(QPalette::Highlight)));
        EXPECT_EQ(image.pixelColor(150, 20), kUntouched);   // no background
    }
}

TEST_F(MenuDrawing, UnselectedItemsFillTheItemAndShowTheirIcon)
{
    QTemporaryDir dir;
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("add.png"))));
    service().of_setmenuicon(QStringLiteral("byid"), QStringLiteral("m_add"), dir.filePath(QStringLiteral("add.png")));
    ASSERT_FALSE(service().row(2).hicon.isNull());

    draw(frame->add, {false, false, false});
    EXPECT_TRUE(allColor(image, QRect(3, 7, 16, 16), QColor(Qt::red)));
    EXPECT_EQ(image.pixelColor(2, 7), palette.color(QPalette::Window));
    EXPECT_TRUE(allColor(image, QRect(100, 4, 100, 24), palette.color(QPalette::Window)));
    EXPECT_TRUE(allColor(image, QRect(0, 0, 200, 4), kUntouched));
    EXPECT_TRUE(hasColor(image, QRect(24, 8, 80, 16), palette.color(QPalette::WindowText)));

    // Disabled, the icon is greyed: no pure red is left.
    frame->add->setEnabled(false);
    image.fill(kUntouched);
    draw(frame->add, {false, false, false});
    EXPECT_FALSE(hasColor(image, QRect(3, 7, 16, 16), QColor(Qt::red)));
    EXPECT_FALSE(allColor(image, QRect(3, 7, 16, 16), kUntouched));

    // With an icon name the gradient of the selected item starts right of the icon box.
    frame->add->setEnabled(true);
    image.fill(kUntouched);
    draw(frame->add, {true, false, false});
    EXPECT_EQ(image.pixelColor(10, 12), kUntouched);
    EXPECT_NE(image.pixelColor(30, 12), kUntouched);
}

TEST_F(MenuDrawing, HiddenAndUnknownItemsAreNotDrawn)
{
    frame->add->setVisible(false);
    draw(frame->add, {false, false, false});
    EXPECT_TRUE(allColor(image, image.rect(), kUntouched));
    QPainter painter(&image);
    DrawItemStruct unknown;
    unknown.itemid = 0x7FFFFFFF;
    unknown.hdc = &painter;
    unknown.rcitem = rect;
    service().of_drawitem(unknown);
    painter.end();
    EXPECT_TRUE(allColor(image, image.rect(), kUntouched));
}

TEST_F(MenuDrawing, MeasuresTheRegisteredCaptionInTheMenuFont)
{
    const QFontMetrics metrics(service().of_getmenufont());
    auto width = [&](const QString& text) { return metrics.size(Qt::TextSingleLine, text).width(); };
    auto measure = [&](rt::MenuItem* item) {
        chrome::MeasureItemStruct measured{quint32(item->id()), 7, 17};
        service().of_measureitem(measured);
        return measured;
    };
    const auto add = measure(frame->add);
    EXPECT_EQ(add.itemheight, 17 + 6);
    EXPECT_EQ(add.itemwidth, width(QStringLiteral("新增 Ctrl+N")) + 25);
    // "&" is a mnemonic marker and takes no width.
    EXPECT_EQ(measure(frame->quit).itemwidth, width(QStringLiteral("退出(X)")) + 25);
    // A later caption does not change the size; a hidden item is measured 0 high.
    frame->quit->setText(QStringLiteral("退出系统(&X)"));
    EXPECT_EQ(measure(frame->quit).itemwidth, width(QStringLiteral("退出(X)")) + 25);
    frame->about->setVisible(false);
    const auto hidden = measure(frame->about);
    EXPECT_EQ(hidden.itemheight, 0);
    EXPECT_EQ(hidden.itemwidth, 7);
}

// The operator opens 文件 from the menu bar with a click: a hidden item takes no room in the
// drop-down, the items below it move up by its height.
TEST_F(MenuDrawing, AHiddenItemTakesNoRoomInTheOpenedDropDown)
{
    QMenuBar* bar = frame->menuBar();
    bar->window()->show();
    QMenu* menu = frame->view->menu(frame->file);
    ASSERT_NE(menu, nullptr);
    QAction* add = frame->view->action(frame->add);
    QAction* quit = frame->view->action(frame->quit);
    const auto openFile = [&] {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QApplication::processEvents();
        EXPECT_TRUE(menu->isVisible());
    };
    openFile();
    const int shownAddHeight = menu->actionGeometry(add).height();
    const int quitTop = menu->actionGeometry(quit).top();
    menu->hide();
    ASSERT_GT(shownAddHeight, 0);

    frame->add->setVisible(false);
    openFile();
    EXPECT_TRUE(menu->actionGeometry(add).isEmpty());
    EXPECT_EQ(menu->actionGeometry(quit).top(), quitTop - shownAddHeight);
    menu->hide();
}

TEST_F(MenuDrawing, TheShownDropDownIsDrawnByTheService)
{
    QMenu* menu = frame->view->menu(frame->file);
    ASSERT_NE(menu, nullptr);
    menu->setPalette(palette);
    frame->quit->setEnabled(false);
    menu->resize(menu->sizeHint());
    QAction* add = frame->view->action(frame->add);
    menu->setActiveAction(add);
    const QImage shown = menu->grab().toImage();

    const QRect addPlace = menu->actionGeometry(add);
    EXPECT_GE(addPlace.height(), 23);   // the icon box of the selected look fits
    EXPECT_GE(addPlace.width(), QFontMetrics(service().of_getmenufont()).horizontalAdvance(QStringLiteral("新增 Ctrl+N")) + 25);
    // The selected entry: the gradient, counted from column 0, begins at the item's left edge.
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor menuColor = palette.color(QPalette::Window);
    const int left = addPlace.left();
    const int last = addPlace.right();
    EXPECT_EQ(shown.pixelColor(left, addPlace.top() + 2),
              QColor(chrome::gradientChannel(highlight.red(), menuColor.red(), left, last),
                     chrome::gradientChannel(highlight.green(), menuColor.green(), left, last),
                     chrome::gradientChannel(highlight.blue(), menuColor.blue(), left, last)));
    const QRect quitPlace = menu->actionGeometry(frame->view->action(frame->quit));
    EXPECT_TRUE(hasColor(shown, quitPlace, palette.color(QPalette::Dark)));
    EXPECT_FALSE(hasColor(shown, quitPlace.adjusted(20, 0, 0, 0), palette.color(QPalette::WindowText)));
    // The menu's frame stays around the items.
    const QColor frameColor = shown.pixelColor(0, 0);
    EXPECT_NE(frameColor, palette.color(QPalette::Window));
    for (const QPoint edge : {QPoint(0, addPlace.center().y()), QPoint(shown.width() - 1, addPlace.center().y()),
                              QPoint(shown.width() / 2, 0), QPoint(shown.width() / 2, shown.height() - 1)})
        EXPECT_EQ(shown.pixelColor(edge), frameColor) << edge.x() << "," << edge.y();
    // A separator shows its line without the "-" it is written as.
    const QRect linePlace = menu->actionGeometry(frame->view->action(frame->line));
    EXPECT_FALSE(hasColor(shown, linePlace, palette.color(QPalette::WindowText)));
    const QRect dashPlace = menu->actionGeometry(frame->view->action(frame->dash));
    EXPECT_TRUE(hasColor(shown, dashPlace, palette.color(QPalette::WindowText)));
    EXPECT_FALSE(hasColor(shown, dashPlace, palette.color(QPalette::Highlight)));
}

} // namespace
} // namespace chrome_test

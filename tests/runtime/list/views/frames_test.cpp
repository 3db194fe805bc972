// Borders and shapes of a banded list on screen, as the page prints them: boxes, an
// underline and a sunk cell at the edges of their objects, a dash in the header between two
// texts, a rectangle round a cell of every row.
#include "sales_lists.h"

#include <QFrame>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

class Frames : public SalesLists {
protected:
    void SetUp() override
    {
        SalesLists::SetUp();
        list = std::make_unique<ListControl>(QStringLiteral("dw_1"), UnitRect{0, 0, 2000, 1000});
        ASSERT_EQ(list->setDataObject(db.library(), QStringLiteral("d_views_frames")), 1);
        list->resize(700, 400);
        list->show();
        shown = list->presenterWidget();
        picture = shown->grab().toImage();
    }

    // The colours at the middles of the left, top, right and bottom edges of the first shown
    // widget called `name`, as the list draws them.
    struct Edges {
        QColor left, top, right, bottom;
    };
    Edges edgesOf(const char* name) const
    {
        const QWidget* widget = nullptr;
        for (const QWidget* found : shown->findChildren<QWidget*>(QString::fromLatin1(name)))
            if (found->isVisible() && (!widget || found->mapTo(shown, QPoint()).y() < widget->mapTo(shown, QPoint()).y()))
                widget = found;
        EXPECT_NE(widget, nullptr) << name;
        if (!widget)
            return {};
        const QRect r(widget->mapTo(shown, QPoint()), widget->size());
        const auto at = [this](int x, int y) { return picture.pixelColor(x, y); };
        return {at(r.left(), r.center().y()), at(r.center().x(), r.top()), at(r.right(), r.center().y()),
                at(r.center().x(), r.bottom())};
    }

    std::unique_ptr<ListControl> list;
    QWidget* shown = nullptr;
    QImage picture;
};

const QColor kBlack(Qt::black);

TEST_F(Frames, BoxesAndAnUnderlineAreDrawnAtTheirObjectsEdges)
{
    for (const char* boxed : {"t_1", "mc", "hj"}) {
        const Edges edges = edgesOf(boxed);
        EXPECT_EQ(edges.left, kBlack) << boxed;
        EXPECT_EQ(edges.top, kBlack) << boxed;
        EXPECT_EQ(edges.right, kBlack) << boxed;
        EXPECT_EQ(edges.bottom, kBlack) << boxed;
    }
    const Edges underlined = edgesOf("sl");
    EXPECT_EQ(underlined.bottom, kBlack);
    EXPECT_NE(underlined.top, kBlack);
    EXPECT_NE(underlined.left, kBlack);
    const Edges plain = edgesOf("t_2");
    EXPECT_NE(plain.left, kBlack);
    EXPECT_NE(plain.bottom, kBlack);
    // Sunk: shaded dark above, light below.
    const Edges sunk = edgesOf("bz");
    EXPECT_EQ(sunk.top.rgb(), list->palette().color(QPalette::Dark).rgb());
    EXPECT_EQ(sunk.bottom.rgb(), list->palette().color(QPalette::Light).rgb());
}

TEST_F(Frames, TheHeadersDashAndEachRowsRectangleAreShown)
{
    QFrame* dash = shown->findChild<QFrame*>(QStringLiteral("l_1"));
    ASSERT_NE(dash, nullptr);
    EXPECT_TRUE(dash->isVisible());
    const QRect between(dash->mapTo(shown, QPoint()), dash->size());
    const QLabel* from = shown->findChild<QLabel*>(QStringLiteral("t_2"));
    const QLabel* to = shown->findChild<QLabel*>(QStringLiteral("t_3"));
    ASSERT_TRUE(from && to);
    EXPECT_GT(between.left(), from->mapTo(shown, QPoint()).x() + from->width() - 1);
    EXPECT_LT(between.right(), to->mapTo(shown, QPoint()).x());
    EXPECT_NE(picture.pixelColor(between.center()), picture.pixelColor(between.center() + QPoint(0, -8)));

    int rectangles = 0;
    for (const QFrame* frame : shown->findChildren<QFrame*>(QStringLiteral("r_1")))
        rectangles += frame->isVisible() ? 1 : 0;
    EXPECT_EQ(rectangles, 2);
}

} // namespace
} // namespace rt::list::test

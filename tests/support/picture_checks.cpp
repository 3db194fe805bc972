/*
 * Judges pictures of widgets by counting dark pixels, so that a test can tell whether something
 * was drawn without comparing against a stored picture. The heading and control checks both choose
 * an area and leave the counting to inkIn.
 */
#include "picture_checks.h"

#include <QHeaderView>
#include <QWidget>

#include <gtest/gtest.h>

namespace test {

namespace {

// Fewer dark pixels than a few letters are noise (a frame's corner, a cursor).
constexpr int kLeastInk = 40;

} // namespace

int inkIn(const QImage& picture, const QRect& area)
{
    // Pixels outside the picture cannot be read, so the area is cut to it; an area wholly outside
    // gives 0.
    const QRect inside = area.intersected(picture.rect());
    int ink = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ink += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
    return ink;
}

HeadingInk headingInk(QHeaderView& headings, int section)
{
    const QImage picture = headings.grab().toImage();
    // Clear of the lines drawn between the sections and under them.
    const QRect inside(headings.sectionViewportPosition(section) + 3, 2, headings.sectionSize(section) - 6,
                       headings.height() - 4);
    const int middle = headings.height() / 2;
    return {inkIn(picture, QRect(inside.left(), inside.top(), inside.width(), middle - inside.top())),
            inkIn(picture, QRect(inside.left(), middle, inside.width(), inside.bottom() + 1 - middle))};
}

void expectDrawn(const QImage& picture, const QWidget& shown, std::initializer_list<const char*> controls)
{
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), shown.size() * shown.devicePixelRatio());
    for (const char* name : controls) {
        const auto* control = shown.findChild<const QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(control->isVisible()) << name;
        const qreal ratio = shown.devicePixelRatio();
        // The picture is in device pixels: at a ratio of 2, a control at 10,20 of 100x30 is looked
        // for at 20,40 in 200x60.
        const QRect area(control->mapTo(&shown, QPoint(0, 0)) * ratio, control->size() * ratio);
        EXPECT_GE(inkIn(picture, area), kLeastInk) << name;
    }
}

} // namespace test

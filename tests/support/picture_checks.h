#pragma once

#include <QImage>
#include <QRect>

#include <initializer_list>

class QHeaderView;
class QWidget;

namespace test {

// The pixels of `area` in `picture` dark enough to be text or a line drawn on a light ground.
int inkIn(const QImage& picture, const QRect& area);

// The ink of heading `section` as `headings` draws it, inside the section's edges: in its upper
// and in its lower half.
struct HeadingInk {
    int upper = 0;
    int lower = 0;
};
HeadingInk headingInk(QHeaderView& headings, int section);

// Expects `picture` to be `shown` as grabbed: of its size, and with text or lines drawn inside
// each of the child controls named `controls` (a control that painted nothing shows none).
void expectDrawn(const QImage& picture, const QWidget& shown, std::initializer_list<const char*> controls);

} // namespace test

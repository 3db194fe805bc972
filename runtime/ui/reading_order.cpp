/*
 * Sorts by top edge, then repeatedly takes one row off the front, ordered by x.
 */
#include "reading_order.h"

#include <QWidget>

#include <algorithm>

namespace rt {

void sortInReadingOrder(std::vector<QWidget*>& controls)
{
    std::vector<QWidget*> left = controls;
    std::stable_sort(left.begin(), left.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    controls.clear();
    while (!left.empty()) {
        // A first control with top 10 and height 21 has its middle at 20: a top of 14 joins its
        // row, 30 waits.
        const int rowMiddle = left.front()->geometry().center().y();
        // Stable, so the rest stays sorted by top.
        const auto rowEnd = std::stable_partition(left.begin(), left.end(), [rowMiddle](const QWidget* control) {
            return control->y() <= rowMiddle;
        });
        std::stable_sort(left.begin(), rowEnd, [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        controls.insert(controls.end(), left.begin(), rowEnd);
        left.erase(left.begin(), rowEnd);
    }
}

} // namespace rt

/*
 * Compares two pages mark by mark and stops at the first difference. The page's own numbers and
 * row range are left out, so two pages that differ only in these count as alike unless the
 * difference shows in a primitive.
 */
#include "report_page.h"

namespace rt::list {
namespace {

bool sameFont(const rt::widgets::ControlFont& a, const rt::widgets::ControlFont& b)
{
    return a.face == b.face && a.points == b.points && a.weight == b.weight && a.italic == b.italic
        && a.underline == b.underline;
}

// Everything of a primitive that shows on paper; where it came from (object, band, row,
// value) does not.
bool drawnAlike(const ReportPrimitive& a, const ReportPrimitive& b)
{
    return a.kind == b.kind && a.rect == b.rect && a.from == b.from && a.to == b.to && a.text == b.text
        && sameFont(a.font, b.font) && a.align == b.align && a.wordWrap == b.wordWrap && a.textColor == b.textColor
        && a.fillColor == b.fillColor && a.border == b.border && a.penColor == b.penColor
        && a.penWidth == b.penWidth && a.picture == b.picture && a.chart == b.chart;
}

} // namespace

bool drawsAlike(const ReportPage& a, const ReportPage& b)
{
    // Equal counts also keep b.primitives[i] within bounds in the loop below; two pages without
    // primitives are alike.
    if (a.primitives.size() != b.primitives.size())
        return false;
    for (size_t i = 0; i < a.primitives.size(); ++i)
        if (!drawnAlike(a.primitives[i], b.primitives[i]))
            return false;
    return true;
}

} // namespace rt::list

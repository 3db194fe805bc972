/*
 * Looks a pointer name up in a fixed table and returns Qt's matching cursor shape, with the arrow
 * as the fallback.
 */
#include "pointer_shape.h"

#include <array>
#include <utility>

namespace rt::widgets {

Qt::CursorShape pointerShape(QStringView name)
{
    static constexpr std::array<std::pair<const char16_t*, Qt::CursorShape>, 11> kPointers{{
        {u"Arrow!", Qt::ArrowCursor},
        {u"Cross!", Qt::CrossCursor},
        {u"HourGlass!", Qt::WaitCursor},
        {u"AppStarting!", Qt::BusyCursor},
        {u"IBeam!", Qt::IBeamCursor},
        {u"HyperLink!", Qt::PointingHandCursor},
        {u"SizeNS!", Qt::SizeVerCursor},
        {u"SizeWE!", Qt::SizeHorCursor},
        {u"SizeNESW!", Qt::SizeBDiagCursor},
        {u"SizeNWSE!", Qt::SizeFDiagCursor},
        {u"UpArrow!", Qt::UpArrowCursor},
    }};
    // Blanks at the ends and letter case do not matter, but the "!" does: " hyperlink! " gives the
    // hand, "HyperLink" the arrow.
    const QStringView trimmed = name.trimmed();
    for (const auto& [pointer, shape] : kPointers)
        if (trimmed.compare(QStringView(pointer), Qt::CaseInsensitive) == 0)
            return shape;
    return Qt::ArrowCursor;
}

} // namespace rt::widgets

#pragma once

class QPainter;
class QStyle;
class QStyleOptionViewItem;

namespace rt::text_paint {
class KeptTexts;
}

namespace rt::list {

// The texts of a grid's cells drawn from the layouts kept for them by text, font, width and
// alignment, in the KeptTexts of the grid's delegate. A text is drawn as
// the style draws an item's single line: inside the focus frame's margin and a pixel, aligned
// as the cell says, elided at its end when it does not fit, in the pen the item's state gives. Cells of any other kind (an
// icon, a check box, wrapped or several lines, the focus frame) are left to the style.
class CellTextLayouts {
public:
    // Whether the text of the item `option` (made by the delegate) is drawn here.
    static bool draws(const QStyleOptionViewItem& option);
    // Draws the text of such an item over what the style drew of it without its text.
    static void draw(rt::text_paint::KeptTexts& texts, QPainter& painter, const QStyleOptionViewItem& option,
                     const QStyle& style);

    // Whether the style's panel of the item, drawn before its text, is nothing but its
    // background brush: no selection, hover or focus look, no check box or icon.
    static bool plainPanel(const QStyleOptionViewItem& option);
    // That panel filled as the style fills it.
    static void fillPlainPanel(QPainter& painter, const QStyleOptionViewItem& option);
};

} // namespace rt::list

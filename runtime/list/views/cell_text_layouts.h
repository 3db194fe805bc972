#pragma once

#include <QFont>
#include <QString>

#include <memory>
#include <unordered_map>

class QPainter;
class QStyle;
class QStyleOptionViewItem;
class QTextLayout;

namespace rt::list {

// The laid-out texts of a grid's cells, kept by text, font, width and alignment: a grid paints
// the same values again and again (a scroll, the current row moving, a search that finds the
// same rows again, the same dates, names and kinds down a column), and laying a text out is
// most of what painting its cell costs. A text is drawn as the style draws an item's single
// line: inside the focus frame's margin and a pixel, aligned as the cell says, elided at its
// end when it does not fit, in the pen the item's state gives. Cells of any other kind (an
// icon, a check box, wrapped or several lines, the focus frame) are left to the style.
class CellTextLayouts {
public:
    // The layouts every grid draws from: the same values stand in many of them.
    static CellTextLayouts& shared();

    CellTextLayouts();
    ~CellTextLayouts();

    // Whether the text of the item `option` (made by the delegate) is drawn here.
    static bool draws(const QStyleOptionViewItem& option);
    // Draws the text of such an item over what the style drew of it without its text.
    void draw(QPainter& painter, const QStyleOptionViewItem& option, const QStyle& style);

private:
    struct Key {
        QString text;
        QFont font;
        int width;
        int alignment;
        int elideMode;
        bool operator==(const Key& other) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Laid {
        std::unique_ptr<QTextLayout> layout;
        int height;
    };

    const Laid& laidOut(const Key& key);

    std::unordered_map<Key, Laid, KeyHash> m_laid;
};

} // namespace rt::list

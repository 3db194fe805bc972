#pragma once

#include "ui/unit_rect.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace app {

// What a navigation page shows and what each of its items opens. A page is built from this
// alone (NavigationPage); the w_display_* classes only fill it in.

// A work window reached from the page, and the right the operator must hold for it: the name
// of the main-menu entry that opens the same window. No right: the window opens for everybody.
struct PageTarget {
    std::optional<QString> rightKey;
    QString window;
};

// A picture button with its text link under it. A link either raises its button's clicked
// (the usual case) or carries its own copy of the rights test and the open, with the same
// right and window; a link may also stand without a button of its own.
struct PageItem {
    enum class Picture { Hover, Plain, None };
    enum class Link { RaisesButton, OwnCopy };

    QString button;
    QString picture;
    rt::UnitRect buttonRect;
    Picture kind = Picture::Hover;
    QString caption;
    QString captionText;
    rt::UnitRect captionRect;
    Link link = Link::RaisesButton;
    PageTarget target;
};

// A picture without any action: the arrows of the flow chart.
struct PageDecoration {
    QString name;
    QString picture;
    rt::UnitRect rect;
};

// An entry of the list below the splitter: its label as shown, and the window a click on it
// opens (none for a blank entry). The entries a click can reach are found by label.
struct PageEntry {
    QString label;
    std::optional<PageTarget> target;
    bool shown = true;      // false: in the click's case table only, never listed
    bool withPicture = true;
};

struct PageDesign {
    int width = 3739;
    int height = 2316;
    qint64 background = 33554431;
    std::vector<PageItem> items;
    std::vector<PageDecoration> decorations;
    std::vector<PageEntry> entries;
    rt::UnitRect listRect{5, 1756, 3072, 552};
    QString listFace = QStringLiteral("宋体");
    int listPoints = 10;
    // Every label underlined; otherwise only the label under the pointer is.
    bool underlineEveryEntry = false;
    // The list reacts to clicks; false on pages whose list only shows blank entries.
    bool listActs = true;
    int barHeight = 6;
    // What the list leaves free below itself after each layout: list height = work-space
    // height − bar y − listBottomGap.
    int listBottomGap = 20;

    // The windows the operator can open from the page, each once, in the order the page
    // names them.
    QStringList targetWindows() const;
};

inline PageTarget guardedBy(const QString& rightKey, const QString& window)
{
    return {rightKey, window};
}

inline PageTarget openToAll(const QString& window)
{
    return {std::nullopt, window};
}

// A picture button 183 × 160 and its link.
inline PageItem pageItem(const QString& button, const QString& picture, int x, int y, const QString& caption,
                         const QString& captionText, const rt::UnitRect& captionRect, PageTarget target,
                         PageItem::Link link = PageItem::Link::RaisesButton,
                         PageItem::Picture kind = PageItem::Picture::Hover)
{
    return {button, picture, {x, y, 183, 160}, kind, caption, captionText, captionRect, link, std::move(target)};
}

inline PageEntry pageEntry(const QString& label, PageTarget target)
{
    return {label, std::move(target)};
}

inline PageEntry blankEntry(const QString& label)
{
    return {label, std::nullopt, true, false};
}

} // namespace app

#pragma once

#include "ui/unit_rect.h"

#include <QStringList>
#include <QTabWidget>

#include <functional>

namespace rt::widgets {

// The system's tab control: pages shown one at a time under their tab texts. Each page is a
// plain container named like the design names it ("tabpage_3"); its controls are put into it
// with a ControlBuilder over the page. A hidden page keeps its controls (and whatever they
// hold) but shows no tab.
class TabControl : public QTabWidget {
    Q_OBJECT
public:
    TabControl(const QString& name, const UnitRect& rect, QWidget* parent = nullptr);

    using PageSetUp = std::function<void(QWidget& page)>;

    // A new page after the others.
    QWidget* addPage(const QString& name, const QString& text);
    // A new page made on demand: `setUp` puts its controls into it the first time the page is
    // shown. The page selected when its window opens is thus set up as the window shows, after
    // the window's open event; any other page when it is first selected.
    QWidget* addPage(const QString& name, const QString& text, PageSetUp setUp);
    // False for a page made on demand that has not been shown yet.
    bool isPageSetUp(const QString& name) const;
    QWidget* page(const QString& name) const;
    void setPageVisible(const QString& name, bool visible);

    // MoveTab: the page goes to `position` (1-based) and the others keep their order. The
    // selected page stays selected. False for an unknown page or position.
    bool movePage(const QString& name, int position);
    // The names of the pages in the order their tabs stand.
    QStringList pageOrder() const;

    // FocusOnButtonDown: a press on a tab takes the focus to the tab control, so that the keys
    // typed next no longer reach the field that had it. Off, as made: a press only selects.
    void setFocusOnButtonDown(bool takes);
};

} // namespace rt::widgets

#pragma once

#include <QApplication>
#include <QStyle>

namespace rt::widgets {

// One instance of a proxy style for every control that takes it, made on first use and
// owned by the application.
template <class Style>
QStyle* sharedStyle()
{
    static Style* style = [] {
        auto* made = new Style;
        made->setParent(qApp);
        return made;
    }();
    return style;
}

} // namespace rt::widgets

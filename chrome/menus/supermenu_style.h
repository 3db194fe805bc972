#pragma once

#include <QProxyStyle>

class QAction;
class QMenu;

namespace chrome {

class nvo_supermenu_class;

// The style of the drop-downs a menu service draws. For an action that the service marked
// (nvo_supermenu_class::kItemIdProperty) it asks the service for the item's size and has it
// paint the item; the menu's panel is filled in the menu colour; everything else, separators
// included, is left to the application's style.
class SuperMenuStyle : public QProxyStyle {
public:
    explicit SuperMenuStyle(nvo_supermenu_class& service);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget) const override;

    // The id a service gave `action`, or 0 when no service draws it.
    static quint32 ownerDrawnId(const QAction* action);

private:
    nvo_supermenu_class& m_service;
};

} // namespace chrome

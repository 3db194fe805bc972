#pragma once

// Qt's headers first: moc trips over <compare> read before them.
#include <QPointer>
#include <QString>
#include <QWidget>

#include "status_panel_layout.h"
#include "us_statusbar_panel.h"
#include "ui/window.h"

#include <vector>

namespace chrome {

// The status bar of a frame: a strip along the bottom of its parent's work area, as wide as
// that area, showing a row of sunken panels, each a text with an optional 16 x 16 picture
// before it, and a size grip in the lower right corner while the window is not maximised.
// Geometry is in layout units. The owner adds panels (of_addpanels), writes texts
// (of_settext) and calls of_resize whenever the window changes size.
class uo_pfc_statusbar : public QWidget {
    Q_OBJECT

public:
    // The bar's height in layout units (22 pixels).
    static constexpr int kHeight = 88;
    static constexpr qint64 kBackgroundColor = 80269524;

    explicit uo_pfc_statusbar(QWidget* parent = nullptr);

    // Placement code for of_arrangeme: 1 places the bar along the bottom.
    int align = 1;
    // The panels drawn: 1 to panelscount of `panels`.
    int panelscount = 0;
    qint64 backgroundcolor = kBackgroundColor;
    std::vector<us_statusbar_panel> panels;
    bool ib_parentmaxmized = false;

    // Appends copies of the records, fills in their defaults and draws the panels again.
    // The number of records taken; 0 for an empty array, which changes nothing.
    int of_addpanels(const std::vector<us_statusbar_panel>& ast_panel_array);
    // Appends one panel; the new number of panels.
    int of_addpanel(const us_statusbar_panel& ast_panel);
    // Sets the text of panel `ai_panel` (from 1) and shows it at once, without laying the
    // panels out again. 1, or -1 when the bar shows no such panel.
    int of_settext(int ai_panel, const QString& as_text);
    // Places the bar again and, when its place or width changed, lays the panels out anew.
    void of_resize();
    // 1 when the bar was placed anew (or `ai_align` is not 1: nothing is done), 0 when it has
    // no parent or already stands where it belongs.
    int of_arrangeme(int ai_align);
    // Lays the panels out from the panel list and the bar's size; 0 while there is none,
    // else panelscount.
    int of_drawpanels();
    // 0 removes the size grip, anything else shows it; always 1.
    int of_drawresizeindicator(int ai_mode);
    void of_getparentwindow();

    rt::Window* parentWindow() const { return iw_parent; }
    // What the bar shows: the panels' places, the text panel `panel` shows, the grip.
    const std::vector<PanelGeometry>& shownPanels() const { return m_shown; }
    QString shownText(int panel) const;
    bool sizeGripShown() const { return m_gripShown; }
    // The panel whose text or picture lies at `pixels`, or 0.
    int panelAt(const QPoint& pixels) const;

signals:
    // A click or double click on the text or picture of panel `index`.
    void clicked(int index);
    void doubleclicked(int index);

protected:
    void of_setdefault(int ai_init_from, int ai_init_to);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPointer<rt::Window> iw_parent;
    std::vector<PanelGeometry> m_shown;
    std::vector<QString> m_shownTexts;
    bool m_gripShown = false;
};

} // namespace chrome

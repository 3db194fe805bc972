#pragma once

#include "paper_size.h"

#include <QHash>
#include <QMargins>
#include <QString>

namespace rt::list {

class ListDefinition;
class ListProperties;

// How a list prints: paper, orientation, the layout scale, margins and the page range,
// and the preview's own zoom and rulers. The list's property state feeds these from
// Modify ("DataWindow.Print.Paper.Size='9'"); a definition may give its designed values
// in [list] under the settings' own names (print.paper.size, print.orientation,
// print.page.range, print.margin.left/right/top/bottom, print.preview.zoom,
// print.preview.rulers, zoom).
struct PrintSettings {
    static constexpr int kOrientationDesigned = 0;
    static constexpr int kLandscape = 1;
    static constexpr int kPortrait = 2;

    int paperSize = PaperSize::kDefault;
    // 0 as designed: upright, across the sheet for a layout wider than that (PageGeometry::ofLayout)
    int orientation = kOrientationDesigned;   // 1 landscape, 2 portrait
    // DataWindow.Zoom: the printed size of the layout in percent; at least 50, no upper bound.
    // At 100, the layout's own scale, a layout wider than its sheet prints smaller so that it
    // fits across (PageGeometry::ofLayout).
    static constexpr int kLayoutZoomAsDesigned = 100;
    int layoutZoom = kLayoutZoomAsDesigned;
    // Margins from the paper's edges in layout units of the paper (a quarter inch is 110
    // across and 96 down); the layout scale does not change them.
    QMargins margins{110, 96, 110, 96};
    QString pageRange;
    // Print.Preview.Zoom: how large the pages show on screen, 10 to 100 percent.
    int previewZoom = 100;
    bool rulers = false;
    // Texts of text objects set at run time (t_1 set to a caller's title), by object
    // name in lower case; they replace the designed text.
    QHash<QString, QString> objectTexts;

    static constexpr int kMinLayoutZoom = 50;
    static constexpr int kMinPreviewZoom = 10;
    static constexpr int kMaxPreviewZoom = 100;

    // The designed settings of a definition; what it does not give keeps the defaults.
    static PrintSettings of(const ListDefinition& definition);
    // The settings of a list as its properties hold them (Modify, SetObjectProperty).
    static PrintSettings of(const ListProperties& properties);

    bool isLandscape() const { return orientation == kLandscape; }
    void setObjectText(const QString& object, const QString& text) { objectTexts.insert(object.toLower(), text); }
    static int boundedLayoutZoom(int percent);
    static int boundedPreviewZoom(int percent);
};

} // namespace rt::list

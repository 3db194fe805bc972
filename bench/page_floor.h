#pragma once

#include "list/report/report_primitive.h"

#include <QRect>
#include <QWidget>

#include <vector>

namespace rt::list {
class ReportPreview;
}

namespace bench {

// The plainest Qt widget that shows a report's first page as a preview shows it: of the size
// of the preview's page area (its viewport), a grey ground, the page white where the preview puts it, and the page's
// texts, lines and borders drawn on it by plain QPainter calls (plain_page_painter.h) at every
// paint. Shown (offscreen under the bench) from the start.
class PageFloor : public QWidget {
public:
    PageFloor();

    // Takes the first page of what `preview` shows (its primitives, its place in the view, the
    // zoom) and the size of the preview's page area.
    void copyFirstPage(const rt::list::ReportPreview& preview);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<rt::list::ReportPrimitive> m_primitives;
    QRect m_page;
    double m_perUnitX = 1;
    double m_perUnitY = 1;
    double m_fontScale = 1;
};

} // namespace bench

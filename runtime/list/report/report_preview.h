#pragma once

#include "text_paint/kept_texts.h"

#include <QAbstractScrollArea>

#include <QPixmap>
#include <QRegion>
#include <QRect>

#include <memory>
#include <vector>

namespace rt::list {

class ListReport;
struct ReportPage;

// The print preview of a list: its pages one under another on a grey ground, as the
// printer gets them, at the preview zoom (10 to 100 percent) and with rulers if asked.
// Paging moves the page asked for to the top; the current page is the one at the top.
// Only the pages in view are drawn, so a long report shows at once; each is drawn once
// while it stays in view, and painted from that picture until the pages or the zoom change;
// pages laid out anew that draw as they drew before are not painted again.
class ReportPreview : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kZoomStep = 5;

    explicit ReportPreview(ListReport& report, QWidget* parent = nullptr);

    ListReport& report() const { return m_report; }
    int zoom() const;
    void setZoom(int percent);
    void zoomIn();
    void zoomOut();
    bool rulers() const;
    void setRulers(bool on);

    int pageCount() const;
    int currentPage() const;
    void showPage(int page);
    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    // Brings the page that holds `row` into view; rows outside the list do nothing.
    void scrollToRow(int row);

    // Where page `page` lies in the viewport, for tests and for what paints over it.
    QRect pageRect(int page) const;

signals:
    void currentPageChanged(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void relayout();
    void relayoutLater();
    // Brings the places of the pages up to date with the pages, if they changed.
    void laidOut() const;
    double pixelsPerInch() const;
    QSize pageSize() const;
    int rulerWidth() const;
    void paintRulers(QPainter& painter);
    void noteCurrentPage();
    // The page as drawn, at least its part `shown` (in the page's pixels).
    const QPixmap& pagePicture(int page, const QRect& shown);
    void forgetPictures();
    void repaintChangedPages();

    ListReport& m_report;
    std::vector<int> m_pageTops;     // in content pixels
    QSize m_contentSize;
    int m_lastCurrent = 0;
    bool m_stale = false;            // the pages changed since m_pageTops was laid out
    QSize m_laidOutPage;             // the page's size and the rulers' breadth m_pageTops was laid out for
    int m_laidOutRuler = 0;
    struct PagePicture {
        int page;
        QPixmap picture;
        QRegion drawn;   // the bands of the page drawn on it so far
        std::shared_ptr<const ReportPage> drawnFrom;   // what it was drawn from
    };
    std::vector<PagePicture> m_pictures;   // the pages in view when last painted, as far as drawn
    // The texts its pages are drawn with, kept while the pages keep their size: the same
    // headings, dates and names stand on page after page and search after search.
    rt::text_paint::KeptTexts m_texts;
};

} // namespace rt::list

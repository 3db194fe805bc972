#include "report_preview.h"

#include "list_report.h"
#include "page_renderer.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace rt::list {
namespace {

constexpr int kGap = 16;            // pixels between pages and around them
constexpr int kRuler = 20;          // the rulers' breadth
constexpr double kScreenDpi = 96.0; // a page at 100 % is as large as on paper on a 96-dpi screen

} // namespace

ReportPreview::ReportPreview(ListReport& report, QWidget* parent) : QAbstractScrollArea(parent), m_report(report)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    // A window that writes several texts and retrieves several nested reports in one go
    // changes the pages as often: they are laid out again once, when next shown or asked for.
    connect(&m_report, &ListReport::documentChanged, this, &ReportPreview::relayoutLater);
    connect(&m_report, &ListReport::previewChanged, this, &ReportPreview::relayoutLater);
    rt::text_paint::clearOnFontChanges(m_texts, this);
    relayout();
}

void ReportPreview::relayoutLater()
{
    // What shows is brought up to date when the pages are laid out again (relayout): pages
    // that come out as they were drawn are not painted again.
    if (m_stale)
        return;
    m_stale = true;
    QTimer::singleShot(0, this, [this] { laidOut(); });
}

void ReportPreview::laidOut() const
{
    // Laying the pages out again changes no page or place a caller reads: it brings them up to date.
    if (m_stale)
        const_cast<ReportPreview*>(this)->relayout();
}

int ReportPreview::zoom() const
{
    return m_report.settings().previewZoom;
}

void ReportPreview::setZoom(int percent)
{
    // The page at the top stays at the top through a change of zoom.
    const int page = currentPage();
    m_report.setPreviewZoom(percent);
    if (page > 0)
        showPage(page);
}

void ReportPreview::zoomIn()
{
    setZoom(zoom() + kZoomStep);
}

void ReportPreview::zoomOut()
{
    setZoom(zoom() - kZoomStep);
}

bool ReportPreview::rulers() const
{
    return m_report.settings().rulers;
}

void ReportPreview::setRulers(bool on)
{
    m_report.setRulers(on);
}

int ReportPreview::rulerWidth() const
{
    return rulers() ? kRuler : 0;
}

double ReportPreview::pixelsPerInch() const
{
    return kScreenDpi * zoom() / 100.0;
}

QSize ReportPreview::pageSize() const
{
    const ReportDocument& document = m_report.document();
    const PageGeometry& geometry = document.geometry();
    const double dpi = pixelsPerInch();
    return QSize(qRound(geometry.paper().width() * geometry.devicePixelsPerUnitX(dpi)),
                 qRound(geometry.paper().height() * geometry.devicePixelsPerUnitY(dpi)));
}

int ReportPreview::pageCount() const
{
    return m_report.document().pageCount();
}

void ReportPreview::relayout()
{
    m_stale = false;
    const std::vector<int> formerTops = std::move(m_pageTops);
    const QSize formerPage = m_laidOutPage;
    const int formerRuler = m_laidOutRuler;
    const QSize page = pageSize();
    const int count = pageCount();
    m_pageTops.clear();
    int top = kGap;
    for (int i = 0; i < count; ++i) {
        m_pageTops.push_back(top);
        top += page.height() + kGap;
    }
    m_contentSize = QSize(page.width() + 2 * kGap, top);
    m_laidOutPage = page;
    m_laidOutRuler = rulerWidth();
    if (m_pageTops == formerTops && page == formerPage && m_laidOutRuler == formerRuler) {
        repaintChangedPages();
    } else {
        forgetPictures();
        viewport()->update();
    }
    // Texts of another size of page are drawn in other sizes of their fonts.
    if (page != formerPage)
        m_texts.clear();
    const QSize view = viewport()->size() - QSize(rulerWidth(), rulerWidth());
    verticalScrollBar()->setPageStep(std::max(1, view.height()));
    horizontalScrollBar()->setPageStep(std::max(1, view.width()));
    verticalScrollBar()->setRange(0, std::max(0, m_contentSize.height() - view.height()));
    horizontalScrollBar()->setRange(0, std::max(0, m_contentSize.width() - view.width()));
    noteCurrentPage();
}

QRect ReportPreview::pageRect(int page) const
{
    laidOut();
    if (page < 1 || page > int(m_pageTops.size()))
        return QRect();
    const QSize size = pageSize();
    const int viewWidth = viewport()->width() - rulerWidth();
    // Pages narrower than the view stand in its middle.
    const int left = m_contentSize.width() < viewWidth ? (viewWidth - size.width()) / 2 : kGap - horizontalScrollBar()->value();
    return QRect(QPoint(rulerWidth() + left, rulerWidth() + m_pageTops[size_t(page - 1)] - verticalScrollBar()->value()),
                 size);
}

int ReportPreview::currentPage() const
{
    laidOut();
    if (m_pageTops.empty())
        return 0;
    // The page that holds the top of the view, or the first below a gap there.
    const int top = verticalScrollBar()->value();
    const int height = pageSize().height();
    for (size_t i = 0; i < m_pageTops.size(); ++i)
        if (top < m_pageTops[i] + height)
            return int(i) + 1;
    return int(m_pageTops.size());
}

void ReportPreview::showPage(int page)
{
    laidOut();
    if (m_pageTops.empty())
        return;
    page = std::clamp(page, 1, int(m_pageTops.size()));
    verticalScrollBar()->setValue(m_pageTops[size_t(page - 1)] - kGap);
    noteCurrentPage();
}

void ReportPreview::firstPage()
{
    showPage(1);
}

void ReportPreview::priorPage()
{
    showPage(currentPage() - 1);
}

void ReportPreview::nextPage()
{
    showPage(currentPage() + 1);
}

void ReportPreview::lastPage()
{
    showPage(pageCount());
}

void ReportPreview::scrollToRow(int row)
{
    if (const int page = m_report.document().pageOfRow(row))
        showPage(page);
}

void ReportPreview::noteCurrentPage()
{
    const int page = currentPage();
    if (page != m_lastCurrent) {
        m_lastCurrent = page;
        emit currentPageChanged(page);
    }
}

void ReportPreview::scrollContentsBy(int, int)
{
    noteCurrentPage();
    viewport()->update();
}

void ReportPreview::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void ReportPreview::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown: nextPage(); break;
    case Qt::Key_PageUp: priorPage(); break;
    case Qt::Key_Home: firstPage(); break;
    case Qt::Key_End: lastPage(); break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

void ReportPreview::forgetPictures()
{
    m_pictures.clear();
}

// The pages stand where they stood: those in view that the new pages draw otherwise are
// drawn and painted again, the others stay as painted.
void ReportPreview::repaintChangedPages()
{
    const ReportDocument& document = m_report.document();
    std::erase_if(m_pictures, [this, &document](const PagePicture& kept) {
        if (drawsAlike(*kept.drawnFrom, document.page(kept.page)))
            return false;
        viewport()->update(pageRect(kept.page));
        return true;
    });
}

const QPixmap& ReportPreview::pagePicture(int page, const QRect& shown)
{
    // A view moved to a screen of another pixel ratio draws its pages again for it.
    const qreal ratio = viewport()->devicePixelRatioF();
    std::erase_if(m_pictures, [ratio](const PagePicture& kept) { return kept.picture.devicePixelRatio() != ratio; });
    auto kept = std::find_if(m_pictures.begin(), m_pictures.end(), [page](const PagePicture& p) { return p.page == page; });
    if (kept == m_pictures.end()) {
        QPixmap picture(pageSize() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::white);
        m_pictures.push_back(
            {page, std::move(picture), QRegion(), std::make_shared<const ReportPage>(m_report.document().page(page))});
        kept = m_pictures.end() - 1;
    }
    // The page is drawn as it would be drawn straight onto the view, a band across it at a
    // time as it comes into view: its texts are laid out and shaped once, not at every paint
    // of the view, and a long page shows without drawing what is scrolled out of sight.
    const QRect whole(QPoint(0, 0), pageSize());
    const QRect missing = (QRegion(shown & whole) - kept->drawn).boundingRect();
    if (missing.isEmpty())
        return kept->picture;
    const QRect band(0, missing.top(), whole.width(), missing.height());
    QPainter painter(&kept->picture);
    painter.setPen(QPen(viewport()->palette().brush(viewport()->foregroundRole()), 1));
    painter.setBackground(viewport()->palette().brush(viewport()->backgroundRole()));
    painter.setFont(viewport()->font());
    const double dpi = pixelsPerInch();
    const ReportDocument& document = m_report.document();
    PageRenderer::render(painter, document, document.page(page), dpi, dpi, &band, &m_texts);
    painter.end();
    kept->drawn |= band;
    return kept->picture;
}

void ReportPreview::paintEvent(QPaintEvent*)
{
    laidOut();
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(128, 128, 128));
    const ReportDocument& document = m_report.document();
    const QRect view = viewport()->rect();
    // Pictures of pages scrolled out of view are let go; those still in view are kept.
    std::vector<int> inView;
    for (int page = 1; page <= document.pageCount(); ++page) {
        const QRect rect = pageRect(page);
        if (rect.bottom() < view.top() || rect.top() > view.bottom())
            continue;
        inView.push_back(page);
    }
    std::erase_if(m_pictures, [&inView](const PagePicture& kept) {
        return std::find(inView.begin(), inView.end(), kept.page) == inView.end();
    });
    for (const int page : inView) {
        const QRect rect = pageRect(page);
        painter.fillRect(rect.translated(3, 3), QColor(64, 64, 64));
        painter.drawPixmap(rect.topLeft(), pagePicture(page, (rect & view).translated(-rect.topLeft())));
    }
    if (rulers())
        paintRulers(painter);
}

// Centimetres along the top and the left, counted from the current page's corner.
void ReportPreview::paintRulers(QPainter& painter)
{
    const QRect page = pageRect(std::max(1, currentPage()));
    const double perCentimetre = pixelsPerInch() / 2.54;
    const QRect top(0, 0, viewport()->width(), kRuler);
    const QRect left(0, 0, kRuler, viewport()->height());
    painter.fillRect(top, palette().window());
    painter.fillRect(left, palette().window());
    painter.setPen(palette().windowText().color());
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    const int paperWidth = pageSize().width();
    const int paperHeight = pageSize().height();
    for (int cm = 0; cm * perCentimetre <= paperWidth; ++cm) {
        const int x = page.left() + qRound(cm * perCentimetre);
        if (x < kRuler)
            continue;
        painter.drawLine(x, kRuler - (cm % 5 == 0 ? 10 : 5), x, kRuler - 1);
        if (cm % 5 == 0 && perCentimetre >= 4)
            painter.drawText(x + 2, 10, QString::number(cm));
    }
    for (int cm = 0; cm * perCentimetre <= paperHeight; ++cm) {
        const int y = page.top() + qRound(cm * perCentimetre);
        if (y < kRuler)
            continue;
        painter.drawLine(kRuler - (cm % 5 == 0 ? 10 : 5), y, kRuler - 1, y);
        if (cm % 5 == 0 && perCentimetre >= 4)
            painter.drawText(1, y + 10, QString::number(cm));
    }
    painter.fillRect(QRect(0, 0, kRuler, kRuler), palette().window());
}

} // namespace rt::list

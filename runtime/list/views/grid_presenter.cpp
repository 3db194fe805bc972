#include "grid_presenter.h"

#include "band_strip.h"
#include "cell_delegate.h"
#include "current_cell_gate.h"
#include "editor_style.h"
#include "grid_view.h"
#include "heading_band_texts.h"
#include "heading_row.h"
#include "layout_shapes.h"
#include "list_input.h"
#include "list_table_model.h"
#include "view_layout.h"

#include "list/store/list_store.h"
#include "widgets/font_faces.h"
#include "widgets/shared_style.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace rt::list {
namespace {

// Headings and cells keep a pixel's margin at each side, as the system's grids draw them,
// not the wider margins of the platform's style, which would cut a heading or a value its
// column was made for.
class GridStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_HeaderMargin)
            return 1;
        // A cell's text stands this margin and one pixel in from the cell's sides.
        if (metric == PM_FocusFrameHMargin)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // A heading with a background of its own is drawn flat in it, edged at its right and
    // bottom, as the system's grids draw it, not shaded as the platform's headings are.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_HeaderSection && widget && option->palette.button() != widget->palette().button()) {
            const QRect box = option->rect;
            const QColor ground = option->palette.button().color();
            painter->fillRect(box, option->palette.button());
            painter->setPen(ground.darker(130));
            painter->drawLine(box.topRight(), box.bottomRight());
            painter->drawLine(box.bottomLeft(), box.bottomRight());
            return;
        }
        if (element == CE_HeaderLabel && drawHeadingInItsBox(option, painter, widget))
            return;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    // A heading's text stands where its layout puts it down the heading row (on the second of
    // two lines, say), not centred over the whole row, as the page prints it.
    bool drawHeadingInItsBox(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
    {
        const auto* label = qstyleoption_cast<const QStyleOptionHeader*>(option);
        const auto* headings = qobject_cast<const QHeaderView*>(widget);
        if (!label || !headings || !headings->model())
            return false;
        const QVariant box =
            headings->model()->headerData(label->section, headings->orientation(), ListTableModel::HeadingBoxRole);
        if (!box.isValid())
            return false;
        const QRectF share = box.toRectF();
        const int rowHeight = headings->height();
        const QRectF own(0, share.top() * rowHeight, 0, share.height() * rowHeight);
        QStyleOptionHeader placed(*label);
        placed.rect =
            headingTextArea(label->rect, own, painter->fontMetrics(), int(label->textAlignment), label->text);
        QProxyStyle::drawControl(CE_HeaderLabel, &placed, painter, widget);
        return true;
    }
};

} // namespace

GridPresenter::GridPresenter(const ListStore& store, const ViewLayout& layout, const CellEditorFactory& factory,
                             ListInput& input, bool gridLines, QWidget* parent)
    : QWidget(parent), m_store(&store), m_layout(&layout), m_input(&input)
{
    setFont(rt::widgets::systemFont(rt::widgets::ControlFont{}));
    m_model = new ListTableModel(store, layout, this);
    m_view = new GridView(input, this);
    m_view->setStyle(rt::widgets::sharedStyle<GridStyle>());
    m_view->setModel(m_model);
    QItemSelectionModel* replaced = m_view->selectionModel();
    m_gate = new CurrentCellGate(m_model, input, this);
    m_view->setSelectionModel(m_gate);
    delete replaced;
    m_delegate = new CellDelegate(*m_model, factory, input, this);
    m_view->setItemDelegate(m_delegate);
    // Rows put in another order (a sort) come back through a reset, which empties the view's
    // current cell after the list has shown it: the record in hand shows current again, at the
    // row it now has, its editor open where the grid holds the focus. Where the new order puts
    // it out of sight it is scrolled into view, as a current row always is: the row that the
    // next key and the next command act on is never hidden.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { showCurrent(m_store->getRow(), m_currentCell); });

    // Editors open only over the current cell, and only while the list has the focus:
    // a script moving the row never takes the focus from another control.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setTabKeyNavigation(false);
    m_view->setShowGrid(gridLines);
    m_view->setWordWrap(false);
    m_view->setCornerButtonEnabled(false);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The current cell comes into view by the presenter alone, at the size the view shows at:
    // the view's own scroll to it (as it shows, as the cell changes, after a press) goes by
    // whatever size it has then, and leaves the rows scrolled sideways.
    m_view->setAutoScroll(false);
    m_view->setAlternatingRowColors(false);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->installEventFilter(this);
    // The row indicator's column moves the cells' viewport: the totals follow it.
    m_view->viewport()->installEventFilter(this);
    m_view->setStyleSheet(compactEditorStyle(font()));
    applyBackground();

    QHeaderView* rows = m_view->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    rows->setFixedWidth(18);
    rows->hide();
    QHeaderView* headings = m_view->horizontalHeader();
    headings->setStyle(rt::widgets::sharedStyle<GridStyle>());
    headings->setHighlightSections(false);
    headings->setSectionsClickable(true);
    headings->setSortIndicatorShown(false);
    headings->setMinimumSectionSize(1);
    headings->setDefaultAlignment(Qt::AlignCenter);
    headings->setStretchLastSection(false);
    m_bandTexts = new HeadingBandTexts(layout, *headings);
    applyBandHeights();

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(m_view, 1);
    // Room for the summary under the rows where they fill the view (placeSummary).
    m_summaryRoom = new QWidget(this);
    m_summaryRoom->hide();
    box->addWidget(m_summaryRoom);
    makeTitle();
    makeSummary();
    addStrips();
    connect(headings, &QHeaderView::sectionResized, this, &GridPresenter::placeStrips);
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this, &GridPresenter::placeStrips);
    // The summary follows the last row: rows added, removed or drawn at another height move it.
    QHeaderView* rowHeights = m_view->verticalHeader();
    connect(rowHeights, &QHeaderView::sectionCountChanged, this, &GridPresenter::placeSummary);
    connect(rowHeights, &QHeaderView::sectionResized, this, &GridPresenter::placeSummary);
    applyLayout();
}

void GridPresenter::applyBandHeights()
{
    const int lineHeight = m_view->fontMetrics().height();
    m_view->verticalHeader()->setDefaultSectionSize(
        std::max(m_layout->yToPixels(m_layout->bandHeight(u"detail")), lineHeight + 4));
    QHeaderView* headings = m_view->horizontalHeader();
    const int headerBand = m_layout->yToPixels(m_layout->bandHeight(u"header") - titleHeight());
    if (m_layout->definition().band(u"header") && headerBand == 0) {
        headings->hide();
    } else {
        headings->setFixedHeight(std::max(headerBand, lineHeight + 6));
        if (headings->isHidden())
            headings->show();
    }
}

void GridPresenter::makeSummary()
{
    // Texts and cells line up under the columns they stand under; shapes have no column.
    m_summary = new BandStrip(*m_store, *m_layout, {QStringLiteral("summary"), QStringLiteral("footer")}, this,
                              [](const ViewObject& object) { return !isShape(object); });
    m_summary->setPlacement([this](const ViewObject& object, const QRect& laidOut) { return underColumn(object, laidOut); });
    followRows(m_summary);
}

void GridPresenter::followRows(BandStrip* strip)
{
    // A run of writes into cells or of rows added one by one (a report filling its rows) reads
    // the rows once, after it; a strip kept with a layout not shown reads the rows when it
    // shows again.
    connect(m_store, &ListStore::valueChanged, strip, &BandStrip::refreshLater);
    connect(m_store, &ListStore::rowsInserted, strip, &BandStrip::refreshLater);
    connect(m_store, &ListStore::rowsRemoved, strip, &BandStrip::refreshLater);
    const auto refresh = [strip] {
        if (!strip->isHidden())
            strip->refresh();
    };
    connect(m_store, &ListStore::rowsReset, strip, refresh);
    connect(m_store, &ListStore::rowsReread, strip, [this, refresh] {
        if (!m_layout->readsOnlyRows())
            refresh();
    });
}

void GridPresenter::addStrips()
{
    auto* box = static_cast<QVBoxLayout*>(QWidget::layout());
    box->insertWidget(0, m_title);
    m_title->setVisible(titleHeight() > 0 && !m_title->isEmpty());
    m_summary->setVisible(!m_summary->isEmpty());
    // Over the rows' area, a press there is one on the empty space below the rows.
    m_summary->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeSummary();
}

void GridPresenter::placeSummary()
{
    if (!m_summary || m_summary->isHidden()) {
        m_summaryRoom->hide();
        return;
    }
    // The summary band comes after the last row, as on paper: right under the rows while they
    // leave it room in the view; under the view, in a room of its own, once they fill it.
    // The rows' space as laid out, the room under the view (nothing else stands there) included.
    const int height = m_summary->stripHeight();
    const int rows = m_view->verticalHeader()->length();
    const int viewBottom = m_view->geometry().bottom() + 1;
    const int rowsSpace = m_view->viewport()->height() + std::max(0, QWidget::height() - viewBottom);
    const bool underRows = rows + height <= rowsSpace;
    m_summaryRoom->setFixedHeight(height);
    m_summaryRoom->setVisible(!underRows);
    const int top = underRows ? m_view->viewport()->mapTo(this, QPoint(0, 0)).y() + rows : viewBottom;
    m_summary->setGeometry(0, top, QWidget::width(), height);
    m_summary->raise();
}

KeptStrips GridPresenter::takeStrips()
{
    // Out of the grid, so that nothing looking for the grid's objects by name finds them.
    for (BandStrip* strip : {m_title, m_summary}) {
        if (!strip)
            continue;
        QWidget::layout()->removeWidget(strip);
        strip->hide();
        strip->setParent(nullptr);
    }
    return {KeptWidget<BandStrip>(std::exchange(m_title, nullptr)), KeptWidget<BandStrip>(std::exchange(m_summary, nullptr))};
}

int GridPresenter::titleHeight() const
{
    return headingRowTop(*m_layout);
}

void GridPresenter::makeTitle()
{
    const int height = titleHeight();
    // The texts and computed fields above the headings (a title, a page counter).
    m_title = new BandStrip(*m_store, *m_layout, {QStringLiteral("header")}, this, [height](const ViewObject& object) {
        return (object.kind == u"text" || object.kind == u"compute") && object.rect.y + object.rect.height <= height;
    });
    m_title->setFixedHeight(m_layout->yToPixels(height));
    m_title->setPlacement([this](const ViewObject&, const QRect& laidOut) {
        return laidOut.translated(-m_view->horizontalScrollBar()->value(), 0);
    });
    // Its texts may read the rows (the month of the rows retrieved).
    followRows(m_title);
}

// A definition's own background colour stands behind its cells and below its rows; without
// one, the view's own.
void GridPresenter::applyBackground()
{
    if (m_layout->background().isValid()) {
        QPalette palette = m_view->palette();
        palette.setColor(QPalette::Base, m_layout->background());
        m_view->setPalette(palette);
    } else if (m_view->testAttribute(Qt::WA_SetPalette)) {
        m_view->setPalette(QPalette());
    }
}

void GridPresenter::setLayout(const ViewLayout& layout, const CellEditorFactory& factory, KeptStrips strips)
{
    m_view->closeCurrentEditor();
    m_currentCell = -1;
    // Gone at once: the rows' new layout may move the summary before it is made again.
    delete std::exchange(m_summary, nullptr);
    delete std::exchange(m_title, nullptr);
    m_layout = &layout;
    m_delegate->setFactory(factory);
    m_model->setLayout(layout);
    m_bandTexts->setLayout(layout);
    applyBandHeights();
    applyBackground();
    m_title = strips.title.release();
    m_summary = strips.summary.release();
    if (m_title && m_summary) {
        for (BandStrip* strip : {m_title, m_summary}) {
            strip->setParent(this);
            strip->refresh();
        }
    } else {
        delete m_title;
        delete m_summary;
        makeTitle();
        makeSummary();
    }
    addStrips();
    applyLayout();
}

GridPresenter::~GridPresenter()
{
    // What shows the model goes before it: the view's editors and the gate's current cell
    // are indexes into that model.
    m_view->viewport()->removeEventFilter(this);
    m_view->removeEventFilter(this);
    delete m_view;
    m_view = nullptr;
    delete m_gate;
    m_gate = nullptr;
}

void GridPresenter::applyLayout()
{
    const int columns = m_model->columnCount();
    std::vector<int> byPlace(columns);
    for (int column = 0; column < columns; ++column) {
        const ViewObject& shown = m_model->cell(column);
        m_view->setColumnWidth(column, std::max(m_layout->xToPixels(shown.rect.width), 4));
        m_view->setColumnHidden(column, shown.isAlwaysHidden() && !m_layout->isHeadingOnly(column));
        byPlace[column] = column;
    }
    // The texts of the detail band follow the cells in the model; on screen each stands where
    // its x puts it among them.
    std::stable_sort(byPlace.begin(), byPlace.end(),
                     [this](int a, int b) { return m_model->cell(a).rect.x < m_model->cell(b).rect.x; });
    QHeaderView* headings = m_view->horizontalHeader();
    for (int place = 0; place < columns; ++place)
        if (headings->visualIndex(byPlace[place]) != place)
            headings->moveSection(headings->visualIndex(byPlace[place]), place);
    placeStrips();
}

void GridPresenter::setRowIndicator(const QIcon& icon)
{
    m_model->setRowIndicator(icon);
    m_view->verticalHeader()->setVisible(!icon.isNull());
}

void GridPresenter::setReadOnly(bool readOnly)
{
    if (readOnly)
        m_view->closeCurrentEditor();
    m_model->setReadOnly(readOnly);
}

void GridPresenter::showCurrent(int row, int cell)
{
    m_currentCell = cell;
    if (row < 1 || row > m_model->rowCount()) {
        m_gate->show(QModelIndex());
        return;
    }
    int column = cell;
    if (column < 0)
        column = m_view->currentIndex().isValid() ? m_view->currentIndex().column() : 0;
    const QModelIndex index = m_model->index(row - 1, column);
    m_gate->show(index);
    // Hidden, the view has no size of its own yet: scrolled now, it would stay scrolled as
    // far as its first small size needed. It scrolls once it shows.
    m_currentAskedHidden = !m_view->isVisible();
    if (!m_currentAskedHidden)
        scrollCurrentIntoView();
    const QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == m_view || m_view->isAncestorOf(focus)))
        openEditor();
}

void GridPresenter::scrollCurrentIntoView()
{
    const QModelIndex index = m_view->currentIndex();
    // A cell in full view needs no scroll; scrollTo would paint it again all the same.
    if (!index.isValid() || m_view->viewport()->rect().contains(m_view->visualRect(index)))
        return;
    // Without its horizontal scroll bar the list scrolls up and down only: scrolled sideways,
    // it could not be scrolled back, and its first columns would stay cut off.
    scrollInto(index, m_view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff);
}

void GridPresenter::scrollInto(const QModelIndex& index, bool upOrDownOnly)
{
    QScrollBar* across = m_view->horizontalScrollBar();
    const int left = across->value();
    m_view->scrollTo(index);
    if (upOrDownOnly)
        across->setValue(left);
}

void GridPresenter::openEditor()
{
    const QModelIndex index = m_view->currentIndex();
    if (!index.isValid() || m_currentCell != index.column() || !m_model->isEditable(index.column()))
        return;
    if (m_model->cell(index.column()).editStyle == u"checkbox" || m_view->indexWidget(index))
        return;
    m_view->edit(index);
}

QWidget* GridPresenter::editorAt(int row, int cell) const
{
    if (row < 1 || cell < 0)
        return nullptr;
    return m_view->indexWidget(m_model->index(row - 1, cell));
}

void GridPresenter::focusCurrent()
{
    if (QWidget* editor = m_view->indexWidget(m_view->currentIndex())) {
        editor->setFocus();
        return;
    }
    m_view->setFocus();
    openEditor();
}

void GridPresenter::bringCurrentIntoSight()
{
    // Hidden, the view has no size of its own yet: the cell comes into view once it shows.
    if (!m_view->isVisible()) {
        m_currentAskedHidden = true;
        return;
    }
    scrollCurrentIntoView();
}

void GridPresenter::scrollToRow(int row)
{
    if (row < 1 || row > m_model->rowCount())
        return;
    // Hidden, the view has no size of its own yet: the row comes into view once it shows.
    if (!m_view->isVisible()) {
        m_rowAskedHidden = row;
        return;
    }
    // Up or down only: the columns stay where they stand.
    scrollInto(m_model->index(row - 1, std::max(m_view->currentIndex().column(), 0)), true);
}

QRect GridPresenter::objectRect(int row, QStringView name) const
{
    int cell = -1;
    for (int column = 0; column < m_model->columnCount() && cell < 0; ++column)
        if (m_model->cell(column).name.compare(name, Qt::CaseInsensitive) == 0)
            cell = column;
    if (row >= 1 && cell >= 0) {
        if (row > m_model->rowCount() || m_view->isColumnHidden(cell))
            return {};
        const QRect shown = m_view->visualRect(m_model->index(row - 1, cell));
        return shown.translated(m_view->viewport()->mapTo(this, QPoint(0, 0)));
    }
    if (row == 0) {
        const QHeaderView* headings = m_view->horizontalHeader();
        for (int column = 0; column < int(m_layout->cells().size()); ++column) {
            if (m_layout->cells()[column].headingObject.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            if (headings->isHidden() || m_view->isColumnHidden(column))
                return {};
            const QRect section(headings->sectionViewportPosition(column), 0, headings->sectionSize(column),
                                headings->height());
            return section.translated(headings->viewport()->mapTo(this, QPoint(0, 0)));
        }
        const QRect bandText = m_bandTexts->textRect(name);
        if (!bandText.isEmpty())
            return bandText.translated(headings->viewport()->mapTo(this, QPoint(0, 0)));
        for (BandStrip* strip : {m_summary, m_title}) {
            if (!strip)
                continue;
            strip->refreshIfStale();
            const QRect found = strip->objectRect(name);
            if (!found.isEmpty())
                return found.translated(strip->pos());
        }
    }
    return {};
}

void GridPresenter::refresh()
{
    if (m_model->rowCount() > 0 && m_model->columnCount() > 0)
        emit m_model->dataChanged(m_model->index(0, 0),
                                  m_model->index(m_model->rowCount() - 1, m_model->columnCount() - 1));
    for (BandStrip* strip : {m_summary, m_title})
        if (strip)
            strip->refresh();
    placeStrips();
}

void GridPresenter::placeStrips()
{
    // Either may be gone for a moment while another layout takes their place.
    for (BandStrip* strip : {m_summary, m_title})
        if (strip)
            strip->place();
    placeSummary();
}

QRect GridPresenter::underColumn(const ViewObject& object, const QRect& laidOut) const
{
    const QHeaderView* headings = m_view->horizontalHeader();
    const int origin = m_view->viewport()->mapTo(this, QPoint(0, 0)).x();
    // The object stands under the shown column it overlaps most, and spans the columns beside
    // it that lie wholly within it (a 合计 over the first three columns).
    const int objectLeft = object.rect.x;
    const int objectRight = object.rect.x + object.rect.width;
    const auto overlap = [&](int cell) {
        const UnitRect& column = m_model->cell(cell).rect;
        return std::min(objectRight, column.x + column.width) - std::max(objectLeft, column.x);
    };
    const auto within = [&](int cell) {
        const UnitRect& column = m_model->cell(cell).rect;
        return !m_view->isColumnHidden(cell) && column.x >= objectLeft && column.x + column.width <= objectRight;
    };
    int best = -1;
    for (int cell = 0; cell < m_model->columnCount(); ++cell)
        if (!m_view->isColumnHidden(cell) && overlap(cell) > 0 && (best < 0 || overlap(cell) > overlap(best)))
            best = cell;
    if (best < 0)
        return laidOut.translated(origin - m_view->horizontalScrollBar()->value(), 0);
    int first = best;
    int last = best;
    while (first > 0 && within(first - 1))
        --first;
    while (last + 1 < m_model->columnCount() && within(last + 1))
        ++last;
    const int left = headings->sectionViewportPosition(first);
    const int right = headings->sectionViewportPosition(last) + headings->sectionSize(last);
    return QRect(origin + left, laidOut.y(), right - left, laidOut.height());
}

bool GridPresenter::eventFilter(QObject* watched, QEvent* event)
{
    // The focus given to the list (SetFocus, a click, Tab from another control) goes on into
    // the current cell's editor, the one left open there too, so that the keys reach the cell.
    if (watched == m_view && event->type() == QEvent::FocusIn && !m_view->resetting()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool fromOtherControl = !m_delegate->focusReturning();
        // Put there by the program or the keys, the cursor stands in a cell in sight; one the
        // operator clicks is there already.
        if (placedByTheProgram(reason))
            bringCurrentIntoSight();
        if (QWidget* editor = m_view->indexWidget(m_view->currentIndex()))
            editor->setFocus(reason);
        else
            openEditor();
        if (givenByTheProgram(reason) && fromOtherControl)
            m_input->selectCurrentText();
    }
    if ((watched == m_view && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        || (watched == m_view->viewport() && (event->type() == QEvent::Move || event->type() == QEvent::Resize)))
        placeStrips();
    // Shown, the view lays out its row indicator's column (and its rows, their final width)
    // only after this event: the totals are placed, and what was asked into view while the
    // view was hidden is scrolled to, once that is done.
    if (watched == m_view && event->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, [this] {
            placeStrips();
            if (const int row = std::exchange(m_rowAskedHidden, 0))
                scrollToRow(row);
            if (std::exchange(m_currentAskedHidden, false))
                scrollCurrentIntoView();
        }, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

} // namespace rt::list

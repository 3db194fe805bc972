/*
 * Shows a store's rows to Qt item views as a flat table, with the layout's cells as the first
 * columns and the detail band's text objects after them. Values and colours are read from the
 * store and layout when a view asks, while setLayout() works out the columns, the fonts and the
 * flags that tell how far a change can reach. The store's signals are passed on as model
 * notifications, and those flags decide between repainting one row and repainting the table. Store
 * rows count from 1 and model rows from 0. Store and layout are held by pointer, so both must
 * outlive their use here.
 */
#include "list_table_model.h"

#include "cell_text.h"
#include "heading_row.h"
#include "list/store/list_store.h"
#include "widgets/picture_library.h"

#include <QApplication>
#include <QBrush>
#include <QPalette>

namespace rt::list {

ListTableModel::ListTableModel(const ListStore& store, const ViewLayout& layout, QObject* parent)
    : QAbstractTableModel(parent), m_store(&store), m_layout(&layout)
{
    setLayout(layout);
    // A reset is opened before the store replaces its rows and closed by endRowsReset()
    // afterwards; the two signals must come in pairs, as Qt requires of beginResetModel() and
    // endResetModel().
    connect(&store, &ListStore::rowsAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&store, &ListStore::rowsReset, this, &ListTableModel::endRowsReset);
    // Rows read back as they were show as they were, unless the layout shows more than them.
    // A cell's colour that reads the current row follows its change (onCurrentRowChanged);
    // the headings are painted again only with a reset.
    connect(&store, &ListStore::rowsReread, this, [this] {
        if (!m_headingsReadRows && m_layout->readsOnlyRows(true))
            return;
        beginResetModel();
        endRowsReset();
    });
    // Inserting store rows 3 to 4 announces model rows 2 to 3.
    connect(&store, &ListStore::rowsAboutToBeInserted, this,
            [this](int first, int last) { beginInsertRows(QModelIndex(), first - 1, last - 1); });
    connect(&store, &ListStore::rowsInserted, this, [this] { endInsertRows(); });
    connect(&store, &ListStore::rowsAboutToBeRemoved, this,
            [this](int first, int last) { beginRemoveRows(QModelIndex(), first - 1, last - 1); });
    // Rows that stay may hold expressions whose results change with the removal, so they are
    // repainted too, but only once endRemoveRows() has made the indexes valid again.
    connect(&store, &ListStore::rowsRemoved, this, [this] {
        endRemoveRows();
        if (m_rowProperties || m_computes)
            refreshAll();
    });
    connect(&store, &ListStore::valueChanged, this, &ListTableModel::onValueChanged);
    connect(&store, &ListStore::currentRowChanged, this, &ListTableModel::onCurrentRowChanged);
    connect(&store, &ListStore::selectionChanged, this, &ListTableModel::refreshAll);
}

// The columns are pointers into `layout`, so it has to stay alive until another layout is set. The
// reset around the change makes views drop indexes that belong to the old columns.
void ListTableModel::setLayout(const ViewLayout& layout)
{
    beginResetModel();
    m_layout = &layout;
    m_rowProperties = false;
    m_computes = false;
    m_columns.clear();
    // Cells go in first, in layout order, so that a cell's index is also its model column;
    // headings are looked up by the same number.
    for (const ViewObject& cell : layout.cells()) {
        m_rowProperties = m_rowProperties || cell.hasRowProperties();
        m_computes = m_computes || !cell.isColumn();
        m_columns.push_back(&cell);
    }
    for (const ViewObject* object : layout.objects(u"detail")) {
        if (object->kind != u"text")
            continue;
        m_rowProperties = m_rowProperties || object->hasRowProperties();
        m_columns.push_back(object);
    }
    // Both font lists cover all columns, text objects included, so a lookup by section stays in
    // range. An entry left as an empty QVariant lets the view use its own font.
    m_headingFonts.assign(m_columns.size(), QVariant());
    m_cellFonts.assign(m_columns.size(), QVariant());
    for (std::size_t column = 0; column < m_columns.size(); ++column)
        if (m_columns[column]->font)
            m_cellFonts[column] = m_columns[column]->shownFont(QFont());
    m_headingsReadRows = false;
    for (int cell = 0; cell < int(layout.cells().size()); ++cell) {
        const ViewObject* heading = layout.heading(cell);
        if (heading && heading->font)
            m_headingFonts[cell] = heading->shownFont(QFont());
        m_headingsReadRows = m_headingsReadRows || (heading && heading->hasRowProperties());
    }
    m_shownCurrentRow = m_store->getRow();
    endResetModel();
}

void ListTableModel::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    refreshAll();
}

// A column takes typing only when the list is not read-only and the cell is a store column with a
// tab order above 0, neither display-only nor hidden for good.
bool ListTableModel::isEditable(int column) const
{
    if (m_readOnly || column < 0 || column >= columnCount())
        return false;
    const ViewObject& shown = cell(column);
    return shown.isColumn() && shown.tabOrder > 0 && !shown.displayOnly && !shown.isAlwaysHidden();
}

void ListTableModel::setRowIndicator(const QIcon& icon)
{
    // The signal needs a valid range of sections, so nothing is sent while there are no rows.
    m_rowIndicator = icon;
    if (rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

int ListTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent has no children, which is how Qt expects a table, as opposed to a tree, to
    // answer.
    return parent.isValid() ? 0 : m_store->rowCount();
}

int ListTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ListTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ViewObject& shown = cell(index.column());
    const int row = index.row() + 1;
    const rt::expr::EvalContext& context = m_store->context();
    switch (role) {
    case Qt::DisplayRole:
        // A picture cell gives no text, since its value is used under DecorationRole to load the
        // image.
        if (shown.picture || !shown.isVisibleAt(context, row))
            return QString();
        return shown.isCell() ? cell_text::display(*m_store, shown, row) : shown.textAt(context, row);
    case EditTextRole:
        return shown.isCell() ? cell_text::edit(*m_store, shown, row) : shown.textAt(context, row);
    case ObjectNameRole:
        return shown.name;
    case Qt::DecorationRole:
        if (shown.picture && shown.isVisibleAt(context, row))
            return rt::pictures::load(cell_text::value(*m_store, shown, row).toString());
        return {};
    case Qt::CheckStateRole:
        // An empty answer, unlike Qt::Unchecked, makes the view draw no check box at all.
        if (shown.editStyle != u"checkbox" || !shown.isVisibleAt(context, row))
            return {};
        return cell_text::isChecked(*m_store, shown, row) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return int(shown.alignment);
    case Qt::FontRole:
        return index.column() < int(m_cellFonts.size()) ? m_cellFonts[index.column()] : QVariant();
    case Qt::BackgroundRole: {
        // A cell hidden for good under a heading that stands is empty space.
        if (shown.isAlwaysHidden())
            return {};
        // A highlighted row stands out over every colour its cells give.
        if (m_store->isSelected(row))
            return QBrush(QApplication::palette().color(QPalette::Highlight));
        // An invalid colour becomes an empty QVariant, not a brush, so the view's own background
        // shows.
        const QColor color = shown.backgroundAt(context, row, QApplication::palette());
        return color.isValid() ? QVariant(QBrush(color)) : QVariant();
    }
    case Qt::ForegroundRole: {
        if (m_store->isSelected(row))
            return QBrush(QApplication::palette().color(QPalette::HighlightedText));
        // The order of precedence is the highlight, the object's own colour, the display-only
        // colour, then the view's default.
        QColor color = shown.textColorAt(context, row, QApplication::palette());
        if (!color.isValid() && shown.displayOnly)
            color = kDisplayOnlyText;
        return color.isValid() ? QVariant(QBrush(color)) : QVariant();
    }
    default:
        return {};
    }
}

QVariant ListTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= rowCount())
            return {};
        if (role == Qt::DecorationRole && !m_rowIndicator.isNull() && section + 1 == m_store->getRow())
            return m_rowIndicator;
        if (role == Qt::DisplayRole)
            return QString();
        return {};
    }
    if (section < 0 || section >= columnCount())
        return {};
    const ViewObject* heading = m_layout->heading(section);
    switch (role) {
    case Qt::DisplayRole:
        if (heading)
            return heading->text;
        return cell(section).isColumn() ? m_layout->definition().columns[cell(section).column].heading : QString();
    case Qt::TextAlignmentRole:
        return int(heading ? heading->alignment : Qt::AlignCenter);
    case ObjectNameRole:
        return heading ? heading->name : QString();
    case HeadingBoxRole: {
        // The heading's vertical place as fractions of the heading row; x and width stay 0. With a
        // row top of 20, a band height of 60 and a heading at y 30 that is 20 high, the row is 40
        // high and the result is y 0.25, height 0.5. The check on rowHeight keeps the division
        // from a zero or negative height.
        if (!heading)
            return {};
        const int rowTop = headingRowTop(*m_layout);
        const double rowHeight = m_layout->bandHeight(u"header") - rowTop;
        if (rowHeight <= 0)
            return {};
        return QRectF(0, (heading->rect.y - rowTop) / rowHeight, 0, heading->rect.height / rowHeight);
    }
    case Qt::FontRole:
        return m_headingFonts[section];
    case Qt::BackgroundRole: {
        // A heading stands outside the rows: a colour given by an expression reads the current row.
        const QColor color = heading ? heading->backgroundAt(m_store->context(), m_store->getRow(), QApplication::palette())
                                     : QColor();
        return color.isValid() ? QVariant(QBrush(color)) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor color = heading ? heading->textColorAt(m_store->context(), m_store->getRow(), QApplication::palette())
                                     : QColor();
        return color.isValid() ? QVariant(QBrush(color)) : QVariant();
    }
    default:
        return {};
    }
}

Qt::ItemFlags ListTableModel::flags(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    if (cell(index.column()).isAlwaysHidden())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (isEditable(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

// m_rowsReset is true only while endResetModel() emits modelReset, so code run directly by that
// signal can tell replaced rows from a new layout. The current row is taken first, so that such
// code already meets the new one.
void ListTableModel::endRowsReset()
{
    m_shownCurrentRow = m_store->getRow();
    m_rowsReset = true;
    endResetModel();
    m_rowsReset = false;
}

void ListTableModel::onValueChanged(int row, int)
{
    // A computed cell or a property expression in another row may depend on the changed value, so
    // repainting just this row could leave old results on screen.
    if (m_computes || m_rowProperties) {
        refreshAll();
        return;
    }
    if (row >= 1 && row <= rowCount() && columnCount() > 0)
        emit dataChanged(index(row - 1, 0), index(row - 1, columnCount() - 1));
}

void ListTableModel::onCurrentRowChanged(int row)
{
    // The earlier row is needed to take the indicator off it: a move from row 2 to row 5 repaints
    // sections 1 and 4. Either may lie outside the rows, as with 0 or a row since removed, and is
    // then skipped.
    const int before = m_shownCurrentRow;
    m_shownCurrentRow = row;
    // The same row told again (after rows replaced or read back) changes no colour.
    if (m_rowProperties && row != before)
        refreshAll();
    if (!m_rowIndicator.isNull()) {
        for (int section : {before, row})
            if (section >= 1 && section <= rowCount())
                emit headerDataChanged(Qt::Vertical, section - 1, section - 1);
    }
}

// No roles are named in dataChanged, which tells views that all of them may have changed. An empty
// table has no valid corner indexes, hence the check.
void ListTableModel::refreshAll()
{
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace rt::list

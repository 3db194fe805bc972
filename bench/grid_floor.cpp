/*
 * Mirrors a list's grid in a plain QTableWidget, so that the same rows can be shown by stock Qt.
 * shapeAs has to run first: it copies the grid's look and records for each visible place a Cell
 * telling where a value comes from and how it becomes text. show then steps a statement, has
 * textOf turn the values into strings by those cells, and fills the table. m_cells links the two;
 * while it is empty, show still counts the rows but sets no items.
 */
#include "grid_floor.h"
#include "checked_steps.h"

#include "list/def/list_definition.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"
#include "list/views/list_table_model.h"
#include "list/views/view_layout.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>

#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

// A date mask of the lists ("yyyy-mm-dd", "yyyy-mm-dd hh:mm") as QDateTime::toString reads it:
// its months are "MM" where minutes follow the hours.
QString qtDateFormat(const QString& mask, bool withTime)
{
    if (mask.isEmpty())
        return withTime ? QStringLiteral("yyyy-MM-dd hh:mm:ss") : QStringLiteral("yyyy-MM-dd");
    QString format = mask;
    const qsizetype hours = format.indexOf(u'h');
    // An m before the first h is a month; without an h the whole mask is a date. "yyyy-mm-dd
    // hh:mm" has its h at 11, so the m at 5 and 6 become M and the minutes at 14 and 15 stay.
    for (qsizetype at = 0; at < (hours < 0 ? format.size() : hours); ++at) {
        if (format[at] == u'm')
            format[at] = u'M';
    }
    return format;
}

} // namespace

GridFloor::GridFloor() : m_table(std::make_unique<QTableWidget>())
{
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

GridFloor::~GridFloor() = default;

void GridFloor::shapeAs(const rt::list::ListControl& list)
{
    const rt::list::GridView* view = list.gridView();
    const auto* model = view ? qobject_cast<const rt::list::ListTableModel*>(view->model()) : nullptr;
    // No grid view, or a model of another type, ends the process with status 1, so view and model
    // are both non-null from here on.
    if (!model) {
        std::fprintf(stderr, "grid floor: %s shows no grid\n", qPrintable(list.objectName()));
        std::exit(1);
    }
    const rt::list::ListDefinition& definition = model->layout().definition();
    const QHeaderView* headings = view->horizontalHeader();
    const int columns = model->columnCount();
    // Starting from Blank cells keeps a second shaping from carrying anything over from the first.
    m_cells.assign(size_t(columns), Cell{});
    QStringList headingTexts;
    m_table->clear();
    m_table->setRowCount(0);
    m_table->setColumnCount(columns);
    for (int place = 0; place < columns; ++place) {
        // place counts from left to right as displayed, shown is the model's index of the column
        // there. They differ once headings have been moved, so the grid is asked by shown and the
        // table is set by place.
        const int shown = headings->logicalIndex(place);
        const rt::list::ViewObject& object = model->cell(shown);
        Cell& cell = m_cells[size_t(place)];
        if (object.isColumn()) {
            using Kind = rt::list::ColumnType::Kind;
            const rt::list::ColumnType& type = definition.columns[size_t(object.column)].type;
            cell.source = object.column;
            switch (type.kind()) {
            case Kind::Long:
            case Kind::Integer: cell.kind = Cell::Kind::Number; break;
            case Kind::Decimal:
                cell.kind = Cell::Kind::Number;
                cell.decimals = type.size();
                break;
            // These kinds get two decimals whatever their size, while Long and Integer keep the
            // default of 0.
            case Kind::Number:
            case Kind::Real:
                cell.kind = Cell::Kind::Number;
                cell.decimals = 2;
                break;
            case Kind::Date:
            case Kind::DateTime:
                cell.kind = Cell::Kind::Date;
                cell.dateFormat = qtDateFormat(object.format, type.kind() == Kind::DateTime);
                break;
            default: cell.kind = Cell::Kind::Text; break;
            }
        } else if (object.compute >= 0
                   && definition.computes[size_t(object.compute)].expression.simplified() == u"getrow()") {
            // Any other computed column stays Blank and shows empty cells.
            cell.kind = Cell::Kind::RowNumber;
        }
        cell.alignment = object.alignment;
        headingTexts.append(model->headerData(shown, Qt::Horizontal).toString());
        m_table->setColumnWidth(place, view->columnWidth(shown));
        m_table->setColumnHidden(place, view->isColumnHidden(shown));
    }
    m_table->setHorizontalHeaderLabels(headingTexts);
    m_table->setFont(view->font());
    m_table->setShowGrid(view->showGrid());
    m_table->setWordWrap(view->wordWrap());
    m_table->setFrameShape(view->frameShape());
    m_table->verticalHeader()->setVisible(view->verticalHeader()->isVisible());
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setMinimumSectionSize(1);
    m_table->verticalHeader()->setDefaultSectionSize(view->verticalHeader()->defaultSectionSize());
    m_table->horizontalHeader()->setVisible(headings->isVisible());
    m_table->horizontalHeader()->setFixedHeight(headings->height());
    m_table->horizontalHeader()->setMinimumSectionSize(1);
    m_table->resize(view->size());
    m_table->show();
}

QString GridFloor::textOf(sqlite3_stmt* statement, const Cell& cell, int row) const
{
    // Row numbers and blanks have source -1, so both must be settled before the statement is asked
    // for a column. Row 0 shows "1".
    if (cell.kind == Cell::Kind::RowNumber)
        return QString::number(row + 1);
    if (cell.kind == Cell::Kind::Blank || sqlite3_column_type(statement, cell.source) == SQLITE_NULL)
        return QString();
    if (cell.kind == Cell::Kind::Number)
        return QString::number(sqlite3_column_double(statement, cell.source), 'f', cell.decimals);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, cell.source)),
                                           sqlite3_column_bytes(statement, cell.source));
    // Text that is not an ISO date parses to an invalid QDateTime, which gives an empty string.
    if (cell.kind == Cell::Kind::Date)
        return QDateTime::fromString(text, Qt::ISODate).toString(cell.dateFormat);
    return text;
}

int GridFloor::show(sqlite3_stmt* statement)
{
    const int columns = int(m_cells.size());
    std::vector<QStringList> rows;
    // The statement is read out before the table is touched; rows.size() is the index of the row
    // being read, since the row is pushed last.
    while (nextRowOrExit(statement)) {
        QStringList texts;
        texts.reserve(columns);
        for (const Cell& cell : m_cells)
            texts.append(textOf(statement, cell, int(rows.size())));
        rows.push_back(std::move(texts));
    }
    // Going through zero rows drops the old items.
    m_table->setRowCount(0);
    m_table->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        for (int column = 0; column < columns; ++column) {
            auto* item = new QTableWidgetItem(rows[size_t(row)][column]);
            item->setTextAlignment(m_cells[size_t(column)].alignment);
            // The table takes ownership of the item.
            m_table->setItem(row, column, item);
        }
    }
    return int(rows.size());
}

} // namespace bench

#pragma once

#include <QString>
#include <Qt>

#include <memory>
#include <vector>

class QTableWidget;
struct sqlite3_stmt;

namespace rt::list {
class ListControl;
}

namespace bench {

// The plainest Qt view of a list's rows: a QTableWidget shaped once as the list's grid shows
// (its size, columns, widths and hidden columns, headings, font, alignments, row and heading
// heights), shown
// (offscreen under the bench), and filled from a statement stepped to its end, every value turned
// into text the plain way: numbers by QString::number at their column's decimals, dates as the
// grid's cell shows them, the row's number where the grid shows getrow(), other texts as read.
class GridFloor {
public:
    GridFloor();
    ~GridFloor();
    GridFloor(const GridFloor&) = delete;
    GridFloor& operator=(const GridFloor&) = delete;

    // Takes the shape of `list`'s grid, which must be in the grid style with its definition
    // set; the column of the statement behind each cell is the definition's column's place.
    void shapeAs(const rt::list::ListControl& list);
    // Steps `statement` (its values bound) to its end and shows every row, replacing what the
    // table showed. The rows read; the statement is left at its end.
    int show(sqlite3_stmt* statement);

    QTableWidget& table() const { return *m_table; }

private:
    // How a cell of the table gets its text from a row of the statement.
    struct Cell {
        enum class Kind { RowNumber, Text, Number, Date, Blank };
        Kind kind = Kind::Blank;
        int source = -1;       // the statement's column
        int decimals = 0;      // of a number
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        QString dateFormat;    // of a date, as QDateTime::toString reads it
    };

    QString textOf(sqlite3_stmt* statement, const Cell& cell, int row) const;

    std::unique_ptr<QTableWidget> m_table;
    std::vector<Cell> m_cells;   // by the table's column, left to right
};

} // namespace bench

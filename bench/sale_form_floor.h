#pragma once

#include <QByteArray>
#include <QWidget>

#include <vector>

class QLineEdit;
class QTableWidget;
struct sqlite3_stmt;

namespace bench {

// The plainest Qt window that shows a sale: 17 line edits for the header's values and two
// table widgets, one for the lines and one for the cash rows, every value turned into text.
// Shown (offscreen under the bench) from the start, as the sales window is.
class SaleFormFloor : public QWidget {
public:
    enum Table { Lines, CashRows };

    SaleFormFloor();

    // Steps `statement` (its values bound) to its header row and shows the row's first 17
    // values; column `keep` is left in `kept`. Resets the statement; gives the rows read.
    int showHeader(sqlite3_stmt* statement, int keep, QByteArray* kept);
    // Steps through the rows of `statement` and shows them all in `table`, replacing what it
    // showed. Resets the statement; gives the rows read.
    int showRows(Table table, sqlite3_stmt* statement);

private:
    std::vector<QLineEdit*> m_fields;
    QTableWidget* m_tables[2] = {nullptr, nullptr};
};

} // namespace bench

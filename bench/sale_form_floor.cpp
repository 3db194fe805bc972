/*
 * Fills a plain Qt window from SQLite statements that the caller has prepared and bound. Values
 * become text on their way into line edits or table items, and a shared last step checks how the
 * stepping ended and hands the statement back reset. The widgets are built once and refilled on
 * later loads; a database error ends the process.
 */
#include "sale_form_floor.h"

#include <sqlite3.h>

#include <QGridLayout>
#include <QLineEdit>
#include <QStringList>
#include <QTableWidget>

#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

constexpr int kFields = 17;

QString textOf(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return QString::number(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return QString::number(sqlite3_column_double(statement, column), 'f', 2);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                 sqlite3_column_bytes(statement, column));
    default: return QString();
    }
}

void finish(sqlite3_stmt* statement, int step)
{
    if (step != SQLITE_DONE) {
        std::fprintf(stderr, "form floor: %s: %s\n", sqlite3_sql(statement), sqlite3_errmsg(sqlite3_db_handle(statement)));
        std::exit(1);
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

} // namespace

SaleFormFloor::SaleFormFloor()
{
    auto* layout = new QGridLayout(this);
    // Four fields to a grid row: field 16 lands in row 4, column 0, so the tables can start at row
    // 5.
    for (int field = 0; field < kFields; ++field) {
        auto* edit = new QLineEdit(this);
        layout->addWidget(edit, field / 4, field % 4);
        m_fields.push_back(edit);
    }
    for (int table = 0; table < 2; ++table) {
        m_tables[table] = new QTableWidget(this);
        layout->addWidget(m_tables[table], 5 + table, 0, 1, 4);
    }
    resize(1000, 700);
    show();
}

int SaleFormFloor::showHeader(sqlite3_stmt* statement, int keep, QByteArray* kept)
{
    int rows = 0;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        // Later rows are still stepped and counted, but not shown.
        if (rows++ > 0)
            continue;
        const int columns = sqlite3_column_count(statement);
        // Fields past the last column are blanked, so nothing from an earlier sale stays in them.
        for (int field = 0; field < kFields; ++field)
            m_fields[size_t(field)]->setText(field < columns ? textOf(statement, field) : QString());
        if (keep >= 0)
            *kept = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, keep)));
    }
    finish(statement, step);
    return rows;
}

int SaleFormFloor::showRows(Table table, sqlite3_stmt* statement)
{
    const int columns = sqlite3_column_count(statement);
    // The rows are collected first because setRowCount needs their number, which is known only
    // after the last step.
    std::vector<QStringList> rows;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        QStringList texts;
        texts.reserve(columns);
        for (int column = 0; column < columns; ++column)
            texts.append(textOf(statement, column));
        rows.push_back(std::move(texts));
    }
    finish(statement, step);
    QTableWidget* widget = m_tables[table];
    widget->setColumnCount(columns);
    widget->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        for (int column = 0; column < columns; ++column)
            widget->setItem(row, column, new QTableWidgetItem(rows[size_t(row)][column]));
    }
    return int(rows.size());
}

} // namespace bench

#pragma once

#include <QList>
#include <QString>

namespace rt::list {

// Rows of cell texts for a worksheet, the first row first; a null QString leaves its cell
// empty, an empty one too.
using TextRows = QList<QList<QString>>;

// Writes `rows` to a new .xlsx workbook of one sheet at `path`, every cell as text (the way a
// list of text columns is saved as a spreadsheet). 1 when written; -1 with the reason in
// `error` when not.
int writeTextSheet(const TextRows& rows, const QString& path, QString* error = nullptr);

} // namespace rt::list

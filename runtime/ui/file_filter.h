#pragma once

#include <QString>
#include <QStringList>

namespace rt {

// Turns a file filter as the scripts write it, pairs of description and pattern separated by
// commas ("文本文件(数据导入.txt),*.txt," or "Excel Files (*.XLS), *.XLS"), into Qt name filters
// ("文本文件(数据导入.txt) (*.txt *.TXT)"). Patterns separated by ';' stay one entry. Each
// pattern also matches its upper- and lower-case spelling, since the scripts expect a file system
// that ignores case. A pattern without a description describes itself; an empty filter gives none.
QStringList qtNameFilters(const QString& filter);

// The file type and the extension every dialog offers for a workbook the program writes.
QString spreadsheetFileFilter();
QString spreadsheetExtension();

} // namespace rt

#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace rt::list {

class ReportContext;
class ReportLayout;
struct ReportObject;

// Where a report's objects go on a worksheet made from it.

// A column of the sheet: a column or computed field of the detail band that shows, with its
// place across the layout and the heading the report prints over it.
struct SheetColumn {
    const ReportObject* object = nullptr;
    int x = 0;
    int width = 0;
    QString heading;
};

// The detail band's columns left to right by x. A column's heading is the text of its
// <name>_t object (its run-time text first), else the text of the header band's headings'
// line that stands over it and no other column (the lower line of a heading on two levels; a
// title across the page heads none), else the column's declared heading, else none; without
// line breaks before its first line or after its last.
std::vector<SheetColumn> sheetColumns(const ReportLayout& layout, const ReportContext& context,
                                      const QHash<QString, QString>* texts);

// A cell of a band's line: the column it stands in and the objects it holds, left to right.
struct BandCell {
    int column = 0;
    std::vector<const ReportObject*> objects;
};
using BandLine = std::vector<BandCell>;

// The texts, columns and computed fields of a band other than the detail as lines of the
// sheet, top to bottom, at their places as the report draws them and without those it hides
// (read for the first row, as the columns are): objects whose tops are level (within half the first one's height)
// share a line. In a line an object stands in the column it begins over (one it begins left
// of or beside goes to the first column it covers; one over no column is left out); when that
// cell holds an object already it moves on to the next free column it covers, a label and its
// value side by side; a cell with no free column left holds both.
std::vector<BandLine> bandLines(const ReportLayout& layout, const ReportContext& context, int band,
                                const std::vector<SheetColumn>& columns);

// A text object's text as the report draws it: its run-time text (by lower-case name in
// `texts`, which may be null) before its own.
QString shownText(const ReportObject& object, const ReportContext& context, int row,
                  const QHash<QString, QString>* texts);

} // namespace rt::list

#pragma once

#include <QString>

namespace rt::list {

// The arguments of the list event being raised, as the handlers read them from their
// list control (ListControl::eventArgs()) while they run:
//   itemchanged, itemerror   row, objectName (the column), data (the text typed)
//   clicked, doubleclicked   xpos, ypos (layout units in the control), row (0 outside
//                            rows), objectName and objectType ("column", "compute",
//                            "text", "button", "picture"; empty over no object)
//   buttonclicked            row, objectName (the button), actionReturnCode
//   rowfocuschanging         row (the current row), newRow
//   rowfocuschanged          row
//   itemfocuschanged         row, objectName (the column)
//   dberror                  sqlDbCode, sqlErrText, sqlSyntax, row
struct ListEventArgs {
    int row = 0;
    int newRow = 0;
    QString objectName;
    QString objectType;
    QString data;
    int xpos = 0;
    int ypos = 0;
    long actionReturnCode = 0;
    int sqlDbCode = 0;
    QString sqlErrText;
    QString sqlSyntax;
};

} // namespace rt::list

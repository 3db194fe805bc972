#pragma once

#include "pickers/products/transfer/product_line_host.h"

namespace documents::sales {

// What the sales line entry (SalesLineEntry) needs of the document window whose lines it
// handles. The sales window implements it; the line entry reaches the window through
// nothing else.
//
//   markLinesChanged()  an edit of a line, or a line written by a program: set if_changed.
//                       The same call the product pickers make after they write a line.
//   serialMatchMode()   u_jq: 0 matches a typed serial as a part of a stored one, any other
//                       value only a stored serial equal to it.
//   setCrow(), crow()   the window's crow: the line uo_ch completes.
//   addLine()           runs the add-line button cb_5 and waits for it; the button may
//                       refuse (a header without number) with its own message.
//   isNewDocument()     if_add: the document is new and was never saved.
class SalesLineHost : public pickers::ProductLineHost {
public:
    virtual int serialMatchMode() const = 0;
    virtual void setCrow(int row) = 0;
    virtual int crow() const = 0;
    virtual void addLine() = 0;
    virtual bool isNewDocument() const = 0;
};

} // namespace documents::sales

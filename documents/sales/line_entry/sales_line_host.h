#pragma once

namespace documents::sales {

// What the sales line entry (SalesLineEntry) needs of the document window whose lines it
// handles. The sales window implements it, each call on its own state or controls; the line
// entry reaches the window through nothing else.
//
//   markDocumentChanged()  an edit of a line, or a line completed by the program: set
//                          if_changed, so that the lines are saved and a close asks.
//   serialMatchMode()      u_jq: 0 matches a typed serial as a part of a stored one, any other
//                          value only a stored serial equal to it.
//   setSerialLine(row)     crow = row: the line uo_ch completes.
//   serialLine()           crow.
//   raiseAddLine()         runs the add-line button cb_5 and waits for it; the button may
//                          refuse (a header without number) with its own message.
//   documentIsNew()        if_add: the document is new and was never saved.
class SalesLineHost {
public:
    virtual ~SalesLineHost() = default;
    virtual void markDocumentChanged() = 0;
    virtual int serialMatchMode() const = 0;
    virtual void setSerialLine(int row) = 0;
    virtual int serialLine() const = 0;
    virtual void raiseAddLine() = 0;
    virtual bool documentIsNew() const = 0;
};

} // namespace documents::sales

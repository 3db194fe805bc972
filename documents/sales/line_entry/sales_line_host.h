#pragma once

namespace documents::sales {

// What the sales line entry (SalesLineEntry) needs of the document window whose lines it
// handles. The sales window implements it, each call on its own state or controls; the line
// entry reaches the window through nothing else.
//
//   markLinesChanged()  an edit of a line, or a line completed by the program: set if_changed,
//                       so that the lines are saved and a close asks.
//   serialMatchMode()   u_jq: 0 matches a typed serial as a part of a stored one, any other
//                       value only a stored serial equal to it.
//   setCrow(row)        crow = row: the line uo_ch completes.
//   crow()              crow.
//   addLine()           runs the add-line button cb_5 and waits for it; the button may refuse
//                       (a header without number) with its own message.
//   isNewDocument()     if_add: the document is new and was never saved.
class SalesLineHost {
public:
    virtual ~SalesLineHost() = default;
    virtual void markLinesChanged() = 0;
    virtual int serialMatchMode() const = 0;
    virtual void setCrow(int row) = 0;
    virtual int crow() const = 0;
    virtual void addLine() = 0;
    virtual bool isNewDocument() const = 0;
};

} // namespace documents::sales

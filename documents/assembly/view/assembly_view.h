#pragma once

#include "documents/assembly/window/assembly_controls.h"
#include "documents/assembly/window/assembly_member.h"

#include "ui/window.h"

namespace common {
class uo_dwsort;
}
namespace rt::list {
class ListControl;
}

namespace documents::assembly {

// The read-only view of one split or assembly document, opened with its number as the string
// parameter: the entry window's controls with header, product and parts lists locked once
// loaded and every button but 退出[&W] disabled. A number that finds no header shows one
// header row dated on the working date with the view's stand-in number; the number of a
// document of another kind shows its header and only such of its lines as are of the view's
// kinds. Focus into an empty line list adds a blank line that is never stored; a double-click
// opens nothing; closing asks nothing. The assembly view's 查单据 loads another assembly.
// Not a DocumentView: the split and assembly windows are no document windows; it is built on theirs.
class AssemblyView : public rt::Window {
    Q_OBJECT

public:
    explicit AssemblyView(const AssemblyMember& member);

    common::uo_dwsort* dw_1 = nullptr;
    common::uo_dwsort* dw_2 = nullptr;
    rt::list::ListControl* dw_3 = nullptr;
    common::uo_dwsort* dw_4 = nullptr;

protected:
    long open() override;
    long closequery() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    // Reads the document `djhm` into the lists; the header rows read, below 0 when the read failed.
    int readDocument(const QString& djhm);
    void addBlankLine(common::uo_dwsort& lines);
    void lookUpDocument();

    const AssemblyMember& m_member;
    const AssemblyLists m_lists;
};

} // namespace documents::assembly

#include "w_ylly_v.h"

#include "documents/material_issue/line_entry/material_issue_line_rules.h"
#include "documents/material_issue/print/material_issue_print.h"
#include "documents/material_issue/window/material_issue_member.h"
#include "documents/material_issue/window/w_ylly.h"

#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include <cstring>
#include <vector>

namespace documents::material_issue {

namespace {

// The issue window's design without its quick copy and serial import, which the view does
// not carry; a line it adds starts in the product code, and the lines' total taken into the
// header marks only the issue changed (the view has no receipt part to write).
const DocumentMember& windowMember()
{
    static const std::vector<DocumentControl> controls = [] {
        std::vector<DocumentControl> kept;
        for (const DocumentControl& c : materialIssueMember().controls)
            if (std::strcmp(c.name, "cb_17") != 0 && std::strcmp(c.name, "cb_18") != 0)
                kept.push_back(c);
        return kept;
    }();
    static const DocumentMember member = [] {
        DocumentMember m = materialIssueMember();
        m.cashRow = nullptr;   // the view fills no cash row
        m.className = "w_ylly_v";
        m.controls = controls;
        m.newLineColumn = "spdm";
        m.headerTotal = HeaderTotal::FromLinesMarkingDocument;
        // Enter moves on as Tab does, not along the issue window's serial walk.
        m.lineEnter = LineEnter::MovesOnAsTab;
        m.productLines = {};   // a view takes no products from a picker
        return m;
    }();
    return member;
}

void printShownIssue(DocumentView& view)
{
    printMaterialIssue(*view.dw_1, *view.dw_2, *view.dw_3, view.unsavedChanges());
}

// The edits go with the window: nothing here is ever stored. The list follows the load: the
// last line read is current and in view.
const DocumentViewMember& issueView()
{
    static const DocumentViewMember member{
        .window = windowMember(),
        .totalMarksChanged = true,
        .closing = DocumentViewMember::Closing::TakesTypingAsksNothing,
        .following = DocumentViewMember::Following::AtOpening,
        .print = printShownIssue,
    };
    return member;
}

} // namespace

w_ylly_v::w_ylly_v(const rt::Clock& clock)
    : DocumentView(issueView(), clock)
    // Never a new issue to the rules, so no stock warning: nothing here is saved.
    , m_lines(std::make_unique<MaterialIssueLineRules>(*this, [this] { if_changed = true; }, [] { return false; }))
{
    // The issue's option boxes stand in the view too, hidden; nothing here reads or writes them.
    buildMaterialIssueOptionBoxes(*this);
    on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [this] { return linesChanged(); });
    on(QStringLiteral("dw_2"), QStringLiteral("getfocus"), [this] { linesGetFocus(); });
}

w_ylly_v::~w_ylly_v() = default;

long w_ylly_v::open()
{
    DocumentView::open();
    // The new issue of a number not found has a receipt row as blank as a stored issue's.
    if (if_add && dw_3->store()->rowCount() == 1)
        (void)dw_3->store()->setItem(1, u"zh", rt::Value());   // No value fits every column.
    return 0;
}

long w_ylly_v::linesChanged()
{
    // A serial is taken as typed here: neither looked up nor checked.
    if (dw_2->eventArgs().objectName == u"ywdjmx_wb1") {
        if_changed = true;
        return 0;
    }
    return m_lines->itemchanged();
}

void w_ylly_v::linesGetFocus()
{
    dw_2->acceptTextOrRevert();
    if (dw_2->store()->rowCount() > 0 || m_lineRefused)
        return;
    triggerEvent(QStringLiteral("cb_5"), QStringLiteral("clicked"));
    m_lineRefused = dw_2->store()->rowCount() == 0;
}

} // namespace documents::material_issue

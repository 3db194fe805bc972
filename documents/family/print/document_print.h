#pragma once

#include <QString>

#include <array>
#include <functional>

namespace rt::list {
class ListControl;
}

namespace documents {

// The eight page texts a document print hands to the layout's text objects t_1 … t_8
// (texts[0] goes into t_1).
using PageTexts = std::array<QString, 8>;

// The lists of a document window that a print reads: the header form (dw_1), whose row 1
// gives the number, and the lines and cash part, which only accept a pending edit first.
struct PrintedLists {
    rt::list::ListControl& header;
    rt::list::ListControl* lines = nullptr;
    rt::list::ListControl* cash = nullptr;
};

// A print button of a document window. The header, the lines and the cash part, in this
// order, take a value still being typed (their answers are not read: an accepted value runs
// the list's own change handling). Then, while `unsavedChanges()` says so, the print is
// refused with "当前记录已修改,请先保存?" and nothing opens; otherwise the document preview
// w_preview_dj opens on `layout` for the number of header row 1, with the texts `texts()`
// composes once the edits are in. The print reads what is stored, never the screen.
// `preview` names the preview window, the document preview unless the member prints in the
// common one. True when the preview was opened.
bool printDocument(const PrintedLists& lists, const std::function<bool()>& unsavedChanges, const QString& layout,
                   const std::function<PageTexts()>& texts, const QString& preview = QStringLiteral("w_preview_dj"));

} // namespace documents

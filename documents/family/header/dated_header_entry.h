#pragma once

namespace documents {
class DocumentWindow;
struct DocumentNumberRule;
} // namespace documents

namespace documents {

// The itemchanged and buttonclicked of a header form dw_1 whose number follows its date, which
// it binds on `window`. Every edit marks the document changed; a typed number (which also
// marks the cash row) is refused when another document holds it; a new date renumbers the
// document by `rule` and makes it due on the 28th of that month; `b_dh` 查单据 is 单据修改.
// `otherColumn`, when given, handles the edit of any other column and gives its result.
// Without `dueFollowsDate` a new date renumbers the document and leaves its due date.
void bindDatedHeader(DocumentWindow& window, const DocumentNumberRule& rule, long (*otherColumn)(DocumentWindow&) = nullptr,
                     bool dueFollowsDate = true);

} // namespace documents

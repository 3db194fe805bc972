#pragma once

#include "document_member.h"

namespace documents {

// What the inventory documents (the other stock-in, the stock count, the opening stock, the
// material issue and the transfer) do alike: they open without a first line, 增行 puts the
// cursor on the product, the save refuses a blank last line rather than dropping it, and the
// save and delete logs leave out the number. Given a member's record, returns it so.
inline DocumentMember inventoryMember(DocumentMember member)
{
    member.firstLineAtOpen = false;
    member.newLineColumn = "spdm";
    member.dropsBlankLastLine = false;
    member.logsNumber = false;
    return member;
}

// The step buttons of the inventory windows but the issue's: cb_13 … cb_10 from the oldest to
// the newest, and the step to the newest goes there from the new document.
inline DocumentMember withInventorySteps(DocumentMember member)
{
    member.stepButtons = {"cb_13", "cb_12", "cb_11", "cb_10"};
    member.newestFromNewRow = true;
    return member;
}

} // namespace documents

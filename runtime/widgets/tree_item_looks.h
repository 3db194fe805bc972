#pragma once

class QTreeView;

namespace rt::widgets {

// What a tree of the windows shows of its items: the item under the pointer on a light wash
// of the selection colour, and the selected item in the selection colour also while another
// control has the focus.
void showItemUnderPointerAndKeptSelection(QTreeView& tree);

} // namespace rt::widgets

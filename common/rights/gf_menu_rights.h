#pragma once

namespace rt {
class Transaction;
}

namespace common {

class MenuTreeItem;

// Applies the rights of the operator uname to every item of `menu`: reads the rows of
// qxb whose dm equals uname exactly (no blanks removed) and runs gf_set_menu_right_loop.
// When the rights cannot be read, every item ends disabled. The overload without a
// transaction works on sqlca.
void gf_menu_rights(rt::Transaction& transaction, MenuTreeItem& menu);
void gf_menu_rights(MenuTreeItem& menu);

} // namespace common

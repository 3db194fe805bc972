#pragma once

#include "ui/window.h"

#include <memory>

class QTreeWidgetItem;

namespace rt::list {
class ListControl;
class ListStore;
}

namespace rt::widgets {
class CommandButton;
class GroupBox;
class StaticText;
}

namespace common {

class RightsTree;

// The users of table password as an editable list, and beside it the main menu as a tree
// whose marks are the rights of the user on the current row; a right click grants or
// revokes an item (a drop-down with its entries). A save writes the current user's rights
// and the whole list in one unit of work: refused, it leaves both as they were. Changing
// or deleting a stored user needs the modify right; adding one does not.
class w_right_manager : public rt::Window {
    Q_OBJECT
public:
    w_right_manager();
    ~w_right_manager() override;

    rt::widgets::GroupBox* gb_1 = nullptr;
    rt::widgets::GroupBox* gb_2 = nullptr;
    rt::widgets::GroupBox* gb_3 = nullptr;
    rt::widgets::StaticText* st_1 = nullptr;
    rt::widgets::StaticText* st_2 = nullptr;
    rt::widgets::StaticText* st_3 = nullptr;
    rt::list::ListControl* dw_1 = nullptr;
    RightsTree* tv_1 = nullptr;
    rt::widgets::CommandButton* cb_1 = nullptr;
    rt::widgets::CommandButton* cb_2 = nullptr;
    rt::widgets::CommandButton* cb_3 = nullptr;
    rt::widgets::CommandButton* cb_4 = nullptr;

    bool if_changed = false;
    bool if_deleted = false;

protected:
    long open() override;
    long closequery() override;

private:
    enum class Refind { Saved, Stay };

    rt::list::ListStore& users() const;
    void showRightsOf(int row);
    void tv_1_rightclicked(QTreeWidgetItem* node);
    long dw_1_rowfocuschanging();
    void cb_1_clicked();
    void cb_2_clicked();
    // Asks about pending changes: 1 Yes (saved), 2 No (dropped), 3 Cancel; 0 when nothing
    // was pending.
    int askToSave(Refind refind);
    void save(Refind refind);
    bool saveUser(const QString& name);
    bool deleteUser(int row, const QString& name);
    bool changesStoredRows(int row, const QString& name) const;
    // Whether the current row `row` (0: none) or another one the save would write, apart
    // from a row being deleted, has no log-in name.
    bool hasUserWithoutName(int row, int deleted = 0) const;
    static void refuseUnnamedUser();

    std::unique_ptr<rt::list::ListStore> dw_qxb;
};

} // namespace common

#pragma once

#include "ui/window.h"

#include <QString>

#include <memory>

class QTreeWidget;

namespace common {
class sle_filter;
class uo_dwsort;
}
namespace rt::list {
class ListStore;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
class StaticText;
}

namespace masterdata {

// 原料信息: the materials, narrowed by the category tree or the name box (whichever acted last),
// added and changed in w_ylxxlr and deleted here. Changing or deleting a stored material
// needs the modify right; a deletion the database refuses keeps the material in the list.
class w_ylxx : public rt::Window {
    Q_OBJECT

public:
    w_ylxx();
    ~w_ylxx() override;

    rt::widgets::StaticText* st_1;
    QTreeWidget* tv_1;
    common::uo_dwsort* dw_1;
    rt::widgets::StaticText* st_2;
    common::sle_filter* sle_1;
    rt::widgets::GroupBox* gb_1;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_2;
    rt::widgets::CommandButton* cb_3;
    rt::widgets::CommandButton* cb_4;

    // The code of the category chosen in the tree; "" for the root or none.
    const QString& ls_data() const { return m_ls_data; }

protected:
    long open() override;

private:
    void chooseCategory();
    void add();
    void modify();
    void remove();

    std::unique_ptr<rt::list::ListStore> ids_source;
    QString m_ls_data;
};

} // namespace masterdata

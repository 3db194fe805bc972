#pragma once

#include "ui/window.h"

#include <QByteArray>

#include <memory>
#include <optional>

class QTreeWidget;

namespace common {
class sle_filter;
class uo_dwsort;
}
namespace masterdata {
class uo_splitbar;
}
namespace rt::list {
class ListStore;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
class PictureControl;
class StaticText;
}

namespace legacy {

// 人事管理: the personnel records in a list beside the material category tree, with the
// photo of the current record. Records are added and changed in 人事信息录入 (w_rsgl_lr),
// found again by their id; deleted and saved here, each write checked and rolled back when
// it fails. The photo commands act on the current row. The tree and the list share their
// width through the split bar.
class w_rsgl_lr_temp : public rt::Window {
    Q_OBJECT

public:
    w_rsgl_lr_temp();
    ~w_rsgl_lr_temp() override;

    rt::widgets::CommandButton* cb_8;
    rt::widgets::CommandButton* cb_9;
    rt::widgets::CommandButton* cb_7;
    rt::widgets::PictureControl* p_1;
    rt::widgets::CommandButton* cb_6;
    rt::widgets::CommandButton* cb_5;
    masterdata::uo_splitbar* st_3;
    rt::widgets::StaticText* st_1;
    common::sle_filter* sle_1;
    rt::widgets::StaticText* st_2;
    rt::widgets::CommandButton* cb_4;
    rt::widgets::CommandButton* cb_3;
    rt::widgets::CommandButton* cb_2;
    rt::widgets::CommandButton* cb_1;
    common::uo_dwsort* dw_1;
    QTreeWidget* tv_1;
    rt::widgets::GroupBox* gb_1;

    // The categories of the tree, read when the window opens.
    std::unique_ptr<rt::list::ListStore> ids_source;
    QString ls_data;
    std::optional<QByteArray> lb_image;

    // The stored photo of record `l_id`; none when it has none or cannot be read.
    std::optional<QByteArray> f_select_pic(long long l_id);

protected:
    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    void fillTree();
    long long currentId() const;
    void showCurrentPhoto();
    void openRecord(short lx);
    // Writes the list's changes and commits; rolled back and told on failure.
    bool writeList();
    void deleteRow();
    void storePhoto();
    void removePhoto();
};

} // namespace legacy

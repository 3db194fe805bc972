#pragma once

#include "common/records/st_appstyle.h"

#include "ui/window.h"

#include <QByteArray>

#include <array>
#include <optional>
#include <vector>

namespace rt::list {
class ListControl;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
class PictureControl;
class StaticText;
class TabControl;
}

namespace legacy {

// 人事信息录入: one personnel record at a time over six tab pages, whose lists share one set
// of ygxx rows, with the person's photo on the first page. Opened to add (one new record)
// or to change records, which the record buttons step through in the browse state; 修改
// starts the edit state, 保存 writes the record with its photo in one transaction, 取消 reads
// the record again. Changing a stored record needs the modify right.
class w_rsgl_lr : public rt::Window {
    Q_OBJECT

public:
    w_rsgl_lr();

    rt::widgets::StaticText* st_1;
    rt::widgets::CommandButton* cb_b;
    rt::widgets::CommandButton* cb_n;
    rt::widgets::CommandButton* cb_p;
    rt::widgets::CommandButton* cb_f;
    rt::widgets::CommandButton* cb_qx;
    rt::widgets::CommandButton* cb_xg;
    rt::widgets::CommandButton* cb_tc;
    rt::widgets::CommandButton* cb_bc;
    rt::widgets::TabControl* tab_1;
    rt::widgets::GroupBox* gb_1;
    rt::widgets::StaticText* st_xm;
    // The controls of a page are made when the page is first shown; until then they are null.
    rt::widgets::PictureControl* p_1 = nullptr;
    rt::widgets::CommandButton* cb_1 = nullptr;   // 选图
    rt::widgets::CommandButton* cb_2 = nullptr;   // 删除
    std::array<rt::list::ListControl*, 6> lists{};   // dw_1 … dw_6

    st_appstyle st_add;

    long long id = 0;
    std::optional<QByteArray> lb_image;
    bool if_changed = false;

    // The stored photo of record `l_id`; none when it has none or cannot be read.
    std::optional<QByteArray> f_get_pic(long long l_id);
    void wf_enable();
    void wf_disable();
    // The save of 保存: true when the record and its photo were written.
    bool save();

protected:
    long open() override;

private:
    void setUpPage(int index, QWidget& shown);
    // The first page's set-up: the new record, or the stored records on the one asked for.
    void setUpRecords();
    std::vector<rt::list::ListControl*> shownLists() const;
    void setReadOnly(bool readOnly);
    void showRow(int row);
    // Puts the list of page `page` on `row`, that record alone in sight, at the list's top.
    void standOn(size_t page, int row);
    void step(int target);
    void showPhoto();
    void choosePhoto();
    void deletePhoto();
    void cancelEdit();
    void leave();
    long itemchanged(int list);

    std::array<int, 6> m_bandPixels{};   // each page's detail band, in pixels, once first shown
    bool m_moving = false;        // the window itself moves the lists' rows
    bool m_refusedName = false;   // the operator has been told; no second message
};

} // namespace legacy

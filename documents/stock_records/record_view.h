#pragma once

#include "ui/unit_rect.h"
#include "ui/window.h"

#include <QString>

namespace common {
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
}

namespace documents::stock_records {

// What tells one record view from another: title, size, the form and the places.
struct RecordViewLook {
    QString title;
    int width = 0;
    int height = 0;
    rt::UnitRect frame;
    rt::UnitRect form;
    rt::UnitRect okButton;      // cb_1 "确定[&C]", never enabled
    rt::UnitRect leaveButton;   // cb_2 "退出[&W]"
    QString definition;
    QString numberColumn;       // "ckdb.djhm"
    bool leavesByKeys = false;  // "退出[&W]" is the default and the cancel button: Enter and Esc leave
};

// A modal view of the records that carry one number (the string parameter it is opened
// with), read-only: the form takes no input, its product button and "确定[&C]" stay
// disabled. "退出[&W]" (and Enter and Esc where the look makes it the default and cancel button)
// closes it with st_return {lx 4, id of the current record}.
// The number is bound as a value, so a quote in it is matched literally.
// Not a DocumentView: a record is one form of its own list, not a document, shown in a modal dialog.
class RecordView : public rt::Window {
    Q_OBJECT

public:
    explicit RecordView(RecordViewLook look);

    rt::widgets::GroupBox* gb_1;
    common::uo_dwsort* dw_1;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_2;

protected:
    long open() override;

private:
    void leave();

    RecordViewLook m_look;
};

} // namespace documents::stock_records

#pragma once

#include "ui/window.h"

namespace rt::list {
class ListControl;
}
namespace rt::widgets {
class CommandButton;
}

namespace documents::serial_import {

struct SerialImportMember;

// 数据导入: the serial import dialog of a document window, one member per caller. It opens on
// the file dialog and reads the chosen text file into dw_1 (d_sjdr_ch, a serial a row); a
// cancelled file dialog closes it again. "确认" asks first, then brings the serials into the
// caller's line list dw_2 by the member's shape, marks the caller changed when it wrote any,
// and closes once every serial was handled; a stopped run leaves it open with its list.
// "退出" closes it. It writes nothing to the database: the caller's save does.
class SerialImportDialog : public rt::Window {
    Q_OBJECT

public:
    explicit SerialImportDialog(const SerialImportMember& member);

    rt::list::ListControl* dw_1 = nullptr;
    rt::widgets::CommandButton* cb_1 = nullptr;
    rt::widgets::CommandButton* cb_2 = nullptr;

protected:
    long open() override;

private:
    void confirm();
    QStringList serials() const;

    const SerialImportMember& m_member;
};

} // namespace documents::serial_import

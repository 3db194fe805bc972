#pragma once

#include "ui/window.h"

namespace rt::widgets {
class CommandButton;
class GroupBox;
class SingleLineEdit;
class StaticText;
}

namespace app {

// The question the frame asks before it closes: back up the database and exit, exit, or
// return. It hands back "1" to let the frame close (after the backup was tried, whatever
// its outcome) and "0" to keep it open; its close box answers as 返回 does. The copy is a
// consistent one of the open database, written as rozovu.db into the folder of the path
// field; the connection stays open for the frame's log-out.
class w_sjbf_tc : public rt::Window {
    Q_OBJECT
public:
    w_sjbf_tc();

    rt::widgets::StaticText* st_2 = nullptr;
    rt::widgets::StaticText* st_1 = nullptr;
    rt::widgets::GroupBox* gb_1 = nullptr;
    rt::widgets::SingleLineEdit* sle_1 = nullptr;
    rt::widgets::CommandButton* cb_3 = nullptr;
    rt::widgets::StaticText* st_3 = nullptr;
    rt::widgets::CommandButton* cb_1 = nullptr;
    rt::widgets::CommandButton* cb_4 = nullptr;
    rt::widgets::CommandButton* cb_2 = nullptr;
    rt::widgets::GroupBox* gb_2 = nullptr;

protected:
    long open() override;

private:
    void cb_1_clicked();
    bool prepareFolder(const QString& folder);
    void backUpInto(const QString& target);
};

} // namespace app

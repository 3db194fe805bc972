#pragma once

#include "ui/window.h"

namespace rt::widgets {
class CommandButton;
class GroupBox;
class SingleLineEdit;
class StaticText;
}

namespace common {

// The backup of the database: a consistent copy of the open database, written as
// rozovu.db into the folder of the path field (proposed from the data source's "PATH"
// value and the moment the window opened, or chosen with "..."). The connection stays
// open throughout; a database that fails the probe is not copied.
class w_sjbf : public rt::Window {
    Q_OBJECT
public:
    w_sjbf();

    rt::widgets::StaticText* st_1 = nullptr;
    rt::widgets::StaticText* st_2 = nullptr;
    rt::widgets::GroupBox* gb_1 = nullptr;
    rt::widgets::GroupBox* gb_2 = nullptr;
    rt::widgets::SingleLineEdit* sle_1 = nullptr;
    rt::widgets::CommandButton* cb_3 = nullptr;
    rt::widgets::StaticText* st_3 = nullptr;
    rt::widgets::CommandButton* cb_1 = nullptr;
    rt::widgets::CommandButton* cb_2 = nullptr;

protected:
    long open() override;

private:
    void cb_1_clicked();
    void cb_3_clicked();
};

} // namespace common

#pragma once

#include "ui/unit_rect.h"
#include "ui/window.h"

#include <QString>

#include <vector>

struct st_appstyle;

namespace common {
class sle_filter;
class uo_dwsort;
struct EntryDialogPair;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
class StaticText;
}

namespace queries {

// A type-ahead box of the list: its label, the box, and the character column it filters.
struct SearchBox {
    QString label;
    QString caption;
    rt::UnitRect labelRect;
    QString box;
    rt::UnitRect boxRect;
    QString column;
};

// A command button of the list: its name, caption and place.
struct ListButton {
    QString name;
    QString caption;
    rt::UnitRect rect;
};

// What tells one read-only list of records kept through an entry dialog from another.
struct RecordListLook {
    QString title;
    int width = 0;
    int height = 0;
    rt::UnitRect groupBox;
    // add, modify, delete, save, filter, close
    ListButton add, modify, remove, save, filter, close;
    QString hint;                 // st_2, "双击记录行查看…"
    rt::UnitRect hintRect;
    std::vector<SearchBox> searchBoxes;
    QString grid;                 // the grid's name
    rt::UnitRect gridRect;
    QString definition;
    QString job;                  // the log's subject: "…维护" + 成功 or 失败
    QString questionTitle;        // of the delete question
    QString outcomeTitle;         // of "存盘成功!" and "存盘失败!"
    // The tab order of add … close, then of the search boxes; empty: in that order after the grid.
    std::vector<int> tabOrder;
};

// A read-only grid of records, added and changed in the entry dialog its pair names (the
// list reads its rows again after every dialog and moves to the returned record), deleted
// here after a question and saved at once; filtered as the operator types in its boxes or
// through the filter dialog. Deleting needs the modify right; the dialog checks it for a
// change. The grid grows with the window: its width the window's less 80, its height the
// window's less the group box's x, its height and 150.
class RecordListWindow : public rt::Window {
    Q_OBJECT

public:
    RecordListWindow(const QString& className, RecordListLook look);

    rt::widgets::GroupBox* gb_1;
    common::uo_dwsort* grid;

protected:
    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

    // What the modify request carries besides the key of the current row.
    virtual void completeModifyRequest(st_appstyle& request, int row) const;

private:
    void addRecord();
    void modifyRecord();
    void openFilter();
    const common::EntryDialogPair& pair() const;

    QString m_className;
    RecordListLook m_look;
    std::vector<common::sle_filter*> m_boxes;
};

} // namespace queries

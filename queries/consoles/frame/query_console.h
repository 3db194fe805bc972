#pragma once

#include "console_member.h"

#include "ui/window.h"

#include <memory>

class QTreeWidget;

namespace common {
class uo_dwsort;
}
namespace rt {
class Clock;
}
namespace rt::list {
class ListControl;
}

namespace queries {

class ConsoleCategoryTree;

// A query console "查询控制台": the member's condition panel over the sortable result list
// dw_cx_qd, which stays empty until the first search or advanced query. 检索 narrows the list's
// own statement by the member's condition table for one retrieval; 打印 hands the rows as the
// list holds them to the member's preview; 排序 and 高级查询 open the common dialogs on the
// list; the picker buttons fill their boxes. A member may instead read its rows once at opening
// and have 检索 narrow the rows held. The console writes nothing.
class QueryConsole : public rt::Window {
    Q_OBJECT

public:
    QueryConsole(const ConsoleMember& member, const rt::Clock& clock);
    ~QueryConsole() override;

    const ConsoleMember& member() const { return m_member; }

    // True while the category box holds the minor category last chosen in the tree.
    bool minorCategoryChosen() const;
    // What 检索 adds to the list's own statement for the panel as it stands.
    rt::list::OneOffQuery searchQuery() const;

    // The result list under the member's name; null for a member's plain list.
    common::uo_dwsort* dw_cx_qd = nullptr;
    QTreeWidget* tv_1 = nullptr;

protected:
    ConsoleCategoryTree* categoryTree() const { return m_tree; }

    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    void search();
    bool grouped() const;
    void switchView();
    void print();
    void pick(const ConsolePicker& picker);
    void doubleClicked();
    void sortByHeading();
    QWidget* find(const char* name) const;

    const ConsoleMember& m_member;
    const rt::Clock& m_clock;
    ConsoleCategoryTree* m_tree = nullptr;
    rt::list::ListControl* m_lookupList = nullptr;   // dw_1, hidden: fills the drop-downs
    rt::list::ListControl* m_list = nullptr;   // dw_cx_qd, or the member's plain list
    QString m_headingColumn;                   // the plain list's last heading sort
    bool m_headingSortedUp = false;
};

} // namespace queries

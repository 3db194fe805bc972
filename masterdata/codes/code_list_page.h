#pragma once

#include "code_list_member.h"

#include <QObject>

class QWidget;

namespace common {
class uo_dwsort;
}
namespace rt {
class Window;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
class PictureControl;
}

namespace masterdata {

// A code-list page: one small code table kept in a grid on a tab page, with add, delete, save
// and leave. The page's rows are its own (two windows showing one list each hold a copy).
//
// - Add appends an empty row; on a numbered list it first writes what is pending and, once
//   that succeeded, proposes the next code (the numeric maximum + 1 within the code's width;
//   when the width is used up the operator is told and types the code).
// - Delete asks and removes the current row from the grid; the table loses it at the next save.
// - Save writes the grid in one go and commits; a refusal rolls back, says "数据保存失败!" and
//   keeps the rows with their states. A code still used elsewhere is refused by the database
//   (547): the operator is told so and the grid is read again.
// - A member with a log subject logs what its save button gave.
// - Leave asks to save when something changed; a save that fails keeps the window open.
// Changing or deleting a stored row needs the modify right; adding rows does not.
class CodeListPage : public QObject {
    Q_OBJECT

public:
    // Builds the page's controls into `page` and binds their events in `window`; `numbered`
    // false gives the plain add of the pages that product category windows carry.
    CodeListPage(rt::Window& window, QWidget* page, const CodeListMember& member, bool numbered = true);

    // Binds the grid to sqlca and reads its rows.
    void load();

    const CodeListMember& member() const { return m_member; }
    common::uo_dwsort* list() const { return m_list; }

    // Writes the grid and commits (see above); true when written.
    virtual bool save(bool reportSuccess);
    bool hasChanges() const;

protected:
    // The page's add and delete; a member whose list adds or deletes otherwise overrides them.
    virtual void add();
    virtual void remove();

private:
    void leave();
    long dberror();
    // The member's log row of a save by its button: its subject followed by `outcome`.
    void log(const QString& outcome) const;
    // Asks for the modify right when the pending changes touch stored rows.
    bool mayWriteChanges() const;
    bool isNumbered() const { return m_numbered && m_member.codeWidth > 0; }

    rt::Window& m_window;
    const CodeListMember& m_member;
    bool m_numbered;
    bool m_codeInUse = false;   // the last write was refused because a code is in use
    common::uo_dwsort* m_list = nullptr;
    rt::widgets::PictureControl* m_picture = nullptr;
    rt::widgets::CommandButton* m_add = nullptr;
    rt::widgets::CommandButton* m_delete = nullptr;
    rt::widgets::CommandButton* m_save = nullptr;
    rt::widgets::CommandButton* m_leave = nullptr;
    rt::widgets::GroupBox* m_groupBox = nullptr;
};

} // namespace masterdata

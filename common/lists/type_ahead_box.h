#pragma once

#include "widgets/single_line_edit.h"

#include <QPointer>
#include <QSet>
#include <QString>

#include <optional>

namespace rt::list {
class ListControl;
}

namespace common {

// The search box above a list, bound to one character column of it (initdw). On every key
// typed in the box, at its release, it searches the rows the list holds for the text typed (search(),
// below); the up and down arrows move the list's current row while the focus stays in the
// box. Leaving the box after typing, or releasing Enter, searches again. The box never
// reads the database and never shows a message: a search it cannot make beeps and drops
// the last character typed.
//
// A release whose press the box did not receive (the press went to an access key, or to
// another window before the focus came here) is no key typed in the box and runs nothing;
// only the Tab that brought the focus here is released as one: the box searches for its own
// text (every row when it is empty), as it does after any key released in it.
// A search that would leave the list as it stands (the text searched for last, on the same
// column, its filter still the list's) runs nothing: the row the operator chose (a click, the
// arrows) stays current, so that Enter takes it.
//
// The text does not scroll sideways: the operator types only as much as the box shows.
//
// A window's additions run after the box's own handling: to "modified" (after every
// search) and to "key_press" (after every key released), by the box's object name.
class TypeAheadBox : public rt::widgets::SingleLineEdit {
    Q_OBJECT

public:
    TypeAheadBox(const QString& name, const rt::UnitRect& rect, QWidget* parent = nullptr);

    // Binds the box to `list` and `column`, also when the column then proves no character
    // column; true when the box may search it. A box is inert until its first true.
    bool initdw(rt::list::ListControl* list, const QString& column);

    rt::list::ListControl* idw_search() const { return m_list; }
    const QString& is_colname() const { return m_column; }
    bool ib_init() const { return m_ready; }
    // What the last search gave: the filter's result (1, -1) or the row found (0 none).
    int ii_lastrow() const { return m_lastRow; }

signals:
    void key_press(int key, Qt::KeyboardModifiers modifiers);

protected:
    // The text searched for, never empty here; the last outcome, kept in ii_lastrow.
    virtual int search(const QString& text) = 0;
    // The box as the operator emptied it.
    virtual int searchNothing() = 0;
    // What of the box's text is searched for.
    virtual QString searchedText() const = 0;
    // Whether the list stands as searching for `text` again would leave it: by default, when
    // `text` is what this box searched for last, in the column and list it is bound to now.
    virtual bool standsSearched(const QString& text) const;
    // A search that found no way: beep and take back the last character of `text`.
    void refuseLastCharacter(const QString& text);
    int lastRow() const { return m_lastRow; }

    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void onKeyPressed(int key);
    bool typedHere(int key);
    void onKeyReleased(int key, Qt::KeyboardModifiers modifiers);
    void onModified();
    void keepWithinWidth();

    QPointer<rt::list::ListControl> m_list;
    QString m_column;
    bool m_ready = false;
    bool m_enterDown = false;
    // The keys pressed in the box and not yet released; text edited here and not yet searched.
    QSet<int> m_pressedHere;
    bool m_editedUnsearched = false;
    // The focus came by Tab or Shift+Tab, and no key has been pressed here since.
    bool m_arrivedByTab = false;
    int m_lastRow = 0;
    // The last search that ran: its text, and the list and column searched.
    struct Searched {
        QString text;
        QPointer<rt::list::ListControl> list;
        QString column;
    };
    std::optional<Searched> m_searched;
};

} // namespace common

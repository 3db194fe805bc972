#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QKeyEvent;

namespace rt::list {

// What keys typed into a drop-down cell do. A box that takes no typing gathers them into one
// search text and shows the first row whose shown text starts with it (the row shown exactly
// so, when there is one), or the text itself when no row does; with its list open, the list's
// current row follows the same way. A box that takes typing keeps the text as typed and
// completes nothing (a part of a name stays a part); its open list follows the first row the
// text starts. Typing chooses nothing: the list takes what the box shows when the cursor leaves
// the cell, at Enter, or at a click on a row of the open list. Tab and Shift+Tab in the open
// list put its current row into the box and leave the cell with it. Backspace takes the last
// key back; Escape gives the box what it showed when it was loaded.
class DropDownTyping : public QObject {
    Q_OBJECT

public:
    using ShowText = std::function<void(const QString&)>;

    // Watches `box`, which shows a text that is no row through `showText`.
    DropDownTyping(QComboBox& box, ShowText showText);

    // The typing of a cell editor, null for an editor that is no drop-down.
    static DropDownTyping* of(const QObject* editor);

    // The box was loaded with its cell's value: Escape gives this back, the next key starts a
    // new search.
    void loaded();
    // The box shows a text set as if typed: the next key starts a new search.
    void shown();
    // The search shown stays, as if selected: the next key replaces it, Backspace takes it
    // all back, Escape still gives back what the box was loaded with.
    void selectSearch();
    // The box takes no typing and shows a search text that no row starts.
    bool showsUnlistedSearch() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool boxKey(QKeyEvent& key);
    bool listKey(QKeyEvent& key);
    bool isTyping() const;
    // Gathers `text` into the search (a null text takes its last character back).
    void search(const QString& text);
    int rowOf(const QString& text) const;
    void followInList();
    void restore();
    // Closes the open list and gives the key to the closed box.
    void closeAndPass(const QKeyEvent& key);

    QComboBox* m_box;
    ShowText m_showText;
    QString m_search;
    bool m_searchSelected = false;
    int m_loadedRow = -1;
    QString m_loadedText;
};

} // namespace rt::list

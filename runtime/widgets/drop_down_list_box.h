#pragma once

#include "ui/unit_rect.h"

#include <QComboBox>

namespace rt::widgets {

// The system's drop-down list box. Entries are numbered from 1. A sorted box keeps
// its entries in the order of their GBK bytes (the order the system sorts Chinese
// names in), inserting each new entry after its equals; an unsorted one keeps
// them as added. The box may show a text that is no entry (the preset "none", or
// any text the program sets): text() gives what it shows.
//
// The declared height includes the opened list: the box itself is one line high
// and the list opens to about the declared height.
class DropDownListBox : public QComboBox {
    Q_OBJECT
public:
    DropDownListBox(const QString& name, const UnitRect& rect, QWidget* parent = nullptr);

    void setSorted(bool sorted) { m_sorted = sorted; }
    bool sorted() const { return m_sorted; }
    // Whether the operator may type a text of their own; it stays as typed, nothing is completed.
    void setAllowEdit(bool allowEdit);
    void setBorder(bool border) { setFrame(border); }

    QString text() const;
    // Selects the entry that equals `text` when there is one; otherwise shows the
    // text with no entry selected.
    void setText(const QString& text);

    // The position the entry took.
    int addItem(const QString& entry);
    // Before entry `position` (past the end appends); the position the entry took.
    int insertItem(const QString& entry, int position);
    // False when there is no such entry.
    bool deleteItem(int position);
    void reset();
    int totalItems() const { return count(); }
    // The entry's text; empty for a position that holds none.
    QString itemText(int position) const;

    // 0 when no entry is selected.
    int selectedIndex() const { return currentIndex() + 1; }
    // Selects entry `position`; 0 clears the selection. The position selected, or
    // 0 when there is no such entry (the selection is then unchanged).
    int selectItem(int position);
    // Selects the entry that equals `entry`, searching from the entry after `start`
    // to the last and then from the first up to `start` itself. The position
    // selected, or 0 when no entry equals it (the box then stays as it was).
    // Selecting this way does not emit selectionChanged.
    int selectItem(const QString& entry, int start);
    // The first entry after `start` that begins with `prefix`, or 0.
    int findItem(const QString& prefix, int start) const;

signals:
    // The operator chose an entry.
    void selectionChanged(int position);
    // The operator typed a text of their own and left the box or pressed Enter.
    void modified();

protected:
    void changeEvent(QEvent* event) override;

private:
    int sortedPosition(const QString& entry) const;
    void insertAt(int position, const QString& entry);
    void showUnlistedText(const QString& text);
    void showUnlistedTextAsText();

    bool m_sorted = false;
    QString m_unlistedText;
    bool m_typedSinceCommit = false;
};

} // namespace rt::widgets

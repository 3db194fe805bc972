#pragma once

#include <QComboBox>

namespace rt::list {

class ViewLayout;
class ListTableModel;

// The editor of a drop-down child column: closed it shows the child's display column;
// opened it shows the child's rows as a grid, as wide as `widthPercent` of the cell.
// childRow() is the chosen child row (0 when the text is none of them: typed, or a
// stored value the child does not hold).
class DropDownChildBox : public QComboBox {
    Q_OBJECT

public:
    DropDownChildBox(const ListTableModel& model, const ViewLayout& layout, int displayCell, int widthPercent,
                     QWidget* parent = nullptr);

    int childRow() const { return currentIndex() + 1; }
    void setChildRow(int row);
    // A text with no row chosen: a value the child does not hold.
    void showText(const QString& text);
    QString shownText() const;

    void showPopup() override;

private:
    // The display text of the entry, the child's display column.
    QString entryText(int index) const;

    int m_widthPercent;
    QString m_unlisted;
    // What the box showed when the child's rows began to be read again.
    QString m_shownBeforeReset;
    bool m_entryBeforeReset = false;
};

} // namespace rt::list

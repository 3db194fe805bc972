#pragma once

#include <QTableView>

namespace rt::list {

class ListInput;

// The grid's table view. Presses and double presses go to the list control first (its
// clicked event may stop them), Tab and Enter too; the edit of a cell is never written
// by the view, only by the control's AcceptText.
class GridView : public QTableView {
    Q_OBJECT

public:
    GridView(ListInput& input, QWidget* parent = nullptr);

    // The list's row and object under a point of the viewport: row 0 and no object outside rows.
    int rowAt(QPoint viewportPoint) const;
    QString objectAt(QPoint viewportPoint) const;
    // Closes the editor of the current cell without writing what it holds.
    void closeCurrentEditor();
    // While the rows are read again: the focus the grid takes from their editors goes into no
    // editor until they are gone.
    bool resetting() const { return m_resetting; }

    // The editors go with the rows they stand on. One that holds its window's focus, the window
    // active or not, first hands it to the grid: rows read again move no focus on to the next
    // control, and the grid opens the current cell's editor again once it has the focus.
    void reset() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void commitData(QWidget* editor) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool reportMouse(QObject* from, QPoint at, bool doubleClick);
    // The text of `editor`'s line edit not selected, the caret where a press at `global` fell.
    static void placeCaret(QWidget* editor, QPoint global);

    ListInput* m_input;
    bool m_resetting = false;
    // The rows the grid held when a press gave it the focus, until that press is handled; -1
    // otherwise. Rows from there on were added by the list's getfocus.
    int m_rowsBeforePressFocus = -1;
};

} // namespace rt::list

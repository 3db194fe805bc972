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

protected:
    void commitData(QWidget* editor) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool reportMouse(QObject* from, QPoint at, bool doubleClick);

    ListInput* m_input;
};

} // namespace rt::list

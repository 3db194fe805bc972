#pragma once

#include <QItemSelectionModel>

namespace rt::list {

class ListInput;

// The grid's selection model, through which every move of the current cell passes: the
// operator's moves (clicks, arrow keys) go to the list control, which may refuse them
// (a refused edit that keeps the focus, rowfocuschanging answering 1) or settle on another
// cell (a column the keyboard does not reach); the control then shows the cell it chose
// through show().
class CurrentCellGate : public QItemSelectionModel {
    Q_OBJECT

public:
    CurrentCellGate(QAbstractItemModel* model, ListInput& input, QObject* parent = nullptr);

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
    // Makes `index` current without asking: what the control decided.
    void show(const QModelIndex& index);

private:
    ListInput* m_input;
    bool m_showing = false;
};

} // namespace rt::list

/*
 * Turns a move to another valid cell into a request to the list input; the current cell changes
 * once show() sets it.
 */
#include "current_cell_gate.h"

#include "list_input.h"

namespace rt::list {

CurrentCellGate::CurrentCellGate(QAbstractItemModel* model, ListInput& input, QObject* parent)
    : QItemSelectionModel(model, parent), m_input(&input)
{
}

void CurrentCellGate::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command)
{
    if (m_showing || !index.isValid() || index == currentIndex()) {
        QItemSelectionModel::setCurrentIndex(index, command);
        return;
    }
    m_input->requestCell(index.row() + 1, index.column());
}

void CurrentCellGate::show(const QModelIndex& index)
{
    // While this is set, a setCurrentIndex() call from a slot reacting to the change goes straight
    // through instead of asking again.
    m_showing = true;
    QItemSelectionModel::setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    m_showing = false;
}

} // namespace rt::list

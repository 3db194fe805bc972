#pragma once

#include "list/views/grid_view.h"
#include "list/views/list_control.h"

#include <QAbstractItemModel>
#include <QString>

#include <gtest/gtest.h>

namespace test {

// What the grid of `lines` shows in the column headed `heading` of line `row`.
inline QString shownUnder(rt::list::ListControl& lines, int row, const QString& heading)
{
    const QAbstractItemModel& model = *lines.gridView()->model();
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.headerData(column, Qt::Horizontal).toString() == heading)
            return model.data(model.index(row - 1, column), Qt::DisplayRole).toString();
    ADD_FAILURE() << heading.toStdString();
    return {};
}

} // namespace test

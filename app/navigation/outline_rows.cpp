#include "outline_rows.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include <QApplication>
#include <QScopeGuard>

namespace app {

namespace {

constexpr int kChildHeight = 25;

qint64 levelOf(const rt::list::ListStore& rows, int row)
{
    return rows.item(row, u"level").toInteger();
}

} // namespace

int wf_expand_row(rt::list::ListControl& tree, int row)
{
    rt::list::ListStore& rows = *tree.store();
    // The outline's own flag, a small number.
    (void)rows.setItem(row, u"open", rt::Value(1));
    const int total = rows.rowCount();
    if (row == total)
        return 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto busy = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    qint64 level = levelOf(rows, row);
    int end = rows.find(QStringLiteral("level <= %1").arg(level), row + 1, total);
    if (end < 1)
        end = total;
    ++level;
    const QString child = QStringLiteral("level = %1").arg(level);
    int i = rows.find(child, row + 1, end);
    while (i > 0) {
        (void)tree.setDetailHeight(i, i, kChildHeight);   // a row found in the tree, a height of its own
        ++i;
        if (i > end)
            break;
        i = rows.find(child, i, end);
    }
    rows.sort();
    return 0;
}

int wf_collapse_rows(rt::list::ListControl& tree, int row)
{
    rt::list::ListStore& rows = *tree.store();
    // The outline's own flag, a small number.
    (void)rows.setItem(row, u"open", rt::Value(0));
    const qint64 level = levelOf(rows, row);
    const int total = rows.rowCount();
    if (row == total)
        return 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto busy = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    int end = total;
    const int first = row + 1;
    for (int i = first; i <= total; ++i) {
        if (levelOf(rows, i) <= level) {
            end = i - 1;
            break;
        }
        // The outline's own flag, a small number.
        (void)rows.setItem(i, u"open", rt::Value(0));
    }
    if (end >= first)
        (void)tree.setDetailHeight(first, end, 0);   // rows of the tree, hidden
    return 0;
}

} // namespace app

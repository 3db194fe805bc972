#include "uo_dwsort.h"

#include "sort_arrow.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "ui/keys.h"
#include "ui/window.h"
#include "ui/window_widget.h"

#include <QApplication>

namespace common {
namespace {

// What Describe answers for a position or size, read as a whole number ("!" reads as 0).
int describedNumber(const QString& answer)
{
    return answer.section(u'\t', 0, 0).trimmed().toInt();
}

} // namespace

uo_dwsort::uo_dwsort(const QString& name, const rt::UnitRect& rect, QWidget* parent)
    : ListControl(name, rect, parent)
{
    on(QStringLiteral("clicked"), [this] { return clicked(); });
    on(QStringLiteral("key_enter"), [this] { return key_enter(); });
    on(QStringLiteral("itemchanged"), [this] { return itemchanged(); });
    on(QStringLiteral("itemerror"), [this] { return itemerror(); });
}

void uo_dwsort::replaceEvent(const QString& event)
{
    m_replaced.insert(event.toLower());
}

void uo_dwsort::restoreEvent(const QString& event)
{
    m_replaced.remove(event.toLower());
}

std::optional<long> uo_dwsort::windowHandling(const QString& event)
{
    rt::Window* window = rt::WindowWidget::windowOf(this);
    if (!window)
        return std::nullopt;
    // The runtime answers -1 for a window without such a handler (and for one that failed):
    // either way the window adds nothing to the control's result.
    const long answer = window->triggerEvent(objectName(), event);
    return answer == -1 ? std::nullopt : std::optional<long>(answer);
}

long uo_dwsort::extended(const QString& event, long own)
{
    return windowHandling(event).value_or(own);
}

long uo_dwsort::clicked()
{
    if (!isReplaced(QStringLiteral("clicked")) && eventArgs().row == 0)
        sortByHeading(eventArgs().objectName);
    return extended(QStringLiteral("clicked"), 0);
}

void uo_dwsort::sortByHeading(const QString& heading)
{
    rt::list::ListInstance* list = instance();
    if (!list || !store() || heading.isEmpty())
        return;
    // Only a text of the header band is a heading: no column, computed field or picture,
    // nothing of the other bands.
    if (list->describe(heading + QStringLiteral(".Text")) == u"!"
        || list->describe(heading + QStringLiteral(".Band")) != u"header")
        return;
    // The text being typed is taken first, as a button takes it. One the list refuses and
    // keeps waits in its cell, told, and the rows keep their order: sorted, they would drop it.
    if (acceptText() != 1 && hasPendingEdit())
        return;
    // The heading of a column is named after it with two characters added ("spdm_t").
    const QString column = heading.chopped(std::min<qsizetype>(2, heading.size()));
    if (column != m_orderColumn) {
        if (!m_orderColumn.isEmpty())
            list->modify(destroySortArrow(m_orderColumn));
        m_orderColumn = column;
        m_sortType = QStringLiteral("A");
        const int x = describedNumber(list->describe(heading + QStringLiteral(".X")))
            + describedNumber(list->describe(heading + QStringLiteral(".Width"))) - 70;
        list->modify(createSortArrow(column, x, true));
    } else {
        m_sortType = m_sortType == u"A" ? QStringLiteral("D") : QStringLiteral("A");
        list->modify(sortArrowPicture(column, m_sortType == u"A"));
    }
    // A text that names no column is refused as a sort, and the rows keep their order.
    if (store()->setSort(column + u' ' + m_sortType) == 1)
        store()->sort();
}

long uo_dwsort::key_enter()
{
    if (isReplaced(QStringLiteral("key_enter")))
        return extended(QStringLiteral("key_enter"), 0);
    // Tab is handled before this returns: the focus has moved on when the window's handler runs.
    QWidget* target = QApplication::focusWidget();
    if (!target || !isAncestorOf(target))
        target = gridView() ? static_cast<QWidget*>(gridView()) : presenterWidget();
    if (target)
        rt::typeKeyIn(target, Qt::Key_Tab);
    return extended(QStringLiteral("key_enter"), 1);
}

long uo_dwsort::itemchanged()
{
    // A cleared cell of a number, date or time column is no entry the list takes: it is
    // refused before itemchanged, and itemerror hears of it.
    if (store() && eventArgs().data.trimmed().isEmpty()) {
        const int column = store()->columnNumber(eventArgs().objectName);
        if (column > 0 && !store()->definition().columns[column - 1].type.isText())
            return 1;
    }
    return extended(QStringLiteral("itemchanged"), 0);
}

long uo_dwsort::itemerror()
{
    const long own = !isReplaced(QStringLiteral("itemerror")) && eventArgs().data.isEmpty() ? 3 : 0;
    return extended(QStringLiteral("itemerror"), own);
}

} // namespace common

#pragma once

#include "list/views/list_control.h"

#include <QSet>
#include <QString>

#include <optional>

namespace common {

// The list control of nearly every window. Over what any list does it adds:
// - a click on a column heading (the header text `<column>_t`) sorts the rows it holds by
//   that column, ascending first and the other way on every further click of the same
//   heading, with an arrow picture at the heading's right end; another heading moves the
//   sort and the arrow;
// - Enter acts as Tab;
// - an empty entry that the list refuses (a cleared number or date cell) gives back the old
//   value without a message and lets the focus move on.
// A window's own handler of clicked, key_enter, itemchanged or itemerror runs after the
// control's handling and its result is the event's; replaceEvent() puts the window's
// handler in the place of the control's instead (lists whose headings do not sort), and
// restoreEvent() undoes that.
class uo_dwsort : public rt::list::ListControl {
    Q_OBJECT

public:
    uo_dwsort(const QString& name, const rt::UnitRect& rect, QWidget* parent = nullptr);

    void replaceEvent(const QString& event);
    // The control's own handling of `event` back in force, under the window's handler.
    void restoreEvent(const QString& event);

    // The column last sorted by a heading click, and its direction ("A", "D").
    const QString& is_ordercol() const { return m_orderColumn; }
    const QString& is_sorttype() const { return m_sortType; }

private:
    long clicked();
    long key_enter();
    long itemchanged();
    long itemerror();
    void sortByHeading(const QString& heading);
    bool isReplaced(const QString& event) const { return m_replaced.contains(event.toLower()); }
    // The result of the window's handler of `event`; none when it has none.
    std::optional<long> windowHandling(const QString& event);
    long extended(const QString& event, long own);

    QString m_orderColumn;
    QString m_sortType = QStringLiteral("D");
    QSet<QString> m_replaced;
};

} // namespace common

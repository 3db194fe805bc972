/*
 * Routes the edits of a line list to the rule registered for the edited column. The constructor
 * binds itemchanged with a lambda that holds this, so the object must live as long as the window
 * can raise that event.
 */
#include "line_rules.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"

namespace documents {

LineRules::LineRules(rt::Window& window, rt::list::ListControl& lines, std::function<void()> markChanged)
    : m_lines(lines)
    , m_markChanged(std::move(markChanged))
{
    window.on(lines.objectName(), QStringLiteral("itemchanged"), [this] { return itemchanged(); });
}

rt::list::ListStore& LineRules::rows() const
{
    return *m_lines.store();
}

long LineRules::itemchanged()
{
    const rt::list::ListEventArgs& args = m_lines.eventArgs();
    m_markChanged();
    const int row = int(args.row);
    // Rows count from 1. The document is already marked changed when an outside row stops here.
    if (m_ignoresRowsOutside && (row < 1 || row > rows().rowCount()))
        return 0;
    const LineEdit edit{row, args.objectName, args.data};
    const auto handler = m_handlers.constFind(args.objectName);
    if (handler != m_handlers.cend())
        return (*handler)(edit);
    return m_otherColumns ? m_otherColumns(edit) : 0;
}

} // namespace documents

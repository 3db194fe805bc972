#include "assembly_view.h"

#include "documents/assembly/window/assembly_controls.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/last_line.h"
#include "documents/family/window/left_edge.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"

#include <algorithm>

namespace documents::assembly {

AssemblyView::AssemblyView(const AssemblyMember& member)
    : Window(rt::WindowKind::Popup)
    , m_member(member)
    , m_lists(buildAssemblyWindow(*this, member))
{
    dw_1 = m_lists.dw_1;
    dw_2 = m_lists.dw_2;
    dw_3 = m_lists.dw_3;
    dw_4 = m_lists.dw_4;
    // Nothing here changes a document: of the commands only the exit stays.
    for (const char* name : {"cb_1", "cb_2", "cb_3", "cb_5", "cb_6", "cb_9", "cb_10", "cb_11"})
        control(QString::fromLatin1(name))->setEnabled(false);

    on(QStringLiteral("cb_4"), QStringLiteral("clicked"), [this] { rt::close(this); });
    on(QStringLiteral("dw_2"), QStringLiteral("getfocus"), [this] { addBlankLine(*dw_2); });
    on(QStringLiteral("dw_4"), QStringLiteral("getfocus"), [this] { addBlankLine(*dw_4); });
    on(QStringLiteral("dw_1"), QStringLiteral("buttonclicked"), [this] {
        if (m_member.viewLooksUp && dw_1->eventArgs().objectName == u"b_dh")
            lookUpDocument();
    });
}

long AssemblyView::open()
{
    common::centreOnScreen(*this);
    for (rt::list::ListControl* list : m_lists.all())
        list->setTransaction(&rt::sqlca());
    if (m_member.viewLooksUp)
        dw_1->instance()->modify(QStringLiteral("b_dh.enabled=yes"));
    const QString djhm = rt::message().stringParm;
    if (readDocument(djhm) == 0) {
        rt::list::ListStore& header = *dw_1->store();
        const int row = header.insertRow(0);
        const QDate today = common::globals().unyr;
        // The working date and the number: a date and a text.
        (void)header.setItem(row, u"rq", rt::Value(QDateTime(today, QTime(0, 0))));
        if (const std::optional<QString> number = newNumber(m_member.viewNumberRule, today))
            (void)header.setItem(row, u"djhm", rt::Value(*number));
    }
    for (common::uo_dwsort* list : {dw_1, dw_2, dw_4})
        list->setReadOnly(true);
    return 0;
}

int AssemblyView::readDocument(const QString& djhm)
{
    // The header stored under the number, whatever its kind; the lists read only the lines of
    // their own kinds, and the payment part every cash row of the number.
    const int headers = dw_1->store()->retrieve({rt::Value(djhm)});
    dw_2->store()->retrieve({rt::Value(djhm)});
    dw_4->store()->retrieve({rt::Value(djhm)});
    followLastLine(*dw_2);
    followLastLine(*dw_4);
    showLeftEdge(*dw_2);
    showLeftEdge(*dw_4);
    if (dw_3->store()->retrieve({rt::Value(djhm)}) == 0)
        dw_3->store()->insertRow(0);
    return headers;
}

long AssemblyView::closequery()
{
    return 0;
}

long AssemblyView::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    Window::resize(sizeType, newWidth, newHeight);
    // Only the parts frame follows the window; the parts list follows the product frame,
    // which keeps its design width.
    rt::layout::setWidth(control(QStringLiteral("gb_2")), std::max(0, width() - 130));
    const int linesWidth = std::max(0, rt::layout::geometry(control(QStringLiteral("gb_3"))).width - 90);
    rt::layout::setWidth(dw_3, linesWidth);
    rt::layout::setWidth(dw_4, linesWidth);
    return 0;
}

void AssemblyView::addBlankLine(common::uo_dwsort& lines)
{
    rt::list::ListStore& rows = *lines.store();
    if (rows.rowCount() > 0 || !numberAllowsNewLine(*dw_1))
        return;
    // A blank line that cannot be edited and is never stored; the next load replaces it.
    const int row = rows.insertRow(0);
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)lines.setRow(row);
    (void)lines.setColumn(u"spdm");
    lines.setFocus();
}

void AssemblyView::lookUpDocument()
{
    rt::message() = {};
    rt::open(QString::fromLatin1(m_member.pickList));
    // Used as handed back, blanks included.
    const QString djhm = rt::message().stringParm;
    if (djhm.isEmpty() || djhm == u"-1")
        return;
    readDocument(djhm);
}

} // namespace documents::assembly

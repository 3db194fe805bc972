#include "dated_header_entry.h"

#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/numbering/typed_number_check.h"
#include "documents/family/window/document_window.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents {

namespace {

void renumber(DocumentWindow& w, const DocumentNumberRule& rule, int row, const QString& typedDate, bool dueFollowsDate)
{
    const QDate date = QDate::fromString(typedDate.left(10), QStringLiteral("yyyy-MM-dd"));
    // A date cleared or not readable gives no number of its own: the document keeps its number.
    if (!date.isValid())
        return;
    w.ld_rq = date;
    const QString number = newNumber(rule, date).value_or(QString());
    if (!number.isEmpty())
        (void)w.dw_1->store()->setItem(1, u"djhm", number);   // Text columns take any text.
    if (dueFollowsDate)
        (void)w.dw_1->store()->setItem(row, u"qx", QDateTime(dueOnThe28th(date), QTime(0, 0)));   // A due date into its date column.
}

} // namespace

void bindDatedHeader(DocumentWindow& window, const DocumentNumberRule& rule, long (*otherColumn)(DocumentWindow&),
                     bool dueFollowsDate)
{
    DocumentWindow* w = &window;
    window.on(QStringLiteral("dw_1"), QStringLiteral("itemchanged"), [w, &rule, otherColumn, dueFollowsDate]() -> long {
        const rt::list::ListEventArgs& args = w->dw_1->eventArgs();
        w->if_changed = true;
        if (args.objectName == u"djhm") {
            w->if_xjchanged = true;
            return checkTypedNumber(args.data);
        }
        if (args.objectName == u"rq") {
            renumber(*w, rule, int(args.row), args.data, dueFollowsDate);
            return 0;
        }
        return otherColumn ? otherColumn(*w) : 0;
    });
    window.on(QStringLiteral("dw_1"), QStringLiteral("buttonclicked"), [w]() -> long {
        if (w->dw_1->eventArgs().objectName != u"b_dh")
            return 0;
        // Pressed with the cursor still in a header field: its text is taken first, so that
        // the reopen asks about an edit not yet left rather than dropping it.
        if (w->dw_1->acceptText() < 0 && w->dw_1->hasPendingEdit())
            return 0;
        w->triggerEvent(QStringLiteral("cb_9"), QStringLiteral("clicked"));
        return 0;
    });
}

} // namespace documents

/*
 * Runs a document's entry window as a view, with the member's settings deciding how it loads,
 * locks and closes. The constructor sets the handlers and disables commands, open loads the
 * document before it applies the lock and the move to the last line, and closequery picks between
 * the entry window's own close and a silent one.
 */
#include "document_view.h"

#include "view_steps.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "list/views/list_control.h"

namespace documents {

QDateTime dueOnThe28thAtMidnight(const QDate& workingDay)
{
    return QDateTime(dueOnThe28th(workingDay), QTime(0, 0));
}

// `view` is kept by reference, so it must outlive the window.
DocumentView::DocumentView(const DocumentViewMember& view, const rt::Clock& clock)
    : DocumentWindow(view.window, clock)
    , m_view(view)
{
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"), [this] {
        if (m_view.print)
            m_view.print(*this);
    });
    on(QStringLiteral("dw_2"), QStringLiteral("doubleclicked"), [] { return 0L; });
    disableAllButPrintAndExit();
    if (m_view.following == DocumentViewMember::Following::EveryLoad)
        followLastLineOnEveryRead(*dw_2);
}

long DocumentView::open()
{
    const QDate workingDay = common::globals().unyr;
    // A view whose close can save edited lines reads only a document of its own kind: the save
    // would write over another. Every other view shows whatever document the number names.
    const bool savesEdits = m_view.editable == DocumentViewMember::Editable::Lines
                            && m_view.closing == DocumentViewMember::Closing::OffersSave;
    // Without a due date function, the working day at midnight is passed.
    openFromNumberLocked(m_view.dueAtOpening ? m_view.dueAtOpening(workingDay) : QDateTime(workingDay, QTime(0, 0)),
                         savesEdits ? HeaderKinds::OwnOnly : HeaderKinds::Any);
    if (m_view.cashOnWorkingDay)
        ld_rq = workingDay;
    if (m_view.editable == DocumentViewMember::Editable::Nothing)
        lockForReading(*dw_1, *dw_2, *dw_3);
    // Any setting but Never moves to the last line now; EveryLoad also has the constructor's hook
    // for reads.
    if (m_view.following != DocumentViewMember::Following::Never)
        followLastLine(*dw_2);
    return 0;
}

bool DocumentView::totalMarksChanged() const
{
    // The setting can only add to the entry window's answer: when it is false, the base decides.
    return m_view.totalMarksChanged || DocumentWindow::totalMarksChanged();
}

long DocumentView::closequery()
{
    switch (m_view.closing) {
    case DocumentViewMember::Closing::OffersSave:
        return DocumentWindow::closequery();
    case DocumentViewMember::Closing::TakesTypingAsksNothing:
        // Typing still pending is taken into the lists, but the entry window's close is not run.
        takePendingText(typedLists());
        return 0;
    case DocumentViewMember::Closing::AsksNothing:
        break;
    }
    return 0;
}

} // namespace documents

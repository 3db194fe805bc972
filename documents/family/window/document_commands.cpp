// What replaces the document on screen: a new document, a delete, a step through the list
// of recent documents and the reopening through the pick list. Each goes on only when the
// save it offered completed; a document is left with its flags until another one is loaded.
#include "document_window.h"

#include "document_messages.h"
#include "document_pick.h"
#include "document_rows.h"
#include "focus_park.h"
#include "unsaved_question.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/window_functions.h"

#include <QApplication>

namespace documents {

bool DocumentWindow::offerSave(bool withCancel)
{
    const int answer = askToSave(typedLists(), [this] { return hasUnsavedChanges(); },
                                 withCancel ? SaveQuestion::WithCancel : SaveQuestion::Plain);
    // A save that does not complete stops the command, and No clears no flag: either way the
    // edits may stay on screen (an end of the list, a cancelled pick), and they are asked about
    // again rather than lost without a word.
    if (answer == 1)
        return save();
    return answer == 0 || answer == 2;
}

TypedLists DocumentWindow::typedLists() const
{
    TypedLists lists;
    for (const DocumentControl& c : m_member.controls)
        if (c.kind == DocumentControl::Kind::List || c.kind == DocumentControl::Kind::Lines)
            lists.push_back(control<rt::list::ListControl>(QString::fromLatin1(c.name)));
    return lists;
}

void DocumentWindow::newDocument()
{
    if (!offerSave(false))
        return;
    startNewDocument();
    if_changed = false;
    if_xjchanged = false;
    dw_1->setReadOnly(false);
    dw_2->setReadOnly(false);
    dw_1->setFocus();
}

void DocumentWindow::deleteDocument()
{
    rt::list::ListStore& header = *dw_1->store();
    if (header.rowCount() == 0)
        return;
    if (common::globals().uxgqx != QStringLiteral("1")) {
        const char* refused = m_member.texts.deleteRefused;
        refusal(refused ? QString::fromUtf8(refused) : QStringLiteral("你不具备删除数据权限"),
                m_member.texts.rightsRefusedWithStopSign);
        if_changed = false;
        return;
    }
    // What is being typed is taken as by any command, before the delete is asked about.
    takePendingText(typedLists());
    const char* question = m_member.texts.deleteQuestion;
    if (ask(QStringLiteral("提示"), question ? QString::fromUtf8(question) : QStringLiteral("请确认是否删除当前记录?"),
            false)
        != 1)
        return;
    // The delete empties the header under the cursor, and so does the new document after it.
    const FocusPark park(*clientArea(), *dw_1, typedLists());
    const rt::list::RowStatus status = header.rowStatus(1);
    if (status == rt::list::RowStatus::New || status == rt::list::RowStatus::NewModified) {
        // Never stored: there is nothing to delete and nothing is logged; the input gives way
        // to a new document, and the operator is told the document is gone.
        triggerEvent(QStringLiteral("open"));
        if_changed = false;
        if_xjchanged = false;
        notice(QStringLiteral("删除成功!"));
        return;
    }
    // The stored number, also when the form shows an edited one.
    const QString number = header.item(1, u"djhm", rt::list::Buffer::Primary, true).toString();
    const DocumentWriteResult removed = writer().deleteDocument({*dw_1->store(), {dw_2->store()}, dw_3->store()});
    if (!removed.written) {
        deleteFailed(removed);
        loadDocument(number);
        return;
    }
    const bool logsNumber = m_member.numberInLogs == NumberInLogs::SaveAndDelete
                            || m_member.numberInLogs == NumberInLogs::DeleteOnly;
    common::f_log(common::globals().uname, QString::fromUtf8(m_member.texts.deletedLog) + (logsNumber ? number : QString()));
    triggerEvent(QStringLiteral("open"));
    // The new document in its place holds no edit yet.
    if_changed = false;
    if_xjchanged = false;
    notice(QStringLiteral("删除成功!"));
}

void DocumentWindow::step(Step move)
{
    if (!offerSave(true))
        return;
    const int count = dw_4->store()->rowCount();
    const int row = std::max(1, dw_4->getRow());
    int target = 0;
    switch (move) {
    case Step::Newest:
        if (m_member.newestStep == NewestStep::GoesFromTheNewDocument)
            target = row == 2 || count < 2 ? 0 : 2;
        else
            target = row == 1 ? 0 : 2;
        break;
    case Step::Newer:
        target = row <= 2 ? 0 : row - 1;
        break;
    case Step::Older:
        target = row >= count ? 0 : row + 1;
        break;
    case Step::Oldest:
        target = row >= count ? 0 : count;
        break;
    }
    if (target == 0) {
        notice(move == Step::Newer || move == Step::Newest ? QStringLiteral("已到文件头")
                                                           : QStringLiteral("已到文件尾"));
        return;
    }
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_4->setRow(target);
    // The arrow pressed keeps the focus through the step: disabled while it has it, it would
    // hand it on to the next control, the header's number, where the keys typed next would
    // land (a line list taking it would add a line).
    QWidget* pressed = QApplication::focusWidget();
    const bool arrowHadFocus = pressed && isStepButton(pressed);
    if (arrowHadFocus)
        clientArea()->setFocus();
    wf_butdi();
    const QString number = wf_data_nav(*dw_4);
    const bool stored = loadDocument(number);
    wf_buten();
    if (arrowHadFocus && clientArea()->hasFocus())
        pressed->setFocus();
    // Gone meanwhile, it gave way to a new document: one never saved is never taken for stored.
    if (!stored)
        if_add = true;
}

void DocumentWindow::reopen()
{
    if (!offerSave(false))
        return;
    const QString number = pickDocumentNumber(QString::fromLatin1(m_member.pickList),
                                              m_member.listsByWarehouse ? warehousePattern() : QString());
    if (number.isEmpty())
        return;
    loadDocument(number);
}

} // namespace documents

/*
 * Builds the document windows' message texts and shows them through rt::messageBox; the failure
 * functions take their cause from the shared rt::sqlca(), so call them before another statement
 * can fail there.
 */
#include "document_messages.h"

#include "document_writer.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "ui/message_box.h"

namespace documents {

void notice(const QString& text)
{
    rt::messageBox(QStringLiteral("提示"), text);
}

void outcome(const QString& text)
{
    rt::messageBox(QStringLiteral("请注意:"), text);
}

void saveFailed(const QString& failed)
{
    // Copied before the box opens, so the box and the warning report the same failure.
    const rt::SqlStatus failure = rt::sqlca().lastFailure();
    outcome(rt::saveFailedText(failure, failed));
    rt::warnFailure(failure);
}

void deleteFailed(const DocumentWriteResult& removed)
{
    // A conflict is told by document number alone; the transaction's last failure is neither read
    // nor sent to the warning channel.
    if (removed.conflict) {
        outcome(changedElsewhere(removed.number));
        return;
    }
    const rt::SqlStatus failure = rt::sqlca().lastFailure();
    notice(rt::saveFailedText(failure, QStringLiteral("删除失败!")));
    rt::warnFailure(failure);
}

int ask(const QString& title, const QString& text, bool withCancel)
{
    return rt::messageBox(title, text, rt::MessageIcon::Question,
                          withCancel ? rt::MessageButtons::YesNoCancel : rt::MessageButtons::YesNo);
}

QString changedElsewhere(const QString& number)
{
    return QStringLiteral("单据[") + number + QStringLiteral("]已被其他操作员修改或删除,请重新打开后再修改!");
}

} // namespace documents

/*
 * Numbers marks from one counter shared by the whole process and stores them as table rows, so the
 * database's own rollback decides whether a mark is still there.
 */
#include "update_mark.h"

#include "db/transaction.h"

#include <atomic>

namespace rt::list {
namespace {

std::atomic<quint64> g_lastMark{0};

const QString kCreate = QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS list_update_marks (mark INTEGER PRIMARY KEY)");

} // namespace

quint64 UpdateMark::place(rt::Transaction& transaction, rt::SqlStatus* status)
{
    *status = transaction.execute(kCreate);
    if (!status->ok())
        return 0;
    // The first mark is 1, which leaves 0 free to mean failure. A number whose insert fails is not
    // used again.
    const quint64 mark = ++g_lastMark;
    *status = transaction.execute(QStringLiteral("INSERT INTO temp.list_update_marks (mark) VALUES (?)"),
                                  rt::SqlParams::positional({rt::Value(qint64(mark))}));
    return status->ok() ? mark : 0;
}

bool UpdateMark::stands(rt::Transaction& transaction, quint64 mark)
{
    // After a ROLLBACK the table may be gone with the mark: creating it again keeps
    // the question from failing.
    if (!transaction.execute(kCreate).ok())
        return false;
    rt::Value found;
    const rt::SqlStatus status = transaction.selectInto(
        QStringLiteral("SELECT count(*) FROM temp.list_update_marks WHERE mark = ?"),
        rt::SqlParams::positional({rt::Value(qint64(mark))}), {&found});
    // A failed query counts as a mark that is gone.
    return status.ok() && found.toInteger() > 0;
}

} // namespace rt::list

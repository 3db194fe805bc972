#pragma once

#include "ui/dialog_request.h"

#include <QString>

#include <functional>

namespace rt::list {
class ListStore;
}

namespace masterdata {

// Whether the log line of a failed write carries errtext, the database's reason, after its
// `…维护失败`, or ends there.
enum class FailureLog { WithReason, Plain };

// Writes what the store holds changed and commits; a refused write is rolled back, the
// database's reason kept in errtext, and the rows keep their changes for another try. True
// when written. `underLock`, where given, runs first under the write's lock (what the rows
// take from stored rows, read where no other program's lock makes the reading fail); false (a
// reading failed) fails the write as a refused one.
bool writeAndCommit(rt::list::ListStore& store, const std::function<bool()>& underLock = {});

// Tells a write the database refused, under `title`: `failed` with the cause on the next line;
// SQLite's own text goes to the warning channel. The write is made under an
// rt::CauseToldBySave, so that the list's box leaves the cause to this one.
void tellWriteFailure(const QString& title, const QString& failed,
                      rt::MessageIcon icon = rt::MessageIcon::Information);

// tellWriteFailure for a write of `store` that writeAndCommit found refused: a row another
// program changed or deleted since it was read is told first, in a box as the list's own box
// of a database error, then `failed`.
void tellRefusedWrite(const rt::list::ListStore& store, const QString& title, const QString& failed);

// The same as writeAndCommit, under an rt::CauseToldBySave, then tells the operator
// (`success`, or `failure` with its cause; a row another program changed or deleted since it
// was read is told first, as tellRefusedWrite says) and logs the outcome as `<logSubject>维护成功`, or
// `<logSubject>维护失败`, followed by errtext as `failureLog` says.
bool writeTellAndLog(rt::list::ListStore& store, const QString& title, const QString& success, const QString& failure,
                     const QString& logSubject, FailureLog failureLog);

// The log text of a save's outcome: `<logSubject>维护成功`, or `<logSubject>维护失败` with
// errtext after it as `failureLog` says.
QString maintenanceLogText(const QString& logSubject, bool written, FailureLog failureLog);

} // namespace masterdata

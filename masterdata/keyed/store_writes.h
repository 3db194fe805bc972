#pragma once

#include <QString>

namespace rt::list {
class ListStore;
}

namespace masterdata {

// Writes what the store holds changed and commits; a refused write is rolled back and the
// rows keep their changes for another try. True when written.
bool writeAndCommit(rt::list::ListStore& store);

// The same, then tells the operator (`success` or `failure`, under `title`; a row another
// program changed or deleted since it was read is told as such) and logs the
// outcome as `<logSubject>维护成功`, or `<logSubject>维护失败` followed by errtext.
bool writeTellAndLog(rt::list::ListStore& store, const QString& title, const QString& success, const QString& failure,
                     const QString& logSubject);

} // namespace masterdata

#pragma once

#include <QString>

namespace rt::list {
class ListStore;
}

namespace masterdata {

// The save of the master-data lists and entry dialogs that log their outcome: the store is
// written and committed, "存盘成功!" is shown (title "提示框") and `savedLog` logged for the
// operator; a refusal rolls back, keeps the rows with their states, shows "存盘失败!" and logs
// `failedLog`. True when written.
bool saveAndLog(rt::list::ListStore& store, const QString& savedLog, const QString& failedLog);

} // namespace masterdata

#pragma once

#include "masterdata/keyed/entry_dialog.h"

namespace cash {

// The look the two opening balance dialogs share: the form in its frame, "确定[&C]" and
// "退出[&E]", the one required code and its message, the log texts `<logSubject>维护成功`
// and `…维护失败`.
masterdata::EntryDialogLook openingBalanceDialog(const QString& table, const QString& definition,
                                                 const QString& requiredColumn, const QString& requiredMessage,
                                                 const QString& logSubject);

} // namespace cash

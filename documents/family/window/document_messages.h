#pragma once

#include <QString>

namespace documents {

struct DocumentWriteResult;

// The message boxes of the document windows.

// A check or a notice: title "提示", information icon, OK.
void notice(const QString& text);
// The outcome of a save or a delete: title "请注意:", information icon, OK.
void outcome(const QString& text);
// The outcome of a save the database refused: `failed` with the cause of the transaction's
// last failure after it. SQLite's own text goes to the warning channel, never into the box;
// the operation log records what was done, so a refused save leaves it as it was.
void saveFailed(const QString& failed = QStringLiteral("数据保存失败!"));
// The outcome of a delete that failed: a document another program changed or deleted
// meanwhile as such, else "删除失败!" with the database's cause after it.
void deleteFailed(const DocumentWriteResult& removed);
// What a save that met a row another program changed or deleted tells about document `number`.
QString changedElsewhere(const QString& number);
// A question with Yes and No (and Cancel when `withCancel`): 1 Yes, 2 No, 3 Cancel.
int ask(const QString& title, const QString& text, bool withCancel);

} // namespace documents

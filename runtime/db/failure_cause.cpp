#include "failure_cause.h"

#include <QDebug>

#include <sqlite3.h>

namespace rt {
namespace {

// SQLite's primary result codes by name; the extended codes share their low byte.
const char* codeName(int primary)
{
    switch (primary) {
    case SQLITE_ERROR: return "SQLITE_ERROR";
    case SQLITE_INTERNAL: return "SQLITE_INTERNAL";
    case SQLITE_PERM: return "SQLITE_PERM";
    case SQLITE_ABORT: return "SQLITE_ABORT";
    case SQLITE_NOMEM: return "SQLITE_NOMEM";
    case SQLITE_INTERRUPT: return "SQLITE_INTERRUPT";
    case SQLITE_IOERR: return "SQLITE_IOERR";
    case SQLITE_NOTFOUND: return "SQLITE_NOTFOUND";
    case SQLITE_CANTOPEN: return "SQLITE_CANTOPEN";
    case SQLITE_PROTOCOL: return "SQLITE_PROTOCOL";
    case SQLITE_EMPTY: return "SQLITE_EMPTY";
    case SQLITE_SCHEMA: return "SQLITE_SCHEMA";
    case SQLITE_TOOBIG: return "SQLITE_TOOBIG";
    case SQLITE_MISMATCH: return "SQLITE_MISMATCH";
    case SQLITE_MISUSE: return "SQLITE_MISUSE";
    case SQLITE_NOLFS: return "SQLITE_NOLFS";
    case SQLITE_AUTH: return "SQLITE_AUTH";
    case SQLITE_FORMAT: return "SQLITE_FORMAT";
    case SQLITE_RANGE: return "SQLITE_RANGE";
    case SQLITE_CONSTRAINT: return "SQLITE_CONSTRAINT";
    default: return nullptr;
    }
}

} // namespace

QString failureCause(const SqlStatus& failure)
{
    if (!failure.failed() || failure.sqlDbCode == dbcode::kForeignKey)
        return QString();
    const int code = failure.sqlDbCode;
    if (code == 0)
        return QString();
    if (code < 0)
        return QStringLiteral("数据库错误:%1").arg(code);
    if (heldByAnotherClient(failure))
        return QStringLiteral("数据库正被其他操作员使用,请稍后再保存!");
    switch (code & 0xFF) {
    case SQLITE_READONLY:
        return QStringLiteral("数据库文件只读,不能保存!");
    case SQLITE_FULL:
        return QStringLiteral("磁盘空间不足,不能保存!");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("数据库文件已损坏,请用备份恢复!");
    // The system refused the file or its journal: its rights, an immutable file, a disk
    // that fails or went away, a file larger than the system handles.
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_NOLFS:
        return QStringLiteral("数据库文件无法读写,请检查文件的权限和磁盘!");
    case SQLITE_CONSTRAINT:
        return QString();
    default:
        break;
    }
    const char* name = codeName(code & 0xFF);
    return QStringLiteral("数据库错误:") + (name ? QString::fromLatin1(name) : QString::number(code));
}

QString failureText(const SqlStatus& failure)
{
    const QString cause = failureCause(failure);
    if (!cause.isEmpty() || !failure.failed())
        return cause;
    // Code 0 is no SQLite failure: the list's own refusal, in its own words.
    if (failure.sqlDbCode == 0)
        return failure.sqlErrText;
    // A trigger's guard says why in the system's words; other keys have no words of their own.
    if (failure.sqlDbCode == SQLITE_CONSTRAINT_TRIGGER)
        return failure.sqlErrText;
    return QStringLiteral("数据库错误:") + QString::fromLatin1(codeName(SQLITE_CONSTRAINT));
}

QString saveFailedText(const SqlStatus& failure, const QString& failed)
{
    const QString cause = failureCause(failure);
    return cause.isEmpty() ? failed : failed + QLatin1Char('\n') + cause;
}

bool heldByAnotherClient(const SqlStatus& failure)
{
    const int primary = failure.failed() && failure.sqlDbCode > 0 ? failure.sqlDbCode & 0xFF : 0;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

void warnFailure(const SqlStatus& failure)
{
    if (!failure.failed())
        return;
    const char* name = failure.sqlDbCode > 0 ? codeName(failure.sqlDbCode & 0xFF) : nullptr;
    qWarning("database failure %d%s%s: %s", failure.sqlDbCode, name ? " " : "", name ? name : "",
             qUtf8Printable(failure.sqlErrText));
}

QString valueInMessage(const QString& value)
{
    constexpr qsizetype kShown = 50;
    return value.size() <= kShown ? value : value.left(kShown - 1) + QStringLiteral("…");
}

} // namespace rt

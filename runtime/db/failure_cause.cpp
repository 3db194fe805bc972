#include "failure_cause.h"

#include <QDebug>
#include <QDir>
#include <QStringList>

#include <algorithm>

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

// The cause of a failure SQLite found, when its code names one: another client holding the
// database, the file or the disk. Empty for any other failure.
QString namedCause(const SqlStatus& failure)
{
    if (heldByAnotherClient(failure))
        return QStringLiteral("数据库正被其他操作员使用,请稍后再保存!");
    if (failure.sqlDbCode == SQLITE_READONLY_DIRECTORY)
        return QStringLiteral("数据库文件所在的文件夹只读,不能保存!");
    switch (failure.sqlDbCode & 0xFF) {
    case SQLITE_READONLY:
        return QStringLiteral("数据库文件只读,不能保存!");
    case SQLITE_FULL:
        return QStringLiteral("磁盘空间不足,不能保存!");
    case SQLITE_CORRUPT:
        return QStringLiteral("数据库文件已损坏,请用备份恢复!");
    // The header is not SQLite's: another program's file, or one damaged at its start.
    case SQLITE_NOTADB:
        return QStringLiteral("该文件不是数据库文件或已损坏,请用备份恢复!");
    // The system refused the file or its journal: its rights, an immutable file, a disk
    // that fails or went away, a file larger than the system handles.
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_NOLFS:
        return QStringLiteral("数据库文件无法读写,请检查文件的权限和磁盘!");
    default:
        return QString();
    }
}

// The table columns a NOT NULL, UNIQUE or PRIMARY KEY refusal names, as SQLite words it:
// "NOT NULL constraint failed: jldw.jl", "UNIQUE constraint failed: kcpd.spdm, kcpd.ckdm".
// The labels of them all joined, or empty when one of them has none: a key named in part
// would send the operator to the wrong field.
QString refusedColumnLabels(const QString& text, const ColumnLabels& labels)
{
    const QLatin1String before("failed: ");
    const qsizetype named = text.indexOf(before);
    if (!labels || named < 0)
        return QString();
    QStringList shown;
    for (const QString& item : text.mid(named + before.size()).split(QLatin1String(", "))) {
        const qsizetype dot = item.indexOf(QLatin1Char('.'));
        const QString label = dot > 0 ? labels(item.left(dot).trimmed(), item.mid(dot + 1).trimmed()) : QString();
        if (label.isEmpty())
            return QString();
        shown.append(label);
    }
    return shown.join(QStringLiteral("、"));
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
    if (const QString cause = namedCause(failure); !cause.isEmpty())
        return cause;
    if ((code & 0xFF) == SQLITE_CONSTRAINT)
        return QString();
    const char* name = codeName(code & 0xFF);
    return QStringLiteral("数据库错误:") + (name ? QString::fromLatin1(name) : QString::number(code));
}

QString failureText(const SqlStatus& failure, const ColumnLabels& labels)
{
    const QString cause = failureCause(failure);
    if (!cause.isEmpty() || !failure.failed())
        return cause;
    // Code 0 is no SQLite failure: the list's own refusal, in its own words.
    if (failure.sqlDbCode == 0)
        return failure.sqlErrText;
    switch (failure.sqlDbCode) {
    // A trigger's guard says why in the system's words.
    case SQLITE_CONSTRAINT_TRIGGER:
        return failure.sqlErrText;
    case SQLITE_CONSTRAINT_NOTNULL: {
        const QString column = refusedColumnLabels(failure.sqlErrText, labels);
        return column.isEmpty() ? QStringLiteral("有必须填写的项目为空,不能保存!") : column + QStringLiteral("不能为空!");
    }
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY: {
        const QString key = refusedColumnLabels(failure.sqlErrText, labels);
        return key.isEmpty() ? QStringLiteral("该记录已存在,不能重复保存!") : QStringLiteral("该") + key + QStringLiteral("已存在!");
    }
    default:
        return QStringLiteral("数据库错误:") + QString::fromLatin1(codeName(SQLITE_CONSTRAINT));
    }
}

QString readFailureText(const SqlStatus& failure, const ColumnLabels& labels)
{
    return failure.failed() && failure.sqlDbCode > 0 && !namedCause(failure).isEmpty() ? shownCause(failure)
                                                                                         : failureText(failure, labels);
}

QString shownCause(const SqlStatus& failure)
{
    if (!failure.failed())
        return QString();
    const int code = failure.sqlDbCode;
    if (code == dbcode::kForeignKey)
        return QStringLiteral("该数据与其它资料相关联,不能这样修改或删除!");
    if (code == dbcode::kNotConnected)
        return QStringLiteral("未连接数据库,请重新启动本系统!");
    if (code <= 0)
        return QStringLiteral("数据库操作失败,请与系统管理员联系!");
    // The causes a save is told in words of saving, here in words of any work.
    if (heldByAnotherClient(failure))
        return QStringLiteral("数据库正被其他操作员使用,请稍后再试!");
    if (code == SQLITE_READONLY_DIRECTORY)
        return QStringLiteral("数据库文件所在的文件夹只读,请检查文件夹的权限!");
    switch (code & 0xFF) {
    case SQLITE_READONLY:
        return QStringLiteral("数据库文件只读,请检查文件的权限!");
    case SQLITE_FULL:
        return QStringLiteral("磁盘空间不足,请清理磁盘后再试!");
    default:
        break;
    }
    if (const QString cause = namedCause(failure); !cause.isEmpty())
        return cause;
    switch (code) {
    case SQLITE_CONSTRAINT_NOTNULL:
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return failureText(failure);
    // A guard written for the operator says why in Chinese; one written for the code that
    // reads it (a number held by another row) is no text for the operator.
    case SQLITE_CONSTRAINT_TRIGGER:
        if (std::any_of(failure.sqlErrText.cbegin(), failure.sqlErrText.cend(),
                        [](QChar c) { return c.script() == QChar::Script_Han; }))
            return failure.sqlErrText;
        break;
    default:
        break;
    }
    if ((code & 0xFF) == SQLITE_CONSTRAINT)
        return QStringLiteral("该操作被数据库拒绝,请与系统管理员联系!");
    return QStringLiteral("数据库操作失败,请与系统管理员联系!");
}

QString warnedCause(const SqlStatus& failure)
{
    warnFailure(failure);
    return shownCause(failure);
}

QString openFailureText(const SqlStatus& failure, const QString& path)
{
    const QString cause = failure.failed() && failure.sqlDbCode > 0 ? namedCause(failure) : QString();
    return cause.isEmpty() ? failure.sqlErrText : cause + QLatin1Char('\n') + QDir::toNativeSeparators(path);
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

#pragma once

#include "sql_status.h"

#include <QString>

#include <functional>

namespace rt {

// A failed statement or commit in the operator's words, by its SQLite result code: the
// database busy or locked by another client, a read-only file, a full disk, a damaged
// file or one that is no database, a file the system does not let it read or write, or
// "数据库错误:" with SQLite's code name. Empty for a refusal by a constraint
// (547, a trigger's guard, a unique key): the caller's own text for it stands. SQLite's
// English text is never part of it; it belongs to the operation log.
QString failureCause(const SqlStatus& failure);

// The text the operator knows a table's column by ("计量代码" for jldw.jl), empty where the
// caller knows none.
using ColumnLabels = std::function<QString(const QString& table, const QString& column)>;

// The failure alone, as a box that has no text of its own shows it: its cause; a trigger's
// guard text as the trigger says it; a value missing or a key taken, by the labels of the
// columns SQLite names ("计量代码不能为空!", "该计量代码已存在!") or in general words where
// `labels` knows none; "数据库错误:SQLITE_CONSTRAINT" for another constraint.
QString failureText(const SqlStatus& failure, const ColumnLabels& labels = {});

// failureText for a failure that came while rows were read: a cause the file, the disk or
// another client gives is told in words of any work ("请稍后再试!"), as shownCause words it,
// never in words of saving.
QString readFailureText(const SqlStatus& failure, const ColumnLabels& labels = {});

// The failure as the line under a box's own first line ("数据汇总失败!") shows it, always in
// the operator's words and never SQLite's: another client holding the database, a read-only
// file, a full disk, a damaged file or one that is no database, a file that cannot be read or
// written; a value missing or a key taken in general words; a row still used elsewhere; a
// trigger's guard text where the trigger says it in the operator's language; otherwise a
// failure to take to whoever looks after the installation. Empty for no failure. The caller
// writes SQLite's own text to the warning channel (warnFailure), or calls warnedCause.
QString shownCause(const SqlStatus& failure);

// shownCause for a box about to be shown, with SQLite's own text written to the warning
// channel first (warnFailure): the one call a box's caller makes.
QString warnedCause(const SqlStatus& failure);

// Why the database file at `path` could not be opened (or upgraded), for the box that ends
// the start-up: the cause in the operator's words with the file's path on the next line, or
// the failure's own text where its code names no cause (the system's own words: a failed
// upgrade's statement, a file of another program's schema).
QString openFailureText(const SqlStatus& failure, const QString& path);

// "数据保存失败!" (or the caller's `failed`) with the cause of `failure` on the next line,
// or alone when `failure` names none.
QString saveFailedText(const SqlStatus& failure, const QString& failed = QStringLiteral("数据保存失败!"));

// Whether `failure` is another client holding the database (busy or locked).
bool heldByAnotherClient(const SqlStatus& failure);

// Writes `failure` with SQLite's own text as a Qt warning (standard error on a console, else
// where Qt sends its messages, the system journal), for whoever looks after the installation; the operator's box shows failureCause() instead.
void warnFailure(const SqlStatus& failure);

// While one lives, the write under way tells its failure itself (saveFailedText), so a list's
// own database-error box leaves it the failures that have a cause, and the operator reads the
// cause once, after the failure text; or every failure, for a write whose outcome has a text
// of its own whatever failed. Scopes nest.
class CauseToldBySave {
public:
    enum class Told { Causes, EveryFailure };

    explicit CauseToldBySave(Told told = Told::Causes) : m_told(told) { ++depth(told); }
    ~CauseToldBySave() { --depth(m_told); }
    CauseToldBySave(const CauseToldBySave&) = delete;
    CauseToldBySave& operator=(const CauseToldBySave&) = delete;

    // Whether a box about `failure` is left to the save.
    static bool leftToSave(const SqlStatus& failure)
    {
        return depth(Told::EveryFailure) > 0 || (depth(Told::Causes) > 0 && !failureCause(failure).isEmpty());
    }

private:
    static int& depth(Told told)
    {
        static int depths[2] = {0, 0};
        return depths[told == Told::Causes ? 0 : 1];
    }

    Told m_told;
};

// `value` as a message repeats it: at most 50 characters, a longer one cut with "…".
QString valueInMessage(const QString& value);

} // namespace rt

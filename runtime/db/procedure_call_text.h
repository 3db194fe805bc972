#pragma once

#include "sql_params.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace rt {

// A procedure call written as SQL text, read into a name and bound arguments:
//   exec p_log 'admin', '销售单数据维护成功!'
//   execute dbo.p_hltjs;1 @d1='2014-01-01', @d2='2014-12-31'
//   call p_log('admin', 'text')
// The owner ("dbo.") and the group number (";1") are dropped. Arguments are string
// literals (a doubled quote inside stands for one quote), numbers, NULL or bare
// words (taken as text), each optionally named @name = value; positional ones come
// first. The values become data, never SQL: a quote inside an argument stays a quote.
struct ProcedureCallText {
    QString name;
    SqlParams arguments;

    // True when `text` starts with EXEC, EXECUTE (not EXECUTE IMMEDIATE) or CALL.
    static bool looksLikeCall(QStringView text);
    // The call, or no value with the reason in `error`.
    static std::optional<ProcedureCallText> parse(QStringView text, QString* error);
};

} // namespace rt

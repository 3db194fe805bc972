#pragma once

#include "db/sql_params.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace rt {
class Transaction;
}

namespace common {

// The code proposed for a new row of a code list: the numeric maximum of the stored codes that
// are all digits (after trimming) plus 1, zero-filled to `width` digits, never one already
// taken. Codes with letters do not count ("A01" beside "001" gives "002"); "9" beside "123"
// gives "124", not text order. When the next number needs more than `maxWidth` digits the
// width is used up: no code is proposed and `exhausted` says so, for the window to tell the
// operator.
//
// `prefix` narrows the numbering to the codes that start with it (a subject under its category:
// prefix "001" numbers "001001", "001002" …); only the digits after the prefix are counted and
// the proposal carries the prefix again.
struct CodeProposal {
    QString code;
    bool exhausted = false;
    bool failed = false;  // the stored codes could not be read
};

struct CodeRule {
    int width = 3;
    int maxWidth = 0;  // 0: the same as width
    QString prefix;
};

CodeProposal nextCode(const QStringList& storedCodes, const CodeRule& rule);

// The same over the codes that `sql` selects (one column), with its bound values.
CodeProposal nextCode(rt::Transaction& transaction, QStringView sql, const rt::SqlParams& params,
                      const CodeRule& rule);

} // namespace common

#pragma once

#include <QString>

namespace rt {
class Transaction;
}

namespace app {

// The schema version this program expects.
inline const QString kSchemaVersion = QStringLiteral("V8.M.4");

// 1 when the schema version stored in bz of the partner row "zzsys" is exactly `version`
// (case, blanks and length count), 0 when it differs. A null bz stands for "V5.0.0"; a
// missing row or a failed read compares as the empty text. A null `version` gives 1.
int f_ver(rt::Transaction& transaction, const QString& version);

} // namespace app

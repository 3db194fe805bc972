#pragma once

#include "common/functions/next_code.h"

#include <QString>

namespace rt {
class Transaction;
}

namespace masterdata {

// Partner codes are four digits ("0001" …). The proposal is the numeric maximum of the
// all-digit codes plus 1, never one already taken; the reserved rows 'zzsys' and '零售' and
// codes with letters do not count. After "9999" nothing is proposed (exhausted).
common::CodeProposal nextPartnerCode(rt::Transaction& transaction);

// Whether a stored partner's code, or name, trimmed of blanks, equals the text as typed.
// A count that cannot be read counts as unused: the table's key decides at the save.
bool partnerCodeInUse(rt::Transaction& transaction, const QString& typed);
bool partnerNameInUse(rt::Transaction& transaction, const QString& typed);

// The mnemonic of a short name: the upper-case pinyin initials.
QString partnerMnemonic(const QString& shortName);

} // namespace masterdata

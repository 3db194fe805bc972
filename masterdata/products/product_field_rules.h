#pragma once

#include "common/functions/next_code.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace rt {
class Transaction;
class Value;
}
namespace rt::list {
class ListStore;
}

namespace masterdata {

// The own code proposed for a new product of the minor category `spxl` (under every major
// category): the numeric maximum of the stored own codes + 1, three digits wide, at most
// five ("009" → "010", "00005" → "006", "999" and "1000" → "1001").
common::CodeProposal nextOwnCode(rt::Transaction& transaction, const QString& spxl);

// A typed own code: three to five digits.
bool isOwnCode(const QString& text);

// The composed product code: the trimmed maker, the major and minor categories and the own
// code. None when a part is null (an empty part counts as empty) or when the code would
// not fit the 30 bytes of spdm.
std::optional<QString> composeProductCode(const rt::Value& maker, const rt::Value& major, const rt::Value& minor,
                                          const rt::Value& ownCode);

// The rules that run when the operator changes a field of the product form: a typed product
// code must be new, a typed own code must be an own code and composes the code, a name sets
// the mnemonic, a chosen minor category proposes the next own code and composes the code.
// `data` is the new value, not yet in the row. 0 accepts it, 1 refuses it (the operator has
// been told why and the focus stays).
long applyProductFieldRule(rt::list::ListStore& form, int row, QStringView column, const QString& data,
                           rt::Transaction& transaction);

} // namespace masterdata

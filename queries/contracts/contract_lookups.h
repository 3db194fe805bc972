#pragma once

#include "value/value.h"

#include <QString>

namespace rt {
class Transaction;
}
namespace rt::list {
class ListStore;
}

namespace queries {

// A bank and an account, each without its surrounding blanks, run together; null when
// either is null.
rt::Value joinedBankAccount(const rt::Value& bank, const rt::Value& account);

// The particulars of a partner that a contract's buyer block takes; empty texts for a code
// that names no partner.
struct BuyerParticulars {
    QString unit, address, phone, fax, representative, bankAccount, tax, postcode, agent;
};
BuyerParticulars readBuyer(rt::Transaction& transaction, const QString& orderno);
// Writes the nine buyer columns of the header row. The representative and the agent are
// cut to the ten characters their columns hold.
void writeBuyer(rt::list::ListStore& header, int row, const BuyerParticulars& buyer);

// The product particulars a contract line takes: a price of 0 and empty texts for a code
// that names no product.
struct LineProduct {
    QString model, name, unit;
    rt::Value price;
};
LineProduct readProduct(rt::Transaction& transaction, const QString& spdm);
// Writes model, name, unit, price and code into the line; the amount stays as it was.
void writeLineProduct(rt::list::ListStore& lines, int row, const QString& spdm, const LineProduct& product);

// The line amount for the value just typed times the other factor stored in the line,
// rounded to two places; text that is no number counts as 0, and so does an empty factor.
rt::Value lineAmount(const QString& typed, const rt::Value& otherFactor);

} // namespace queries

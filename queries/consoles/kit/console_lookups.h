#pragma once

#include <QString>

#include <optional>

class QLineEdit;

namespace rt::list {
class ListControl;
}
namespace rt::widgets {
class DropDownListBox;
}

namespace queries {

// The console's hidden list takes `definition`, is bound and retrieved; every row's `column`
// becomes an entry of `list`, then one empty entry. What the retrieval gives is not examined: a
// source without rows leaves the empty entry alone.
void fillDropDown(rt::list::ListControl& dw_1, rt::widgets::DropDownListBox& list, const QString& definition,
                  const QString& column);

// One column of the one row a code finds (the code bound): a product's spmc or xh by its spdm,
// a partner's unit by its orderno, a warehouse's ckdm by its ckmc. Empty when no row has it.
QString productColumn(const QString& spdm, const QString& column);
QString partnerName(const QString& orderno);
// The code of the one row whose name is `name`: `fallback` when none is found, so that the
// condition compares the name itself.
QString lookedUpCode(const QString& sql, const QString& name, const QString& fallback);

// Opens w_sel_cpxx_1 and waits; the picked product's `column` (spmc or xh), or with no column
// its code, goes into `field`. A code without a product empties the field; a cancelled picker
// changes nothing.
void pickProductInto(QLineEdit& field, const QString& column);

// Opens w_sel_khxx (with `kind`: "kh", "gys", or none) and waits: the picked code, or "-1".
QString pickPartner(const QString& kind);
// Opens w_sel_khxx with `kind` and waits: the name of the partner picked, empty for a code
// without a partner; nothing when cancelled. Unlike pickPartner, the code is looked up as the
// picker hands it back, untrimmed.
std::optional<QString> pickPartnerAsHanded(const QString& kind);

// Makes current the first entry after the list's first whose text begins with `name` (`exact`:
// equals it); an empty name, or one that no entry carries, leaves the list as it was.
void choosePartnerEntry(rt::widgets::DropDownListBox& list, const QString& name, bool exact);

} // namespace queries

#pragma once

#include "type_ahead_box.h"

namespace common {

// The type-ahead filter box: the list keeps only the rows whose column contains the text
// typed, without regard to case, anywhere in the value; leading blanks are not searched
// for, trailing ones are; a typed % stands for any run of characters and _ for any one.
// The filter replaces whatever filter the list had; the list is
// sorted again by its sort and goes back to its first row. A box of blanks shows every row.
class sle_filter : public TypeAheadBox {
    Q_OBJECT

public:
    using TypeAheadBox::TypeAheadBox;

protected:
    int search(const QString& text) override;
    int searchNothing() override;
    QString searchedText() const override;
    // The list's filter is the one searching for `text` sets: the boxes bound to one list share it.
    bool standsSearched(const QString& text) const override;

private:
    int apply(const QString& filter, const QString& text);
};

} // namespace common

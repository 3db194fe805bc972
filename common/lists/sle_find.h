#pragma once

#include "type_ahead_box.h"

namespace common {

// The type-ahead find box: the list's current row moves to the first row whose column
// begins with the text typed, exactly as typed, without regard to case; the list's filter
// and sort stay. A text no row begins with beeps, is taken back by one character, and the
// current row stays.
class sle_find : public TypeAheadBox {
    Q_OBJECT

public:
    using TypeAheadBox::TypeAheadBox;

protected:
    int search(const QString& text) override;
    int searchNothing() override;
    QString searchedText() const override { return text(); }
};

} // namespace common

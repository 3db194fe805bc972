#pragma once

#include "documents/quotation/window/w_bjd.h"

namespace documents::quotation {

// 报价单, the view: one stored quotation opened by the number handed in the message, shown
// read-only with only 打印 and 退出 to press. A number not stored shows a blank header of the
// working day without handler, numbered over every document of the day. The header does not
// renumber on a date edit, Enter moves on in it, and its partner button leaves the partner
// drop-down as it was read. A double-click on a line's product code or
// name chooses that line's product through w_sel_cpxx_1 and fills the line, shown only: the
// view stays unchanged for its close. Its save, delete and new are the quotation window's,
// behind disabled buttons.
// Not a DocumentView: it is the quotation window w_bjd itself, whose header and line entry it keeps.
class w_bjd_v : public w_bjd {
    Q_OBJECT

public:
    explicit w_bjd_v(const rt::Clock& clock);

protected:
    long open() override;

private:
    void chooseLineProduct();
};

} // namespace documents::quotation

#pragma once

#include "document_pick_list.h"

namespace pickers {

// The supplier pick list: opened with a number, the mode (truncated toward zero), it hands
// back the chosen supplier's code in mode 1 and its name otherwise; 取消 hands back "".
class w_sle_gongyin : public DocumentPickList {
    Q_OBJECT

public:
    w_sle_gongyin(const PickListMember& member, const rt::Clock& clock);

    int in_i() const { return m_in_i; }

protected:
    long open() override;
    void choose(int row) override;
    void cancel() override;

private:
    int m_in_i = 0;
};

} // namespace pickers

#pragma once

#include "document_pick_list.h"

namespace pickers {

// The item picker: every item that has a category, narrowed by name as the operator types;
// it closes with an st_return_ylxx holding the chosen item's yldm and ylmc, or yldm " " when
// cancelled. It has no title bar.
class w_sel_ylxx : public DocumentPickList {
    Q_OBJECT

public:
    explicit w_sel_ylxx(const rt::Clock& clock);

protected:
    void choose(int row) override;
    void cancel() override;
};

} // namespace pickers

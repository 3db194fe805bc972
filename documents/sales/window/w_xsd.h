#pragma once

#include "documents/family/window/document_window.h"

namespace documents::sales {

// 销售单: the sales document, the first member of the document-window family. Over the
// family's window it gives the sales values (sales_member.cpp), the two prints, the serial
// import and the sales query.
class w_xsd : public DocumentWindow {
    Q_OBJECT

public:
    explicit w_xsd(const rt::Clock& clock);

private:
    void print(bool withSerials);
    void openSalesQuery();
    void importSerials();
};

} // namespace documents::sales

#include "header_refusals.h"

#include "documents/family/window/document_window.h"

namespace documents {

void tellEveryHeaderRefusal(DocumentWindow& window)
{
    window.on(QStringLiteral("dw_1"), QStringLiteral("itemerror"), [] { return 0; });
}

} // namespace documents

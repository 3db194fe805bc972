/*
 * Binds an itemerror handler that answers 0 on a named list of the document window, or on dw_1.
 */
#include "header_refusals.h"

#include "documents/family/window/document_window.h"

namespace documents {

void tellEveryRefusal(DocumentWindow& window, const QString& list)
{
    window.on(list, QStringLiteral("itemerror"), [] { return 0; });
}

void tellEveryHeaderRefusal(DocumentWindow& window)
{
    tellEveryRefusal(window, QStringLiteral("dw_1"));
}

} // namespace documents

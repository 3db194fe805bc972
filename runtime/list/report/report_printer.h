#pragma once

#include "page_selection.h"

#include <QString>

class QPrinter;

namespace rt::list {

class ReportDocument;

// Sends the pages of a report document to a printer: the sheet the document was laid
// out on, full page (the document draws its own margins), only the pages of the range.
class ReportPrinter {
public:
    // The pages printed, 0 when the range holds none of the document's pages (then no
    // job is started), -1 when the printer could not be opened (the reason in `error`).
    static int print(const ReportDocument& document, QPrinter& printer, const PageSelection& range, QString* error = nullptr);
    // The same into a PDF file at `path`.
    static int printToPdf(const ReportDocument& document, const QString& path, const PageSelection& range,
                          QString* error = nullptr);
};

} // namespace rt::list

#pragma once

#include "misfit.h"

#include <QStringList>

#include <any>
#include <functional>

namespace rt::list {
class ReportDocument;
}

namespace text_fit {

// Every text of the pages that does not fit its box at the layout's design size on a
// 96-dpi screen, in the font it prints in, less the padding the page renderer keeps.
std::vector<Misfit> misfitsInPages(const rt::list::ReportDocument& document, const QString& where);

// The print layouts of the documents the program holds (their names carry "_print").
QStringList documentPrints();
// The report layouts whose windows hand them to the preview as they show them; their names
// carry no "_print".
QStringList reportPrints();

// The print laid out with the rows it retrieves for the document `djhm` or the rows the
// definition holds; a print without either (one a window fills itself) with one row of sample
// values: every number
// 6250, every date a day of 2026, document numbers of their length. Without the definition
// `look` is not called and `error` says why.
void withPrint(const QString& definition, const QString& djhm,
               const std::function<void(const rt::list::ReportDocument& document)>& look, QString* error);
std::vector<Misfit> misfitsInPrint(const QString& definition, const QString& djhm);

// The preview windows, and what a document's print button hands them: the sale's print.
QStringList previewWindows();
std::any previewParm();

} // namespace text_fit

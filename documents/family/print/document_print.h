#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <functional>

namespace rt::list {
class ListControl;
}

namespace documents {

// The preview's mode of a document read by its number, with eight page texts.
inline constexpr qint16 kDocumentWithTexts = -3;

// The eight page texts a document print hands to the layout's text objects t_1 … t_8
// (texts[0] goes into t_1).
using PageTexts = std::array<QString, 8>;

// The lists of a document window that a print reads: the header form (dw_1), whose row 1
// gives the number, and the lines and cash part, which only accept a pending edit first.
struct PrintedLists {
    rt::list::ListControl& header;
    rt::list::ListControl* lines = nullptr;
    rt::list::ListControl* cash = nullptr;
};

// `text` without its surrounding blanks; a text without a value stays without one.
QString trimmedText(const QString& text);
// Both texts trimmed and run together; without a value when either has none, as a joined
// text of the scripts is.
QString joinedTrimmed(const QString& first, const QString& second);

// The texts most document prints hand over: t_1 and t_4 the company name as stored, t_2 and
// t_3 the account and the amount (`amountColumn`) of the payment part's row 1, t_5 the
// company's address and telephone trimmed and run together, t_6 its tax number, t_7 its bank
// and account run together (t_5 and t_7 without a value when either half has none), t_8 the
// handler of header row 1. A list without a row 1 gives empty texts.
PageTexts companyPageTexts(const rt::list::ListControl& header, const rt::list::ListControl* cash,
                           QStringView amountColumn = u"fkje");

// The page texts of a print laid out like the sales document's: the company name followed by
// `titleWord`, the account and `amountColumn` of the cash row (row 1 of dw_3), the footer
// lines uyw1-uyw3, the company's address and telephone and the handler of header row 1.
PageTexts cashDocumentPageTexts(const QString& titleWord, const rt::list::ListControl& dw_1,
                                const rt::list::ListControl& dw_3, QStringView amountColumn);

// A value of row 1 of `list` as text; no list or a list without a row 1 gives the empty text.
QString rowOneText(const rt::list::ListControl* list, QStringView column);

// A print button of a document window. The header, the lines and the cash part, in this
// order, take a value still being typed (their answers are not read: an accepted value runs
// the list's own change handling). Then, while `unsavedChanges()` says so, the print is
// refused with "当前记录已修改,请先保存?" and nothing opens; otherwise the document preview
// w_preview_dj (or the preview `previewClass` names, which takes the same record) opens on
// `layout` for the number of header row 1, with the texts `texts()` composes once the edits
// are in, in the preview's mode `previewMode`. The print reads what is stored, never the
// screen. True when the preview was opened.
bool printDocument(const PrintedLists& lists, const std::function<bool()>& unsavedChanges, const QString& layout,
                   const std::function<PageTexts()>& texts,
                   const QString& previewClass = QStringLiteral("w_preview_dj"), qint16 previewMode = kDocumentWithTexts);

} // namespace documents

/*
 * Hands the shared print routine the three lists, the unsaved-changes check and a callback that
 * composes the page texts from the company globals and the header.
 */
#include "quotation_print.h"

#include "documents/family/print/document_print.h"

#include "common/globals/app_globals.h"

namespace documents::quotation {

namespace {

// The preview's mode of a quotation: five texts, the export offered.
constexpr qint16 kQuotationMode = -4;

} // namespace

bool printQuotation(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                    const std::function<bool()>& unsavedChanges)
{
    return printDocument(
        {dw_1, &dw_2, &dw_3}, unsavedChanges, QStringLiteral("d_bjd_print"),
        [&dw_1] {
            // The globals and header row 1 are read when this callback runs, not when it is
            // created, so dw_1 must still exist then.
            const common::AppGlobals& g = common::globals();
            PageTexts texts;
            texts[0] = g.ugsmc;
            texts[1] = QStringLiteral("公司地址: ") + g.ugsdz;
            texts[2] = QStringLiteral("邮编: ") + g.ugsyb;
            texts[3] = QStringLiteral("联系电话: ") + g.ulxdh;
            texts[4] = rowOneText(&dw_1, u"bz");
            return texts;
        },
        QStringLiteral("w_preview"), kQuotationMode);
}

} // namespace documents::quotation

/*
 * Composes the eight texts of a printed document from the company settings and row 1 of the header
 * and cash lists, then opens a preview with them. printDocument sets the order: it settles pending
 * typing, tests for unsaved changes, and only then calls the composer, so the texts include values
 * just accepted. Everything reaches the preview in one st_preview record.
 */
#include "document_print.h"

#include "common/globals/app_globals.h"
#include "common/preview/st_preview.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"

#include <any>

namespace documents {

QString rowOneText(const rt::list::ListControl* list, QStringView column)
{
    const rt::list::ListStore* rows = list ? list->store() : nullptr;
    return rows && rows->rowCount() >= 1 ? rows->item(1, column).toString() : QString();
}

QString trimmedText(const QString& text)
{
    return text.isNull() ? QString() : text.trimmed();
}

QString joinedTrimmed(const QString& first, const QString& second)
{
    // The test is for null, not for empty: an empty first text and "123" still give "123", while a
    // null first text gives null.
    if (first.isNull() || second.isNull())
        return QString();
    return first.trimmed() + second.trimmed();
}

PageTexts companyPageTexts(const rt::list::ListControl& header, const rt::list::ListControl* cash,
                           QStringView amountColumn)
{
    const common::AppGlobals& g = common::globals();
    return PageTexts{g.ugsmc,
                     rowOneText(cash, u"zh"),
                     rowOneText(cash, amountColumn),
                     g.ugsmc,
                     joinedTrimmed(g.ugsdz, g.ulxdh),
                     trimmedText(g.udwsh),
                     joinedTrimmed(g.ukhyh, g.uyhzh),
                     rowOneText(&header, u"jsr")};
}

PageTexts cashDocumentPageTexts(const QString& titleWord, const rt::list::ListControl& dw_1,
                                const rt::list::ListControl& dw_3, QStringView amountColumn)
{
    const common::AppGlobals& g = common::globals();
    PageTexts texts;
    texts[0] = g.ugsmc + titleWord;
    texts[1] = rowOneText(&dw_3, u"zh");
    texts[2] = rowOneText(&dw_3, amountColumn);
    texts[3] = g.uyw1;
    // Unlike joinedTrimmed, a null half does not blank the other: a null address with the
    // telephone "123" gives "123".
    texts[4] = g.ugsdz.trimmed() + g.ulxdh.trimmed();
    texts[5] = g.uyw2;
    texts[6] = g.uyw3;
    texts[7] = rowOneText(&dw_1, u"jsr");
    return texts;
}

bool printDocument(const PrintedLists& lists, const std::function<bool()>& unsavedChanges, const QString& layout,
                   const std::function<PageTexts()>& texts, const QString& previewClass, qint16 previewMode)
{
    for (rt::list::ListControl* list : {&lists.header, lists.lines, lists.cash})
        if (list)
            list->acceptTextOrRevert();
    // Tested after the edits are accepted, since a value still being typed could otherwise escape
    // the test. Without a test function the print goes ahead unasked.
    if (unsavedChanges && unsavedChanges()) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("当前记录已修改,请先保存?"));
        return false;
    }
    common::st_preview record;
    record.bz = previewMode;
    record.s_dataname = layout;
    record.d_dataname = lists.header.instance();
    record.djhm = rowOneText(&lists.header, u"djhm");
    const PageTexts composed = texts ? texts() : PageTexts{};
    // The record's texts are filled from index 1 and the array counts from 0: composed[0] goes to
    // text[1], composed[7] to text[8].
    for (int i = 1; i <= int(composed.size()); ++i)
        record.text[i] = composed[size_t(i - 1)];
    rt::openWithParm(previewClass, std::any(record));
    return true;
}

} // namespace documents

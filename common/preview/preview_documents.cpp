#include "preview_modes.h"
#include "preview_window.h"

#include "common/globals/app_globals.h"

#include "list/report/list_preview_control.h"
#include "list/store/list_store.h"
#include "widgets/command_button.h"

namespace common {

namespace {

int retrieveDocument(PreviewWindow& preview)
{
    return preview.retrieve({rt::Value(preview.record().djhm)});
}

} // namespace

void prepareDocument(PreviewWindow& preview, int pageLength)
{
    preview.setNumberedTexts(8);
    if (retrieveDocument(preview) >= 0)
        preview.fillLastPage(pageLength);
    preview.regroup();
}

void prepareTransfer(PreviewWindow& preview)
{
    preview.setNumberedTexts(8);
    retrieveDocument(preview);
}

void prepareQuotation(PreviewWindow& preview)
{
    preview.cb_8->setEnabled(true);
    preview.setNumberedTexts(5);
    retrieveDocument(preview);
}

void prepareContract(PreviewWindow& preview)
{
    preview.cb_8->setEnabled(true);
    // The layouts carry a fixed company name; the contract is the operator's company's.
    preview.setLayoutText(QStringLiteral("t_gsmc"), globals().ugsmc);
    retrieveDocument(preview);
    rt::list::ListStore& rows = *preview.dw_pre->store();
    const int lines = rows.rowCount();
    if (lines == 0 || lines % 4 == 0)
        return;
    // The filler rows repeat the contract's header columns of the last line, with the goods
    // columns empty, so every printed page carries the header.
    for (int i = lines % 4; i < 4; ++i) {
        rows.rowsCopy(lines, lines, rt::list::Buffer::Primary, rows, 0, rt::list::Buffer::Primary);
        const int filler = rows.rowCount();
        for (const char* text : {"spxx_xh", "spxx_spmc", "htsp_dw"})
            (void)rows.setItem(filler, QString::fromLatin1(text), rt::Value(QString()));   // An empty text and no value fit every column.
        for (const char* number : {"htsp_sl", "htsp_dj", "htsp_zje"})
            (void)rows.setItem(filler, QString::fromLatin1(number), rt::Value());
        (void)rows.setItem(filler, QStringLiteral("htsp_bz"), rt::Value(QString()));
    }
}

} // namespace common

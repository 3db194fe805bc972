/*
 * Prepares the modes that show the caller's rows, and the period report, which retrieves its own.
 * Where pages are filled, sharing comes first, since the fillers are counted from the shared rows,
 * and regrouping last, so that the groups take in the fillers.
 */
#include "preview_modes.h"
#include "preview_window.h"

#include "list/report/list_preview_control.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "widgets/command_button.h"

namespace common {

void prepareCallersRows(PreviewWindow& preview, int captions)
{
    preview.cb_8->setEnabled(true);
    preview.shareCallersRows();
    preview.setNumberedTexts(captions);
}

void prepareCashDocuments(PreviewWindow& preview)
{
    preview.shareCallersRows();
    preview.setNumberedTexts(15);
    // Twelve rows gain three fillers, which the caller's list holds too, the rows being shared.
    preview.fillLastPage(5);
    preview.regroup();
}

void prepareDeliveryList(PreviewWindow& preview)
{
    preview.shareCallersRows();
    preview.cb_8->setEnabled(true);
    preview.setNumberedTexts(3);
    preview.fillLastPage(25);
    preview.regroup();
}

void preparePeriodReport(PreviewWindow& preview)
{
    preview.setNumberedTexts(1);
    // The period goes to a layout that takes it; the class summaries take no argument.
    QList<rt::Value> period{rt::Value(preview.record().date_begin), rt::Value(preview.record().date_end)};
    // Cuts the list to as many values as the layout declares: with one argument only the begin
    // date remains.
    if (preview.dw_pre->store())
        period = period.mid(0, qsizetype(preview.dw_pre->instance()->retrievalArguments().size()));
    preview.retrieve(period);
}

} // namespace common

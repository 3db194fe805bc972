#include "preview_modes.h"
#include "preview_window.h"

#include "list/report/list_preview_control.h"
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
    // The period goes to a layout that takes it; the class summaries take no argument. A
    // crosstab shown once holds its pivot, which names no arguments: its lines take the period.
    QList<rt::Value> period{rt::Value(preview.record().date_begin), rt::Value(preview.record().date_end)};
    const rt::list::ListStore* layout = preview.dw_pre->store();
    if (layout && layout->definition().source != rt::list::ListDefinition::Source::External)
        period = period.mid(0, qsizetype(layout->definition().arguments.size()));
    preview.retrieve(period);
}

} // namespace common

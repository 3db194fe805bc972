#pragma once

namespace common {

class PreviewWindow;

// The preparations of the common preview's modes, run by its opening once the layout is in
// dw_pre and bound to the transaction. Each leaves the rows, the texts and the export button
// as its mode wants them.

// 0: the caller's rows as they are; 1 … 50: also t_1 … t_bz from text[1] … text[bz].
void prepareCallersRows(PreviewWindow& preview, int captions);
// -2: the customer statement with its opening and closing balances.
void prepareCustomerStatement(PreviewWindow& preview);
// -3, -3333, -4, -71: one document read by its number.
void prepareDocument(PreviewWindow& preview, int pageLength);
void prepareTransfer(PreviewWindow& preview);
void prepareQuotation(PreviewWindow& preview);
void prepareContract(PreviewWindow& preview);
// -5 and -6: the caller's rows filled to pages of 5 and 25; -101: a period report.
void prepareCashDocuments(PreviewWindow& preview);
void prepareDeliveryList(PreviewWindow& preview);
void preparePeriodReport(PreviewWindow& preview);
// -100: the production report, whole company or chosen warehouses.
void prepareProductionReport(PreviewWindow& preview);

} // namespace common

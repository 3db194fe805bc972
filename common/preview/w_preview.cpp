#include "w_preview.h"

#include "f_printrow.h"
#include "preview_modes.h"

namespace common {

void w_preview::prepare()
{
    const int mode = record().bz;
    if (mode >= 0 && mode <= 50) {
        prepareCallersRows(*this, mode);
        return;
    }
    switch (mode) {
    case -2: prepareCustomerStatement(*this); break;
    // Documents fill their last page to the rows per page their layouts group by.
    case -3: prepareDocument(*this, f_printrow()); break;
    case -3333: prepareTransfer(*this); break;
    case -4: prepareQuotation(*this); break;
    case -5: prepareCashDocuments(*this); break;
    case -6: prepareDeliveryList(*this); break;
    case -71: prepareContract(*this); break;
    case -100: prepareProductionReport(*this); break;
    case -101: preparePeriodReport(*this); break;
    default: break;   // no such mode: the layout shows empty
    }
}

} // namespace common

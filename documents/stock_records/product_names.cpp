/*
 * Looks up a product by its code and shows what it finds in one form row.
 */
#include "product_names.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"

namespace documents::stock_records {

void showProductNames(rt::list::ListStore& form, int row, const QString& code)
{
    // Both start null and a read without a row leaves them so, which clears the previous product's
    // texts.
    rt::Value name;
    rt::Value model;
    rt::sqlca().selectInto(u"SELECT spmc, xh FROM spxx WHERE spdm = :code", {{QStringLiteral("code"), code}},
                           {&name, &model});
    // Text columns take any text.
    (void)form.setItem(row, u"spdm_1", name);
    (void)form.setItem(row, u"spdm_2", model);
}

} // namespace documents::stock_records

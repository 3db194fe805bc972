/*
 * Turns a product's bill of parts into rows of the consumption table, one row for each part code.
 * The bill is read first, then each part is looked up in the table and either added to or given a
 * new row.
 */
#include "material_consumption.h"

#include "list/store/list_store.h"

namespace documents::material_issue {

namespace {

int rowOfPart(const rt::list::ListStore& table, const QString& part)
{
    for (int row = 1; row <= table.rowCount(); ++row)
        if (table.item(row, u"spdm").toString() == part)
            return row;
    return 0;
}

} // namespace

int addConsumption(rt::list::ListStore& parts, rt::list::ListStore& table, const QString& number,
                   const QString& product, const rt::Decimal& quantity, const rt::Value& warehouse)
{
    const int count = parts.retrieve({product});
    int touched = 0;
    for (int i = 1; i <= count; ++i) {
        const QString part = parts.item(i, u"pjdm").toString();
        if (part.isEmpty())
            break;
        const rt::Value perUnit = parts.item(i, u"yl");
        // An empty yl consumes nothing, but its part still gets a row. With yl 0.25 and quantity
        // 3, used is 0.75; a row already holding 1.5 ends at 2.25.
        const rt::Decimal used = perUnit.isNull() ? rt::Decimal() : (perUnit.toDecimal() * quantity).rounded(3);
        int row = rowOfPart(table, part);
        rt::Decimal already;
        if (row == 0) {
            row = table.insertRow(0);
            (void)table.setItem(row, u"djhm", number);   // the issue's number, a text
        } else if (!table.item(row, u"sl").isNull()) {
            already = table.item(row, u"sl").toDecimal();
        }
        // A refused write stops the loop at once, so parts handled earlier keep their additions
        // when -1 is returned.
        if (table.setItems(row, {{u"spdm", part},
                                 {u"sl", used + already},
                                 {u"ywdjmx_ckdm", warehouse},
                                 {u"ywdjmx_wb1", product},
                                 {u"ywdjmx_lx", 200}})
            != 1)
            return -1;
        touched = row;
    }
    return touched;
}

} // namespace documents::material_issue

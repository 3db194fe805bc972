/*
 * Fills the warehouse box of a report console and writes what the warehouse and product pickers
 * return into their boxes. The warehouse box holds names, not codes, so a picked warehouse code is
 * first turned into its name by a query, while a product code goes in as it is.
 */
#include "console_pickers.h"

#include "common/globals/app_globals.h"
#include "pickers/products/plain/pick_one_product.h"

#include "db/sql_params.h"
#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/message.h"
#include "ui/window_functions.h"
#include "widgets/drop_down_list_box.h"

#include <QLineEdit>

namespace reports {

void fillWarehouseBox(rt::widgets::DropDownListBox& box, QWidget* picker)
{
    // If the list cannot be created, the box still gets its blank item below.
    if (std::unique_ptr<rt::list::ListStore> warehouses =
            rt::list::ListStore::create(rt::list::programDefinitions(), QStringLiteral("d_ck"), nullptr)) {
        warehouses->setTransaction(&rt::sqlca());
        warehouses->retrieve();
        for (int row = 1; row <= warehouses->rowCount(); ++row)
            box.addItem(warehouses->item(row, u"ckmc").toString());
    }
    box.addItem(QString());
    box.setText(QString());
    // A current warehouse fixes the report to it.
    if (const QString current = common::globals().uckmc; !current.isEmpty()) {
        // Overrides the blank text set above, so this has to come after it.
        box.setText(current);
        box.setEnabled(false);
        picker->setEnabled(false);
    }
}

void pickWarehouseInto(rt::widgets::DropDownListBox& box)
{
    rt::openWithParm(QStringLiteral("w_sel_ckxx"), QString());
    // Only "-1" counts as cancelled; an empty code goes on to the query.
    const QString code = rt::message().stringParm.trimmed();
    if (code == u"-1")
        return;
    rt::Value name;
    rt::SqlParams params;
    params.set(QStringLiteral("ckdm"), rt::Value(code));
    rt::sqlca().selectInto(QStringLiteral("SELECT ckmc FROM ckxx WHERE ckdm = :ckdm"), params, {&name});
    box.setText(name.isNull() ? QString() : name.toString());
}

void pickProductInto(QLineEdit& box)
{
    const QString code = pickers::pickOneProduct();
    if (code != u"-1")
        box.setText(code);
}

} // namespace reports

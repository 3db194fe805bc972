/*
 * Fills a console's drop-downs from the database, turns codes into names and names into codes, and
 * runs the modal product and partner pickers. The pickers report through a code in which "-1"
 * means cancelled, and that code is tested before any lookup. The partner picker's answer travels
 * through the shared message object, so it is read straight after the window returns.
 */
#include "console_lookups.h"

#include "pickers/products/plain/pick_one_product.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/window_functions.h"
#include "widgets/drop_down_list_box.h"

#include <QLineEdit>

namespace queries {

void fillDropDown(rt::list::ListControl& dw_1, rt::widgets::DropDownListBox& list, const QString& definition,
                  const QString& column)
{
    if (dw_1.setDataObject(rt::list::programDefinitions(), definition) == 1) {
        dw_1.setTransaction(&rt::sqlca());
        const int rows = dw_1.store()->retrieve();
        // Rows count from 1, and a retrieval that reports zero or a negative number skips the
        // loop.
        for (int row = 1; row <= rows; ++row)
            list.addItem(dw_1.store()->item(row, column).toString());
    }
    // Added even when the definition is not accepted, so the user can always go back to no choice.
    list.addItem(QString());
}

namespace {

QString oneValue(const QString& sql, const QString& key)
{
    rt::Value value;
    rt::sqlca().selectInto(sql, {{QStringLiteral("key"), key}}, {&value});
    // The value starts out null, so a select that finds no row and a column that is null both end
    // as the empty string.
    return value.isNull() ? QString() : value.toString();
}

} // namespace

QString productColumn(const QString& spdm, const QString& column)
{
    // The column comes from the console's own table, never from the operator.
    return oneValue(QStringLiteral("SELECT %1 FROM spxx WHERE spdm = :key").arg(column), spdm);
}

QString partnerName(const QString& orderno)
{
    return oneValue(QStringLiteral("SELECT unit FROM yhda WHERE orderno = :key"), orderno);
}

QString lookedUpCode(const QString& sql, const QString& name, const QString& fallback)
{
    rt::Value value;
    const rt::SqlStatus status = rt::sqlca().selectInto(sql, {{QStringLiteral("key"), name}}, {&value});
    // A failed select is treated like a missing name: both give the fallback, so a condition still
    // has something to compare.
    return status.ok() && !value.isNull() ? value.toString() : fallback;
}

void pickProductInto(QLineEdit& field, const QString& column)
{
    const QString code = pickers::pickOneProduct();
    if (code == u"-1")
        return;
    field.setText(column.isEmpty() ? code : productColumn(code, column));
}

QString pickPartner(const QString& kind)
{
    // Set before opening, so that a picker closed without writing an answer reads as cancelled and
    // not as whatever an earlier window left in the message.
    rt::message().stringParm = QStringLiteral("-1");
    const int opened = kind.isEmpty() ? rt::open(QStringLiteral("w_sel_khxx"))
                                      : rt::openWithParm(QStringLiteral("w_sel_khxx"), kind);
    return opened == 1 ? rt::message().stringParm.trimmed() : QStringLiteral("-1");
}

std::optional<QString> pickPartnerAsHanded(const QString& kind)
{
    rt::message().stringParm = QStringLiteral("-1");
    rt::openWithParm(QStringLiteral("w_sel_khxx"), kind);
    const QString code = rt::message().stringParm;
    if (code == u"-1")
        return std::nullopt;
    return partnerName(code);
}

void choosePartnerEntry(rt::widgets::DropDownListBox& list, const QString& name, bool exact)
{
    // A code that found no name (or a partner without one) chooses nothing: every entry begins
    // with the empty text.
    if (name.isEmpty())
        return;
    // The exact search selects the entry itself; the search by beginning returns just a position,
    // which the next step must select.
    const int found = exact ? list.selectItem(name, 1) : list.findItem(name, 1);
    if (found > 0 && !exact)
        list.selectItem(found);
}

} // namespace queries

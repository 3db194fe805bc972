/*
 * Finds, checks and hands back what an entry dialog's form holds. confirmEntry settles the pending
 * edit, lets refusedForAMissingValue test the rows that rowsTheSaveWrites picks, and writes
 * through writeTellAndLog only when none is refused. closeWithFormCode is a separate step that
 * returns the current row's code to the opener.
 */
#include "entry_form.h"

#include "store_writes.h"

#include "common/records/st_return.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"
#include "ui/window.h"
#include "value/value.h"
#include "ui/window_functions.h"

#include <any>

namespace masterdata {

namespace {

const QString kBox = QStringLiteral("提示框");

} // namespace

QString formCode(const rt::list::ListControl& form, const QString& keyColumn)
{
    const rt::list::ListStore* store = form.store();
    const int row = form.getRow();
    if (!store || row < 1 || row > store->rowCount())
        return {};
    return store->item(row, keyColumn).toString();
}

void closeWithFormCode(rt::Window& dialog, const rt::list::ListControl& form, const QString& keyColumn, short lx)
{
    st_return result;
    result.lx = lx;
    result.bh = formCode(form, keyColumn);
    // The opener has to any_cast to st_return exactly; bh is empty when the form has no current
    // row.
    rt::closeWithReturn(&dialog, std::any(result));
}

std::vector<int> rowsTheSaveWrites(const rt::list::ListControl& form)
{
    std::vector<int> rows;
    const rt::list::ListStore* store = form.store();
    if (!store)
        return rows;
    const int current = form.getRow();
    for (int row = 1; row <= store->rowCount(); ++row) {
        const rt::list::RowStatus status = store->rowStatus(row);
        // The current row counts whatever its status, so a new row nobody typed into is checked
        // too. With three rows, row 2 current and row 3 modified, the result is 2, 3.
        if (row == current || status == rt::list::RowStatus::DataModified
            || status == rt::list::RowStatus::NewModified)
            rows.push_back(row);
    }
    return rows;
}

bool refusedForAMissingValue(rt::list::ListControl& form, const std::vector<RequiredField>& required)
{
    const std::vector<int> rows = rowsTheSaveWrites(form);
    const auto refuse = [&](const RequiredField& field, int row) {
        rt::messageBox(kBox, field.message);
        // Another row than the current one lacks it: the operator is shown which.
        if (row > 0 && row != form.getRow())
            (void)form.scrollToRow(row);
        form.setFocus();
        // The cursor stands in the field that lacks the value, so that what is typed next fills
        // it; a field the keys do not reach leaves it where it was.
        if (row > 0)
            (void)form.setColumn(field.column);
        return true;
    };
    // Row 0 stands for no row: the message is told and the form focused, but no row or column is
    // chosen.
    if (rows.empty())
        return !required.empty() && refuse(required.front(), 0);
    for (const int row : rows)
        for (const RequiredField& field : required)
            if (isBlankValue(form.store()->item(row, field.column)))
                return refuse(field, row);
    return false;
}

bool confirmEntry(rt::list::ListControl& form, const QString& keyColumn, const QString& logSubject,
                  FailureLog failureLog)
{
    form.acceptTextOrRevert();
    // A form without a store is refused here as well, since it yields no rows, so the dereference
    // below is not reached.
    if (refusedForAMissingValue(form, {{keyColumn, QStringLiteral("代码不能为空!")}}))
        return false;
    return writeTellAndLog(*form.store(), kBox, QStringLiteral("存盘成功!"), QStringLiteral("存盘失败!"),
                           logSubject, failureLog);
}

bool isBlankValue(const rt::Value& value)
{
    // Null is tested before the text is taken; "  " is blank, "0" is not.
    return value.isNull() || value.toString().trimmed().isEmpty();
}

} // namespace masterdata

/*
 * Fills the number, date and handler of a record's form. A new record and a typed date both number
 * through one helper, which writes to row 1.
 */
#include "numbered_record.h"

#include "documents/family/numbering/document_number_rule.h"

#include "common/globals/app_globals.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents::stock_records {

namespace {

void renumber(rt::list::ListControl& form, const DocumentNumberRule& rule, const QDate& date)
{
    // Without a number from the rule, djhm keeps what it held.
    if (const std::optional<QString> number = documents::newNumber(rule, date))
        (void)form.store()->setItem(1, u"djhm", *number);   // Text columns take any text.
}

} // namespace

void startNumberedRecord(rt::list::ListControl& form, const DocumentNumberRule& rule)
{
    const common::AppGlobals& globals = common::globals();
    renumber(form, rule, globals.unyr);
    // The working date and the operator's name: a date and a text.
    (void)form.store()->setItem(1, u"rq", rt::Value(globals.unyr));
    (void)form.store()->setItem(form.getRow() >= 1 ? form.getRow() : 1, u"jsr", rt::Value(globals.uname));
}

void renumberForTypedDate(rt::list::ListControl& form, const DocumentNumberRule& rule, const QString& typed)
{
    // Cutting to ten characters drops a time part: "2014-04-11 00:00:00" is read as 2014-04-11. A
    // cleared text gives an invalid date, so the number stays.
    const QDate date = QDate::fromString(typed.left(10), QStringLiteral("yyyy-MM-dd"));
    if (date.isValid())
        renumber(form, rule, date);
}

} // namespace documents::stock_records

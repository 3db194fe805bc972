/*
 * Fills the lines and the surrounding texts of a cash voucher and hands them to the preview
 * window. printCashVoucher() empties `lines`, then has copySettledLines() fill them from the
 * query, or copyFormLine() from the form when there is no usable query. After that it reads the
 * partner from yhda and packs the texts into a record for w_preview. The query decides the kind of
 * lines, but member.settlesDocument decides the last three texts, so the two arguments have to
 * agree.
 */
#include "cash_voucher.h"

#include "common/globals/app_globals.h"
#include "common/preview/st_preview.h"

#include "db/sqlca.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/window_functions.h"

#include <any>

namespace documents::cash {

namespace {

// Two texts joined, each trimmed; null when either is null, so the slot stays as the layout has it.
QString joined(const rt::Value& first, const rt::Value& second)
{
    if (first.isNull() || second.isNull())
        return QString();
    return first.toString().trimmed() + second.toString().trimmed();
}

// No null case here: an empty half simply leaves the other half.
QString joined(const QString& first, const QString& second)
{
    return first.trimmed() + second.trimmed();
}

void copySettledLines(const CashMember& member, const rt::list::ListStore& form, rt::list::ListStore& lines,
                      rt::list::ListInstance& query)
{
    // With a count of 0 or below the loop does not run, and the voucher stays without lines.
    const int rows = query.retrieve({form.item(1, u"xjdjhm")});
    const rt::list::ListStore& read = *query.store();
    // Starts as the cash number, so the first line shows its document's columns unless the two
    // numbers are equal.
    rt::Value previous = form.item(1, u"xjdjhm");
    // For "skje" the query's column is "xjdj_skje".
    const QString amount = QStringLiteral("xjdj_") + member.amountColumn;
    for (int i = 1; i <= rows; ++i) {
        const int row = lines.insertRow(0);
        const rt::Value document = read.item(i, u"ywdj_djhm");
        // A line after one without a document shows its own document's columns.
        if (!document.isNull() && (previous.isNull() || document.toString() != previous.toString())) {
            // Values read from stored columns of the same types and widths.
            (void)lines.setItem(row, u"djhm", document);
            (void)lines.setItem(row, u"rq", read.item(i, u"ywdj_rq"));
            (void)lines.setItem(row, u"zje", read.item(i, u"ywdj_je"));
            (void)lines.setItem(row, u"yfje", read.item(i, u"yfk"));
            (void)lines.setItem(row, u"wfje", read.item(i, u"ywdj_yk"));
        }
        (void)lines.setItem(row, u"fkrq", read.item(i, u"xjdj_rq"));
        (void)lines.setItem(row, u"fkfs", read.item(i, u"wb2"));
        (void)lines.setItem(row, u"bcfk", read.item(i, amount));
        // Set on each pass, also to null; that null is what makes the next document show its
        // columns again.
        previous = document;
    }
}

// The line of a member without a document. Its zje comes from the column the member types into,
// skje for kind 4 and fkje for kind 3.
void copyFormLine(const CashMember& member, const rt::list::ListStore& form, rt::list::ListStore& lines)
{
    const int row = lines.insertRow(0);
    // The voucher's line takes the form's values into columns of the same types.
    (void)lines.setItem(row, u"djhm", form.item(1, u"xjdjhm"));
    (void)lines.setItem(row, u"rq", form.item(1, u"rq"));
    (void)lines.setItem(row, u"fkfs", form.item(1, u"zh"));
    (void)lines.setItem(row, u"fykm", form.item(1, u"kmdm"));
    (void)lines.setItem(row, u"zje", form.item(1, member.amountColumn));
    (void)lines.setItem(row, u"bz", form.item(1, u"bz"));
}

} // namespace

void printCashVoucher(const CashMember& member, const rt::list::ListStore& form, rt::list::ListInstance& lines,
                      rt::list::ListInstance* query)
{
    // Row 1 of the form is read throughout the rest, so an empty form ends here, before `lines` is
    // touched.
    if (form.rowCount() < 1 || !lines.store())
        return;
    rt::list::ListStore& printed = *lines.store();
    printed.reset();
    if (query && query->store()) {
        rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("查询中....."));
        copySettledLines(member, form, printed, *query);
        // The notice is looked up by name and closed only if it is still open, before the preview
        // comes up.
        if (rt::Window* notice = rt::findWindow(QStringLiteral("w_message")))
            rt::close(notice);
    } else {
        copyFormLine(member, form, printed);
    }

    rt::Value unit = QString(), address = QString(), phone = QString(), orderno = QString(), bank = QString(),
              account = QString();
    // The values are filled through pointers in the order of the selected columns, so a column
    // added to the statement needs its pointer at the same position.
    rt::sqlca().selectInto(u"SELECT unit, address, phone, orderno, bank, account FROM yhda WHERE orderno = :orderno",
                           {{QStringLiteral("orderno"), form.item(1, u"orderno")}},
                           {&unit, &address, &phone, &orderno, &bank, &account});
    const common::AppGlobals& g = common::globals();
    common::st_preview record;
    record.bz = -5;
    record.s_dataname = member.printLayout;
    // The address of the caller's `lines`, not a copy. Copying the record for w_preview copies
    // only this pointer, so the instance must live as long as the preview uses it.
    record.d_dataname = &lines;
    record.text[1] = member.printTitle;
    record.text[2] = form.item(1, u"rq").toDate().toString(QStringLiteral("yyyy-MM-dd"));
    record.text[3] = QStringLiteral("");
    // The slots are used from 1 on: 4 to 7 take the partner, 8 to 11 the company. A null unit
    // gives a null text, as joined() does.
    record.text[4] = unit.isNull() ? QString() : unit.toString();
    record.text[5] = joined(address, phone);
    record.text[6] = orderno.isNull() ? QString() : orderno.toString();
    record.text[7] = joined(bank, account);
    record.text[8] = g.ugsmc;
    record.text[9] = joined(g.ugsdz, g.ulxdh);
    record.text[10] = g.udwsh.trimmed();
    record.text[11] = joined(g.ukhyh, g.uyhzh);
    record.text[12] = g.uname;
    // The other members leave these slots unset; their bz and zh already stand in the line made by
    // copyFormLine().
    if (member.settlesDocument) {
        record.text[13] = form.item(1, u"bz").toString();
        record.text[14] = form.item(1, u"zh").toString();
        record.text[15] = form.item(1, u"wb2").toString();
    }
    rt::openWithParm(QStringLiteral("w_preview"), std::any(record));
}

} // namespace documents::cash

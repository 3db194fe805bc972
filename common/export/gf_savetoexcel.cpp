/*
 * Writes the rows of a list to a text sheet by way of two working stores. The first collects the
 * list's visible detail columns and computed fields with their type and heading; its sort sets the
 * order of the sheet's columns. The second receives one row of texts per source row, cut to a
 * fixed byte length, and gets the heading row on top once the data is in. Its cells are then
 * copied into plain text rows and written to the file. The operator is told of success and of
 * failure, and the result says the same.
 */
#include "gf_savetoexcel.h"

#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/report/text_sheet.h"
#include "list/store/list_store.h"
#include "text/display_format.h"
#include "text/gbk.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QCursor>
#include <QScopeGuard>

#include <memory>

namespace common {

namespace {

// Columns beyond this number are left out of the sheet, and each sheet row is written with exactly
// this many cells.
constexpr int kSheetColumns = 55;
// Counted in bytes, not characters: a Chinese character takes two in GBK, so 30 of them fill a
// cell.
constexpr int kCellBytes = 60;

QString cleanedHeading(QString heading)
{
    // A heading on two lines becomes one run: each line feed goes with the character before
    // it (its carriage return); a line feed at the very start goes alone.
    for (int at = heading.indexOf(QLatin1Char('\n')); at >= 0; at = heading.indexOf(QLatin1Char('\n'))) {
        // In "Unit", CR, LF, "Price" the line feed is at 5, so positions 4 and 5 go and
        // "UnitPrice" remains. The search restarts from the beginning until no line feed is left.
        if (at == 0)
            heading.remove(0, 1);
        else
            heading.remove(at - 1, 2);
    }
    heading.remove(QLatin1Char(' '));
    heading.remove(QLatin1Char('"'));
    return heading;
}

// "char(20)" becomes "CHAR", so types can be compared without their length; a type without a
// bracket is only put in capitals.
QString typeWithoutLength(const QString& described)
{
    QString type = described.toUpper();
    const int bracket = type.indexOf(QLatin1Char('('));
    return bracket >= 0 ? type.left(bracket) : type;
}

// The text of computed field `name` in `row` by its type; null for a null item or a type
// without a conversion of its own.
QString computedText(const rt::list::ListStore& store, int row, const QString& name, const QString& type)
{
    const rt::Value item = store.evaluate(name, row);
    if (item.isNull())
        return {};
    if (type == u"CHAR")
        return item.toString();
    // Both types are written as a date alone: 5 March 2024 at 14:30 becomes "2024.03.05".
    if (type == u"DATE" || type == u"DATETIME") {
        const QDate date = item.kind() == rt::Value::Kind::DateTime ? item.toDateTime().date() : item.toDate();
        return rt::text::formatValue(rt::Value(date), QStringLiteral("yyyy.mm.dd"));
    }
    // A number read as a number: no display format and no trailing zeros.
    if (type == u"INT" || type == u"LONG" || type == u"NUMBER" || type == u"REAL" || type == u"UNLONG"
        || type == u"DECIMAL")
        return rt::Value(item.toDecimal().trimmed()).toString();
    if (type == u"TIME" || type == u"TIMESTAMP")
        return item.toString();
    return {};
}

void readObjects(rt::list::ListInstance& list, rt::list::ListStore& columns)
{
    const QStringList names = list.describe(QStringLiteral("DataWindow.Objects")).split(QLatin1Char('\t'));
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        const QString type = typeWithoutLength(list.describe(name + QStringLiteral(".coltype")));
        const qint64 x = list.describe(name + QStringLiteral(".x")).toLongLong();
        const QString band = list.describe(name + QStringLiteral(".Band")).toUpper();
        const QString visible = list.describe(name + QStringLiteral(".visible"));
        const QString kind = list.describe(name + QStringLiteral(".Type")).toUpper();
        // Type and visibility are properties of the definition, so the choice of columns is the
        // same for the whole export.
        if (band != u"DETAIL" || visible != u"1" || (kind != u"COLUMN" && kind != u"COMPUTE"))
            continue;
        const QString heading = cleanedHeading(list.describe(name + QStringLiteral("_t.text")));
        const int row = columns.insertRow(0);
        // The column list takes a position and texts, each of its own type.
        (void)columns.setItem(row, u"colname", rt::Value(name));
        (void)columns.setItem(row, u"x", rt::Value(x));
        (void)columns.setItem(row, u"coltype", rt::Value(type));
        (void)columns.setItem(row, u"coltitle", rt::Value(heading));
        (void)columns.setItem(row, u"objtype", rt::Value(kind));
    }
    // No criteria are given here: the store sorts by those of its own definition. This has to come
    // before the export, since it decides which columns fall within the column limit.
    columns.sort();
}

} // namespace

bool gf_savetoexcel(rt::list::ListInstance& dw_1, const QString& filename)
{
    // The hourglass from the first step to the last, whatever way the function ends.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto busy = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    QString error;
    auto& library = rt::list::programDefinitions();
    std::unique_ptr<rt::list::ListStore> ds_col =
        rt::list::ListStore::create(library, QStringLiteral("Dw_SaveToExcel_Columns"), &error);
    // Created only if the first store was, so the check of ds_tmp below covers both, and `error`
    // keeps the message of the one that failed.
    std::unique_ptr<rt::list::ListStore> ds_tmp =
        ds_col ? rt::list::ListStore::create(library, QStringLiteral("Dw_SaveToExcel"), &error) : nullptr;
    rt::list::ListStore* source = dw_1.store();
    if (!ds_tmp || !source) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("输出失败!") + (error.isEmpty() ? QString() : "\n" + error),
                       rt::MessageIcon::StopSign);
        return false;
    }
    readObjects(dw_1, *ds_col);

    const int exported = std::min(ds_col->rowCount(), kSheetColumns);
    const int rows = source->rowCount();
    for (int r = 1; r <= rows; ++r) {
        const int sheetRow = ds_tmp->insertRow(0);
        for (int j = 1; j <= exported; ++j) {
            const QString type = ds_col->item(j, u"coltype").toString().toUpper();
            const QString name = ds_col->item(j, u"colname").toString();
            const QString kind = ds_col->item(j, u"objtype").toString();
            // A column is exported as the text its code table shows. A computed field is evaluated
            // and converted by its type instead, without its display format.
            QString text = kind == u"COLUMN"
                               ? dw_1.describe(QStringLiteral("Evaluate('LookupDisplay(%1)',%2)").arg(name).arg(r))
                               : computedText(*source, r, name, type);
            // Checked cell by cell, so the operator gets one message for each text that is too
            // long, and the export goes on with the shortened text.
            if (rt::text::byteLength(text) > kCellBytes) {
                rt::messageBox(QStringLiteral("提示"),
                               QStringLiteral("“") + text + QStringLiteral("”超过了 60 个字符，系统将截短该项!"));
                text = rt::text::byteLeft(text, kCellBytes);
            }
            // The sheet's cells are texts, which take any text.
            (void)ds_tmp->setItem(sheetRow, QStringLiteral("a%1").arg(j), text.isNull() ? rt::Value() : rt::Value(text));
        }
    }
    // The heading goes in after the data and pushes it down by one row. A list without rows still
    // gives a sheet with its heading.
    const int headingRow = ds_tmp->rowCount() > 0 ? ds_tmp->insertRow(1) : ds_tmp->insertRow(0);
    for (int j = 1; j <= exported; ++j)
        (void)ds_tmp->setItem(headingRow, QStringLiteral("a%1").arg(j), ds_col->item(j, u"coltitle"));

    rt::list::TextRows sheet;
    for (int r = 1; r <= ds_tmp->rowCount(); ++r) {
        QList<QString> cells;
        // Cells past the exported columns were never set; they are null and go out as empty texts,
        // which keeps the rows equally wide.
        for (int c = 1; c <= kSheetColumns; ++c) {
            const rt::Value value = ds_tmp->item(r, c);
            cells << (value.isNull() ? QString() : value.toString());
        }
        sheet << cells;
    }
    if (rt::list::writeTextSheet(sheet, filename, &error) != 1) {
        // The file could not be written: saying nothing would look like success.
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("输出失败!\n") + error, rt::MessageIcon::StopSign);
        return false;
    }
    rt::messageBox(QStringLiteral("提示"), QStringLiteral("输出成功!"));
    return true;
}

} // namespace common

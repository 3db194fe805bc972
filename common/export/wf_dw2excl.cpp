#include "wf_dw2excl.h"

#include "list/instance/list_instance.h"
#include "list/report/text_sheet.h"
#include "list/store/list_store.h"
#include "text/display_format.h"
#include "text/script_numbers.h"
#include "ui/desktop_services.h"
#include "ui/message_box.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QUrl>

namespace common {

namespace {

constexpr int kMaxColumns = 50;

struct SheetColumn {
    QString name;
    QString heading;
    QString type;
};

// The cell text of an item by the first five characters of its column's type; null for a
// null item and for a type the export does not convert.
QString itemText(const rt::Value& item, const QString& type)
{
    if (item.isNull())
        return {};
    const QString prefix = type.left(5);
    if (prefix == u"char(" || prefix == u"char")
        return item.toString();
    if (prefix == u"date")
        return rt::text::formatValue(rt::Value(item.toDate()), QStringLiteral("yyyy-mm-dd"));
    if (prefix == u"datet")
        return rt::text::formatValue(rt::Value(item.toDateTime().date()), QStringLiteral("yyyy-mm-dd"));
    if (prefix == u"numbe" || prefix == u"decim" || prefix == u"long")
        return item.toString().trimmed();
    if (prefix == u"time")
        return rt::text::formatValue(rt::Value(item.toTime()), QStringLiteral("hh:mm"));
    return {};
}

QList<SheetColumn> sheetColumns(const rt::list::ListInstance& list)
{
    const int count = std::min<int>(rt::text::toInteger(list.describe(QStringLiteral("DataWindow.Column.Count"))), kMaxColumns);
    QList<SheetColumn> columns;
    for (int i = 1; i <= count; ++i) {
        SheetColumn column;
        column.name = list.describe(QStringLiteral("#%1.name").arg(i)).trimmed();
        column.heading = list.describe(column.name + QStringLiteral("_t.text")).trimmed();
        if (column.heading.isNull() || column.heading == u"!")
            column.heading = list.describe(column.name + QStringLiteral(".tag")).trimmed();
        column.type = list.describe(column.name + QStringLiteral(".coltype"));
        columns << column;
    }
    return columns;
}

// A new workbook file for the desktop to open; it is not removed, since the spreadsheet
// program reads it after this call.
QString newWorkbookPath()
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/kestrava-XXXXXX.xlsx"));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    return file.fileName();
}

} // namespace

void wf_dw2excl(rt::list::ListInstance& id_userdw)
{
    const QList<SheetColumn> columns = sheetColumns(id_userdw);
    rt::list::TextRows sheet;
    QList<QString> headings;
    for (const SheetColumn& column : columns)
        headings << column.heading;
    sheet << headings;
    if (const rt::list::ListStore* store = id_userdw.store()) {
        for (int row = 1; row <= store->rowCount(); ++row) {
            QList<QString> cells;
            for (const SheetColumn& column : columns)
                cells << itemText(store->item(row, column.name), column.type);
            sheet << cells;
        }
    }
    // The workbook is made first and handed over whole; when either step fails the operator
    // learns that no spreadsheet program took it, and nothing is left behind.
    const QString path = newWorkbookPath();
    if (path.isEmpty() || rt::list::writeTextSheet(sheet, path) != 1 || !rt::openWithDesktop(QUrl::fromLocalFile(path))) {
        QFile::remove(path);
        rt::messageBox(QStringLiteral("Connect to Excel Failed !"), QStringLiteral("-1"));
    }
}

} // namespace common

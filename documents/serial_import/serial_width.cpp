/*
 * Measures a serial against the serial column of the caller's lines; a width of 0 means no limit,
 * and toldTooWide() then refuses nothing.
 */
#include "serial_width.h"

#include "list/def/list_definition.h"
#include "list/store/list_store.h"
#include "text/gbk.h"
#include "ui/message_box.h"

namespace documents::serial_import {

int serialWidth(const rt::list::ListStore& lines)
{
    const int column = lines.columnNumber(u"ywdjmx_wb1");
    if (column < 1)
        return 0;
    // Column numbers start at 1, the definition's columns at index 0.
    const rt::list::ColumnType& type = lines.definition().columns[size_t(column - 1)].type;
    return type.isText() ? type.size() : 0;
}

bool toldTooWide(const QString& serial, int bytes)
{
    if (bytes <= 0 || rt::text::byteLength(serial) <= bytes)
        return false;
    // A Chinese character takes two bytes in GBK: a width of 20 is told as 20 bytes or 10
    // characters.
    rt::messageBox(QStringLiteral("输入错误"),
                   QStringLiteral("手机串号:%1超出了该栏能存的%2个字节（%3个汉字），未导入,请检查").arg(serial).arg(bytes).arg(bytes / 2),
                   rt::MessageIcon::Exclamation);
    return true;
}

} // namespace documents::serial_import

/*
 * Words refused or shortened input in Chinese and shows it in a message box with one title and
 * icon.
 */
#include "entry_messages.h"

#include "ui/message_box.h"

namespace rt::widgets {

void tellRefusedValue(const QString& value, const QString& label)
{
    // Both texts go in with one arg call, so a "%2" typed into the value is not replaced by the
    // label.
    const QString text = label.isEmpty() ? QStringLiteral("“%1”不是有效值。").arg(value)
                                         : QStringLiteral("“%1”不是“%2”的有效值。").arg(value, label);
    tellRefusal(text);
}

void tellRefusal(const QString& message)
{
    rt::messageBox(QStringLiteral("输入错误"), message, rt::MessageIcon::Exclamation);
}

void tellTextCut(int bytes)
{
    // A Chinese character takes two GBK bytes: 20 bytes are told as 10 characters.
    rt::messageBox(QStringLiteral("输入错误"),
                   QStringLiteral("输入的文字超出了该栏能存的%1个字节（%2个汉字），超出的部分已截去。").arg(bytes).arg(bytes / 2),
                   rt::MessageIcon::Exclamation);
}

} // namespace rt::widgets

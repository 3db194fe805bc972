/*
 * Compares the code's first character with the whole company code: with ugsdm "A", "a01" gives 1,
 * while "B01" or an empty code brings the message and 0.
 */
#include "f_checkdm.h"

#include "common/globals/app_globals.h"

#include "ui/message_box.h"

namespace masterdata {

int f_checkdm(const QString& dm)
{
    const QString company = common::globals().ugsdm;
    if (!dm.isEmpty() && dm.left(1).toUpper() == company.toUpper())
        return 1;
    rt::messageBox(QStringLiteral("错误"),
                   QStringLiteral("错误的代码输入，请检查!\r\n你的公司代码是：[") + company.trimmed() + QStringLiteral("]"));
    return 0;
}

} // namespace masterdata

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
    rt::closeWithReturn(&dialog, std::any(result));
}

bool confirmEntry(rt::list::ListControl& form, const QString& keyColumn, const QString& logSubject,
                  FailureLog failureLog)
{
    form.acceptTextOrRevert();
    if (formCode(form, keyColumn).trimmed().isEmpty()) {
        rt::messageBox(kBox, QStringLiteral("代码不能为空!"));
        form.setFocus();
        return false;
    }
    return writeTellAndLog(*form.store(), kBox, QStringLiteral("存盘成功!"), QStringLiteral("存盘失败!"),
                           logSubject, failureLog);
}

bool isBlankValue(const rt::Value& value)
{
    return value.isNull() || value.toString().trimmed().isEmpty();
}

} // namespace masterdata

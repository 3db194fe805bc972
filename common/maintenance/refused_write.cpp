#include "refused_write.h"

#include "db/failure_cause.h"
#include "db/sql_status.h"
#include "list/store/list_store.h"
#include "list/views/column_labels.h"
#include "ui/message_box.h"

namespace common {

void tellRefusalAsTheList(const rt::list::ListStore& rows, const rt::SqlStatus& failure)
{
    rt::warnFailure(failure);
    if (rt::failureCause(failure).isEmpty())
        rt::messageBox(QStringLiteral("数据库错误"), rt::failureText(failure, rt::list::columnHeadings(rows.definition())),
                       rt::MessageIcon::StopSign);
}

} // namespace common

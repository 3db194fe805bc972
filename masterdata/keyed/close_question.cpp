/*
 * Settles the edit in progress before counting changes, so that a value just typed can also bring
 * up the question.
 */
#include "close_question.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"

namespace masterdata {

bool askToSaveChanges(rt::list::ListControl& list)
{
    list.acceptTextOrRevert();
    const rt::list::ListStore* store = list.store();
    if (!store || (store->modifiedCount() == 0 && store->deletedCount() == 0))
        return false;
    // Answer 1 is OK; Cancel gives false, the same result as an unchanged list.
    return rt::messageBox(QStringLiteral("提示:"), QStringLiteral("数据已修改,现在是否保存?"), rt::MessageIcon::Question,
                          rt::MessageButtons::OKCancel)
        == 1;
}

} // namespace masterdata

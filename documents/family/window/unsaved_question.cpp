/*
 * Takes half-typed text into the lists before asking whether to save, since taking it can itself
 * turn an unchanged document into a changed one.
 */
#include "unsaved_question.h"

#include "document_messages.h"

#include "list/views/list_control.h"

namespace documents {

void takePendingText(const TypedLists& lists)
{
    // Null entries are skipped, so a window may pass a list it lacks.
    for (rt::list::ListControl* list : lists)
        if (list)
            list->acceptTextOrRevert();
}

int askToSave(const TypedLists& lists, const std::function<bool()>& unsaved, SaveQuestion question)
{
    takePendingText(lists);
    if (!unsaved())
        return 0;
    return question == SaveQuestion::WithCancel
        ? ask(QStringLiteral("保存数据？"), QStringLiteral("数据已被修改，是否保存?"), true)
        : ask(QStringLiteral("提示"), QStringLiteral("当前记录已修改,是否保存?"), false);
}

} // namespace documents

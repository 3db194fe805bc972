#include "document_print.h"

#include "common/preview/st_preview.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"

#include <any>

namespace documents {

namespace {

// The preview's mode of a document read by its number, with eight page texts.
constexpr qint16 kDocumentWithTexts = -3;

QString numberOfRowOne(const rt::list::ListControl& header)
{
    const rt::list::ListStore* rows = header.store();
    return rows && rows->rowCount() >= 1 ? rows->item(1, u"djhm").toString() : QString();
}

} // namespace

bool printDocument(const PrintedLists& lists, const std::function<bool()>& unsavedChanges, const QString& layout,
                   const std::function<PageTexts()>& texts, const QString& preview)
{
    for (rt::list::ListControl* list : {&lists.header, lists.lines, lists.cash})
        if (list)
            list->acceptText();
    if (unsavedChanges && unsavedChanges()) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("当前记录已修改,请先保存?"));
        return false;
    }
    common::st_preview record;
    record.bz = kDocumentWithTexts;
    record.s_dataname = layout;
    record.d_dataname = lists.header.instance();
    record.djhm = numberOfRowOne(lists.header);
    const PageTexts composed = texts ? texts() : PageTexts{};
    for (int i = 1; i <= int(composed.size()); ++i)
        record.text[i] = composed[size_t(i - 1)];
    rt::openWithParm(preview, std::any(record));
    return true;
}

} // namespace documents

/*
 * Derives a document record from the sales one and registers a window class built on it. Windows
 * of that class share the one record, and their itemchanged handlers raise the changed flags on
 * the base as the operator types.
 */
#include "stand_in_member.h"

#include "documents/family/numbering/typed_number_check.h"
#include "documents/family/window/document_window.h"
#include "documents/sales/window/sales_member.h"

#include "list/views/list_control.h"
#include "ui/window_classes.h"

#include <memory>

namespace test::contract {

namespace {

const documents::DocumentMember& standInMember()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good for each window made later.
    static const documents::DocumentMember member = [] {
        // Works on a copy: what is not assigned below stays as the sales record has it.
        documents::DocumentMember m = documents::sales::salesMember();
        m.className = "w_doc_stand_in";
        m.title = "试样单";
        m.texts.quantityMissing = "试样数量不能为空";
        m.texts.blankLine = "试样明细有空行";
        m.texts.savedLog = "试样单保存成功!";
        m.texts.deletedLog = "试样单删除成功";
        m.texts.deleteQuestion = "删除这张试样单?";
        m.firstLineAtOpen = false;
        m.newestFromNewRow = true;
        m.logsNumber = false;
        return m;
    }();
    return member;
}

// The base alone, with the edits the operator types marked as a member's entry marks them,
// and a typed number tested as every member tests it.
class w_doc_stand_in : public documents::DocumentWindow {
public:
    explicit w_doc_stand_in(const rt::Clock& clock) : DocumentWindow(standInMember(), clock)
    {
        on(QStringLiteral("dw_1"), QStringLiteral("itemchanged"), [this] {
            // Set before the number is tested, so a refused djhm still leaves the document marked
            // as changed.
            if_changed = true;
            const rt::list::ListEventArgs& typed = dw_1->eventArgs();
            return typed.objectName == u"djhm" ? documents::checkTypedNumber(*dw_1->store(), int(typed.row), typed.data)
                                               : 0L;
        });
        on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [this] {
            if_changed = true;
            return 0L;
        });
        on(QStringLiteral("dw_3"), QStringLiteral("itemchanged"), [this] {
            // Cash edits have their own flag; if_changed stays as it was.
            if_xjchanged = true;
            return 0L;
        });
    }
};

} // namespace

void registerStandInMember(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // The clock is held by reference and must outlive the registration.
    classes.add(QStringLiteral("w_doc_stand_in"), [&clock] { return std::make_unique<w_doc_stand_in>(clock); });
}

} // namespace test::contract

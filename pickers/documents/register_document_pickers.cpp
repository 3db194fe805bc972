/*
 * Registers a factory for each document and material pick list and for the item picker, so that
 * these windows can be created by class name.
 */
#include "register_document_pickers.h"

#include "document_pick_list.h"
#include "w_sel_ylxx.h"
#include "w_sle_gongyin.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace pickers {

void registerDocumentPickers(rt::WindowClasses& classes)
{
    registerDocumentPickers(classes, rt::SystemClock::instance());
}

void registerDocumentPickers(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // The factories hold references to the table entry and the clock and use them whenever a
    // window is built, so iterate over the table itself, not over a local copy.
    for (const PickListMember& member : documentPickLists())
        classes.add(member.className, [&member, &clock] { return std::make_unique<DocumentPickList>(member, clock); });
    for (const PickListMember& member : materialPickLists()) {
        // This one needs its own class, because what it returns depends on its opening mode.
        if (member.className == u"w_sle_gongyin")
            classes.add(member.className, [&member, &clock] { return std::make_unique<w_sle_gongyin>(member, clock); });
        else
            classes.add(member.className, [&member, &clock] { return std::make_unique<DocumentPickList>(member, clock); });
    }
    classes.add(QStringLiteral("w_sel_ylxx"), [&clock] { return std::make_unique<w_sel_ylxx>(clock); });
}

} // namespace pickers

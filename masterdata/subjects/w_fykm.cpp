#include "w_fykm.h"

#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "ui/window_functions.h"

#include <array>

namespace masterdata {

namespace {

// The cash entries that wait for a subject: the other-expense payment, the other-income receipt.
const std::array<const char*, 2> kReceivers{"w_addfkd_qtfy", "w_addskd_qtfy"};

} // namespace

w_fykm::w_fykm()
    : ExpenseSubjectsWindow({3461, 2416,
                             {32, 28, 1115, 184}, {64, 88, 329, 100}, {398, 88, 329, 100}, {731, 88, 329, 100},
                             {1440, 28, 1778, 184}, {1632, 88, 361, 100}, {1998, 88, 361, 100}, {2359, 88, 361, 100},
                             {2720, 88, 361, 100},
                             {50, 232, 1257, 64}, {1586, 248, 1257, 64}, {23, 344, 1125, 1948}, {1161, 324, 32, 1968},
                             {1198, 352, 2226, 1944},
                             QStringLiteral("选中科目类别,科目信息会自动定位"), false})
{
}

bool w_fykm::awaitsChoice() const
{
    for (const char* receiver : kReceivers) {
        if (rt::findWindow(QString::fromLatin1(receiver)))
            return true;
    }
    return false;
}

// The name goes into the entry's kmdm and the category into wb1, set directly, so the entry's
// own lookup of the category from the name does not run.
void w_fykm::handOver(int row)
{
    const rt::list::ListStore& subjects = *dw_1->store();
    for (const char* receiver : kReceivers) {
        rt::Window* entry = rt::findWindow(QString::fromLatin1(receiver));
        if (!entry)
            continue;
        if (auto* cashRow = entry->control<rt::list::ListControl>(QStringLiteral("dw_1")); cashRow && cashRow->store()) {
            // Text columns take any text.
            (void)cashRow->store()->setItem(1, u"kmdm", subjects.item(row, u"kmmc"));
            (void)cashRow->store()->setItem(1, u"wb1", subjects.item(row, u"dm"));
        }
        triggerEvent(QStringLiteral("cb_4"), QStringLiteral("clicked"));
    }
}

} // namespace masterdata

/*
 * Builds the hidden controls a report window is described as having. Each field that is set adds
 * its control or controls, first on the window and then on the tab page. Whatever is added is also
 * noted in one local vector, and the last loop hides everything in it. Nothing is kept between
 * calls.
 */
#include "unshown_controls.h"

#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"

#include "list/def/program_definitions.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/window.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/radio_button.h"
#include "widgets/static_text.h"

#include <initializer_list>

namespace reports {

namespace {

// Reads one character per byte, so it suits plain definition and column names. The labels may hold
// Chinese text and go through fromUtf8 instead.
QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

// A field left at its default adds nothing, so a default UnshownControls leaves the window as it
// was. endLabelX counts only together with endLabel: a label with endLabelX 1200 puts st_3 at x
// 1200, y 60.
void addUnshownControls(rt::Window& window, QWidget& page, common::uo_dwsort& list, const UnshownControls& which)
{
    // A control that is added but not pushed here would miss the hiding at the end.
    std::vector<QWidget*> unshown;
    {
        rt::ControlBuilder build(window);
        if (which.endLabel)
            unshown.push_back(build.add(new rt::widgets::StaticText(QStringLiteral("st_3"),
                                                                    QString::fromUtf8(which.endLabel),
                                                                    {which.endLabelX, 60, 200, 64})));
        if (which.hint)
            unshown.push_back(build.add(new rt::widgets::StaticText(QStringLiteral("st_5"), QString::fromUtf8(which.hint),
                                                                    {1500, 60, 800, 64})));
        if (which.lookup) {
            auto* lookup = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {800, 588, 745, 432}), 0);
            lookup->setDataObject(rt::list::programDefinitions(), latin(which.lookup));
            unshown.push_back(lookup);
        }
    }
    rt::ControlBuilder onPage(&page);
    if (which.quickSearch) {
        auto* byName = onPage.add(new rt::widgets::RadioButton(QStringLiteral("rb_1"), QStringLiteral("单位名称"),
                                                              {3100, 40, 300, 72}), 0);
        byName->setChecked(true);
        unshown.push_back(byName);
        unshown.push_back(onPage.add(new rt::widgets::RadioButton(QStringLiteral("rb_2"), QStringLiteral("按合同号"),
                                                                 {3100, 112, 300, 72}), 0));
    }
    if (which.quickSearchCaption)
        unshown.push_back(onPage.add(new rt::widgets::StaticText(QStringLiteral("st_1"),
                                                                QStringLiteral("快速检索(按单位名称)"),
                                                                {1220, 76, 640, 64})));
    if (which.typeAheadColumn) {
        auto* typeAhead = onPage.add(new common::sle_filter(QStringLiteral("sle_1"), {2235, 44, 805, 92}), 0);
        // On a column the list lacks the box stays unbound, as it is meant to.
        typeAhead->initdw(&list, latin(which.typeAheadColumn));
        unshown.push_back(typeAhead);
    }
    if (which.salesman) {
        auto* caption = onPage.add(new rt::widgets::StaticText(QStringLiteral("st_4"), QStringLiteral("业务员："),
                                                              {1938, 172, 290, 64}));
        caption->setEnabled(false);
        unshown.push_back(caption);
        auto* salesmen = onPage.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_1"), {2235, 160, 805, 600}), 0);
        salesmen->setText(QStringLiteral("none"));
        unshown.push_back(salesmen);
    }
    // An explicit hide() lasts: when the window is shown later, Qt shows its children except those
    // hidden this way.
    for (QWidget* control : unshown)
        control->hide();
}

} // namespace reports

#include "w_gysxx.h"

#include "masterdata/keyed/dialog_list_commands.h"

#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "common/records/entry_dialog_pairs.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"

namespace masterdata {

namespace {

const QString kJob = QStringLiteral("供应商信息维护");

const common::EntryDialogPair& pair()
{
    return *common::entryDialogPairOf(QStringLiteral("w_gysxx"));
}

} // namespace

w_gysxx::w_gysxx()
    : Window(rt::WindowKind::Popup)
{
    setTitle(QStringLiteral("供应商信息"));
    setMaximizeBox(false);
    setResizable(false);
    setSize(3406, 1872);
    rt::widgets::applyBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {27, 12, 3342, 192}), 0);
    const auto button = [&](const char* name, const char* caption, int x, int tabOrder) {
        return build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption),
                                                        {x, 64, 329, 100}),
                         tabOrder);
    };
    cb_1 = button("cb_1", "增加[&A]", 64, 20);
    cb_3 = button("cb_3", "修改[&X]", 402, 30);
    cb_2 = button("cb_2", "删除[&D]", 740, 40);
    cb_5 = button("cb_5", "保存[&S]", 1078, 50);
    cb_4 = button("cb_4", "返回[&E]", 1416, 60);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("供应商名称检索："),
                                                 {1810, 82, 480, 64}),
                     0);
    st_1->setTextAlignment(rt::widgets::StaticText::Alignment::Right);
    sle_1 = build.add(new common::sle_filter(QStringLiteral("sle_1"), {2300, 72, 1000, 84}), 10);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {27, 224, 3342, 1620}), 70);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_gysxx"));

    on("cb_1", "clicked", [this] { addThroughDialog(*dw_1, pair()); });
    on("cb_3", "clicked", [this] { modifyThroughDialog(*dw_1, pair(), {.rereadWhenLeft = false}); });
    on("cb_2", "clicked", [this] { deleteCurrentRow(*dw_1, kJob); });
    on("cb_5", "clicked", [this] { saveDeletions(*dw_1, kJob); });
    on("cb_4", "clicked", [this] { rt::close(this); });
    on("dw_1", "doubleclicked", [this] { triggerEvent(QStringLiteral("cb_3"), QStringLiteral("clicked")); });
}

long w_gysxx::open()
{
    common::centreOnScreen(*this);
    dw_1->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    sle_1->initdw(dw_1, QStringLiteral("gysmc"));
    dw_1->setReadOnly(true);
    sle_1->setFocus();
    return 0;
}

} // namespace masterdata

/*
 * Turns a member's row settings into finished button entries and merges them with the member's own
 * control table. Both public functions build on rowButtons, which copies the constant templates
 * below and applies tab numbers and differences. withCommandRow keeps each merged table in a
 * static map behind a mutex, while addCommandRowButton works the row out afresh and creates a
 * single button from it.
 */
#include "document_command_row.h"

#include "ui/control_builder.h"
#include "widgets/command_button.h"
#include "widgets/font_faces.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

namespace documents {

namespace {

using Kind = DocumentControl::Kind;

// The row from the left, as most designs place it; the steps follow 退出.
const DocumentControl kCommands[] = {
    {"cb_1", Kind::Button, "增加[&N]", {91, 36, 329, 92}},
    {"cb_2", Kind::Button, "删除[&D]", {421, 36, 352, 92}},
    {"cb_3", Kind::Button, "保存[&S]", {773, 36, 352, 92}},
    {"cb_7", Kind::Button, "打印[&P]", {1125, 36, 352, 92}},
    {"cb_4", Kind::Button, "退出[&W]", {1477, 36, 352, 92}},
};
const DocumentControl kStepsFromCb10[] = {
    {"cb_10", Kind::Button, "|<", {1906, 32, 133, 96}},
    {"cb_11", Kind::Button, "<", {2039, 32, 133, 96}},
    {"cb_12", Kind::Button, ">", {2167, 32, 133, 96}},
    {"cb_13", Kind::Button, ">|", {2295, 32, 133, 96}},
};
// The names run against the other table: cb_13 carries "|<" here but ">|" there, so a name alone
// does not tell the direction.
const DocumentControl kStepsFromCb13[] = {
    {"cb_13", Kind::Button, "|<", {1883, 36, 133, 96}},
    {"cb_12", Kind::Button, "<", {2016, 36, 133, 96}},
    {"cb_11", Kind::Button, ">", {2139, 36, 133, 96}},
    {"cb_10", Kind::Button, ">|", {2272, 36, 133, 96}},
};
const DocumentControl kReopen{"cb_9", Kind::Button, "单据修改", {2683, 36, 329, 92}};

std::span<const DocumentControl> steps(DocumentCommandRow::Steps kind)
{
    switch (kind) {
    case DocumentCommandRow::Steps::FromCb10:
        return kStepsFromCb10;
    case DocumentCommandRow::Steps::FromCb13:
        return kStepsFromCb13;
    case DocumentCommandRow::Steps::None:
        break;
    }
    return {};
}

// The row's buttons from the left, with the member's tab numbers and differences.
std::vector<DocumentControl> rowButtons(const DocumentCommandRow& row)
{
    std::vector<DocumentControl> controls;
    // The entry is taken by value, so the shared templates stay unchanged.
    const auto add = [&](DocumentControl c, int tabOrder) {
        c.tabOrder = tabOrder;
        for (const CommandRowButton& differs : row.differences)
            if (std::strcmp(c.name, differs.name) == 0) {
                // An all-zero place counts as left out, but weight and visibility are always taken
                // over: a difference that gives only a place also makes the button bold and
                // visible.
                if (differs.place != rt::UnitRect{})
                    c.place = differs.place;
                c.bold = differs.bold;
                c.visible = differs.visible;
            }
        controls.push_back(c);
    };
    std::size_t tab = 0;
    for (const DocumentControl& c : kCommands)
        add(c, row.tabOrders[tab++]);
    const std::span<const DocumentControl> stepRow = steps(row.steps);
    for (const DocumentControl& c : stepRow)
        add(c, row.tabOrders[tab++]);
    // The index is fixed because without steps `tab` stops at 5, while 单据修改 still owns the last
    // number.
    add(kReopen, row.tabOrders[9]);
    return controls;
}

// A missing caption is what marks a placeholder; an own button with a caption is kept as the
// member wrote it.
bool isPlaceOf(const DocumentControl& own, const DocumentControl& button)
{
    return own.kind == Kind::Button && !own.caption && std::strcmp(own.name, button.name) == 0;
}

} // namespace

std::span<const DocumentControl> withCommandRow(const DocumentCommandRow& row,
                                                std::span<const DocumentControl> own)
{
    static std::mutex guard;
    static std::map<std::pair<const DocumentCommandRow*, const DocumentControl*>, std::vector<DocumentControl>> made;
    const std::lock_guard lock(guard);
    // The key is the two addresses, not the contents, so both tables must stay in place unchanged.
    // Map entries do not move when others are added, which keeps spans handed out earlier valid.
    std::vector<DocumentControl>& controls = made[{&row, own.data()}];
    if (!controls.empty())
        return controls;
    const std::vector<DocumentControl> buttons = rowButtons(row);
    // Buttons without a placeholder come first: if `own` names only cb_9, the others lead and cb_9
    // is made at its position among the member's controls.
    for (const DocumentControl& button : buttons)
        if (std::none_of(own.begin(), own.end(), [&](const DocumentControl& c) { return isPlaceOf(c, button); }))
            controls.push_back(button);
    for (const DocumentControl& c : own) {
        const auto button = std::find_if(buttons.begin(), buttons.end(),
                                         [&](const DocumentControl& b) { return isPlaceOf(c, b); });
        controls.push_back(button != buttons.end() ? *button : c);
    }
    return controls;
}

rt::widgets::CommandButton* addCommandRowButton(rt::ControlBuilder& build, const DocumentCommandRow& row,
                                                const char* name)
{
    const std::vector<DocumentControl> buttons = rowButtons(row);
    const auto c = std::find_if(buttons.begin(), buttons.end(),
                                [&](const DocumentControl& b) { return std::strcmp(b.name, name) == 0; });
    // `name` must be in this member's row; with Steps::None, cb_10 to cb_13 are not.
    Q_ASSERT(c != buttons.end());
    auto* made = build.add(new rt::widgets::CommandButton(QString::fromLatin1(c->name), QString::fromUtf8(c->caption),
                                                          c->place),
                           c->tabOrder);
    made->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, c->bold ? 700 : 400}));
    if (!c->visible)
        made->setVisible(false);
    return made;
}

} // namespace documents

#include "m_m_pattern.h"

#include "sheet_arrangement.h"

#include "ui/frame_window.h"
#include "ui/window.h"
#include "ui/window_functions.h"

namespace app {

namespace {

constexpr int kAlt = 512;
constexpr int kCtrl = 256;

struct Command {
    const char16_t* name;
    const char16_t* text;
    int shortcut;
    const char16_t* microHelp;
    const char16_t* toolbarText;
    const char16_t* picture;
    int toolbarOrder;
    int toolbarSpace;
    const char16_t* event;  // the carrier's user event; null for no event
};

const Command kDataCommands[] = {
    {u"m_add", u"新增\tAlt+A", kAlt + 'A', u"新增记录", u"新增", u"pics\\kj.ico", 0, 0, u"ue_add"},
    {u"m_upd", u"修改\tAlt+U", kAlt + 'U', u"修改选中记录", u"修改", u"pics\\modify.ico", 0, 0, u"ue_upd"},
    {u"m_del", u"删除\tAlt+D", kAlt + 'D', u"删除选中记录", u"删除3", u"pics\\delete.ico", 0, 0, nullptr},
    {u"m_qry", u"查询\tAlt+Q", kAlt + 'Q', u"从已显示的数据中查询", u"查询", u"pics\\query.ico", 0, 0, u"ue_qry"},
    {u"m_pro", u"处理\tAlt+P", kAlt + 'P', u"处理选中数据", u"处理", u"pics\\quan.ico", 0, 0, u"ue_pro"},
    {u"m_prn", u"打印\tCtrl+P", kCtrl + 'P', u"打印当前记录", u"打印", u"pics\\print.ico", 0, 0, u"ue_prn"},
    {u"m_-", u"-", 0, u"", u"", u"", 0, 0, nullptr},
    {u"m_can", u"取消\tAlt+C", kAlt + 'C', u"取消修改", u"取消", u"pics\\xiao.ico", 0, 1, u"ue_can"},
    {u"m_adm", u"保存\tAlt+O", kAlt + 'O', u"保存修改", u"保存", u"pics\\save.ico", 0, 0, u"ue_adm"},
    {u"m_", u"-", 0, u"", u"", u"", 0, 0, nullptr},
    {u"m_exit", u"退出\tAlt+X", kAlt + 'X', u"退出程序", u"退出", u"pics\\exit.ico", 2, 1, u"ue_exit"},
};

const Command kHelpCommand = {u"m_hlp", u"帮助\tF1", 112, u"帮助信息", u"帮助", u"pics\\help.ico", 1, 0, nullptr};

QString fromTable(const char16_t* value)
{
    return QString::fromUtf16(value);
}

// Every item of the template keeps out of the runtime's own frame tool bar.
rt::MenuItem* hiddenFromToolbar(rt::MenuItem* item)
{
    item->setToolbarItemVisible(false);
    return item;
}

rt::MenuItem* addCommand(rt::MenuItem& dropDown, const Command& command)
{
    auto* item = hiddenFromToolbar(new rt::MenuItem(fromTable(command.name), &dropDown));
    item->setText(fromTable(command.text));
    item->setShortcut(command.shortcut);
    item->setMicroHelp(fromTable(command.microHelp));
    item->setToolbarItemText(fromTable(command.toolbarText));
    item->setTag(fromTable(command.picture));
    item->setToolbarItemSpace(command.toolbarSpace);
    item->setProperty("toolbarItemOrder", command.toolbarOrder);
    return item;
}

rt::MenuItem* addDropDown(rt::MenuItem& menu, const QString& name, const QString& caption)
{
    auto* dropDown = hiddenFromToolbar(new rt::MenuItem(name, &menu));
    dropDown->setText(caption);
    return dropDown;
}

void openTestSheet()
{
    if (auto* frame = rt::findWindow<rt::FrameWindow>(QStringLiteral("w_main2")))
        rt::openSheet(QStringLiteral("w_test"), *frame);
}

void arrangeFrameSheets(SheetLayout layout)
{
    if (auto* frame = rt::findWindow<rt::FrameWindow>(QStringLiteral("w_main")))
        arrangeSheets(*frame, layout);
}

} // namespace

m_m_pattern::m_m_pattern(rt::Window* carrier) : rt::MenuItem(QStringLiteral("m_m_pattern")), m_carrier(carrier)
{
    rt::MenuItem* data = addDropDown(*this, QStringLiteral("m_data"), QStringLiteral("数据操作"));
    for (const Command& command : kDataCommands) {
        rt::MenuItem* item = addCommand(*data, command);
        if (command.event)
            item->onClicked([this, event = fromTable(command.event)] {
                if (m_carrier)
                    m_carrier->triggerEvent(event);
            });
    }
    data->find(QStringLiteral("m_del"))->onClicked(&openTestSheet);

    rt::MenuItem* help = addDropDown(*this, QStringLiteral("m_help"), QStringLiteral("帮助"));
    addCommand(*help, kHelpCommand);

    rt::MenuItem* window = addDropDown(*this, QStringLiteral("m_2"), QStringLiteral("窗口(&w)"));
    const struct {
        const char16_t* name;
        const char16_t* text;
        SheetLayout layout;
    } arrangements[] = {
        {u"m_3", u"平铺", SheetLayout::Tile},
        {u"m_4", u"层叠", SheetLayout::Cascade},
        {u"m_5", u"水平平铺", SheetLayout::TileHorizontal},
    };
    for (const auto& arrangement : arrangements) {
        auto* item = hiddenFromToolbar(new rt::MenuItem(fromTable(arrangement.name), window));
        item->setText(fromTable(arrangement.text));
        item->onClicked([layout = arrangement.layout] { arrangeFrameSheets(layout); });
    }
}

m_m_pattern::~m_m_pattern() = default;

} // namespace app

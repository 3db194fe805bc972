/*
 * Builds the system drop-down and gathers the main menu from all its drop-downs. Besides entries
 * that open a window, this menu has entries made with acting(), which carry a MenuAction in place
 * of a window name; the OpenLink ones also carry the link to use. mainMenuTables() calls one
 * builder per drop-down and returns the results by value, so a caller may change its copy without
 * touching a later call's.
 */
#include "help_links.h"
#include "main_menu_tables.h"

namespace app {

MenuDropDown systemMenu()
{
    // The wrappers nest because each takes an entry and gives one back: 退出 is made by acting(),
    // gets its key from withShortcut() and then its icon and texts from withButton(). Its Alt+E is
    // written in the caption and passed as kShortcutAltE, and the two have to agree.
    return {QStringLiteral("系统设置"), QStringLiteral("系统维护[&S]"), {
        opens(QStringLiteral("公司信息"), QStringLiteral("公司信息"), QStringLiteral("w_gsxx")),
        opens(QStringLiteral("系统日志"), QStringLiteral("系统日志"), QStringLiteral("w_sys_log")),
        withButton(opens(QStringLiteral("数据备份"), QStringLiteral("数据备份"), QStringLiteral("w_sjbf")),
                   QStringLiteral("pic\\kj09.ico"), QStringLiteral("数据备份"), QStringLiteral("数据备份")),
        separator(QStringLiteral("m_-6")),
        opens(QStringLiteral("权限设置"), QStringLiteral("用户与权限"), QStringLiteral("w_right_manager")),
        opens(QStringLiteral("数据初始化"), QStringLiteral("数据初始化"), QStringLiteral("w_sjcsh")),
        separator(QStringLiteral("m_-0")),
        withButton(acting(QStringLiteral("帮助"), QStringLiteral("帮助"), MenuAction::ShowHelp),
                   QStringLiteral("pic\\kj11.ico"), QStringLiteral("帮助"), QStringLiteral("帮助")),
        withButton(acting(QStringLiteral("在线客服"), QStringLiteral("在线客服"), MenuAction::OpenLink, kSupportLink),
                   QStringLiteral("pic\\qq.ico"), QStringLiteral("QQ客服"), QStringLiteral("在线客服")),
        withButton(acting(QStringLiteral("加入qq群"), QStringLiteral("加入QQ群"), MenuAction::OpenLink, kGroupLink),
                   QStringLiteral("pic\\qqq.ico"), QStringLiteral("QQ群"), QStringLiteral("加入QQ群")),
        withButton(acting(QStringLiteral("官方网站"), QStringLiteral("官方网站"), MenuAction::OpenLink, kWebSiteLink),
                   QStringLiteral("pic\\ie.ico"), QStringLiteral("官方网站"), QStringLiteral("官方网站")),
        withButton(acting(QStringLiteral("淘宝购买"), QStringLiteral("淘宝购买"), MenuAction::OpenLink, kShopLink),
                   QStringLiteral("pic\\taobao.ico"), QStringLiteral("淘宝店"), QStringLiteral("淘宝购买")),
        withButton(opens(QStringLiteral("关于"), QStringLiteral("关于..."), QStringLiteral("w_about")),
                   QStringLiteral("pic\\kj10.ico"), QStringLiteral("关于"), QStringLiteral("关于...")),
        withButton(withShortcut(acting(QStringLiteral("退出"), QStringLiteral("退出\tAlt+E"), MenuAction::CloseFrame),
                                kShortcutAltE),
                   QStringLiteral("pic\\kj13.ico"), QStringLiteral("退出"), QStringLiteral("退出")),
    }};
}

std::vector<MenuDropDown> mainMenuTables()
{
    // The position in this list is the position in the result, so a new drop-down goes where it
    // should stand among the others.
    return {basicInformationMenu(), openingMenu(), purchaseMenu(), salesMenu(),
            repairMenu(),           stockMenu(),   moneyMenu(),    systemMenu()};
}

} // namespace app

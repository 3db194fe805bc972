#pragma once

#include "menu_entry.h"

namespace app {

// The drop-downs of the main menu, one function per drop-down, in menu-bar order.
MenuDropDown basicInformationMenu();  // 基础信息
MenuDropDown openingMenu();           // 初始化管理
MenuDropDown purchaseMenu();          // 进货管理
MenuDropDown salesMenu();             // 销售管理
MenuDropDown repairMenu();            // 维修管理
MenuDropDown stockMenu();             // 库存管理
MenuDropDown moneyMenu();             // 现金管理
MenuDropDown systemMenu();            // 系统设置

// All eight in menu-bar order.
std::vector<MenuDropDown> mainMenuTables();

} // namespace app

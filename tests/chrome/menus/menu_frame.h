#pragma once

#include "chrome/menus/nvo_supermenu_class.h"

#include "ui/frame_window.h"
#include "ui/menu_bar_view.h"
#include "ui/menu_item.h"

#include <QMenuBar>

namespace chrome_test {

// A frame with a small menu: 文件[&F] (新增\tCtrl+N, a separator, -x, 退出) and 帮助 (关于),
// registered with its menu service in the gradient style when it opens.
class w_menuframe : public rt::FrameWindow {
public:
    w_menuframe()
    {
        setMenuBar(new QMenuBar);
        view = new rt::MenuBarView(&m_main, menuBar());
    }

    rt::MenuItem m_main{QStringLiteral("m_frame")};
    rt::MenuItem* file = m_main.append(QStringLiteral("m_file"), QStringLiteral("文件[&F]"));
    rt::MenuItem* add = file->append(QStringLiteral("m_add"), QStringLiteral("新增\tCtrl+N"));
    rt::MenuItem* line = file->append(QStringLiteral("m_line"), QStringLiteral("-"));
    rt::MenuItem* dash = file->append(QStringLiteral("m_dash"), QStringLiteral("-x"));
    rt::MenuItem* quit = file->append(QStringLiteral("m_quit"), QStringLiteral("退出(&X)"));
    rt::MenuItem* help = m_main.append(QStringLiteral("m_help"), QStringLiteral("帮助"));
    rt::MenuItem* about = help->append(QStringLiteral("m_about"), QStringLiteral("关于"));
    rt::MenuBarView* view = nullptr;
    chrome::nvo_supermenu_class inv_supermenu;

protected:
    long open() override
    {
        inv_supermenu.menustyle = chrome::nvo_supermenu_class::style_gradient;
        inv_supermenu.of_registerwindow(this);
        return 1;
    }
};

// Opens a w_menuframe by class name and returns it.
w_menuframe* openMenuFrame();

} // namespace chrome_test

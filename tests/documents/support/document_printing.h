#pragma once

#include "common/functions/uf_money2string.h"
#include "common/globals/app_globals.h"
#include "common/preview/f_printrow.h"
#include "common/preview/preview_window.h"
#include "common/preview_dj/register_preview_dj_windows.h"

#include "list/expr/program_functions.h"
#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "ui/testing/modal_window_driver.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

namespace test {

// What a document print needs in a test: the functions the print layouts call (f_printrow,
// uf_money2string) and the document preview they open in.
inline void registerDocumentPrinting()
{
    static const bool once = [] {
        common::registerPreviewFunctions(rt::expr::programFunctions());
        common::registerMoneyFunctions(rt::expr::programFunctions());
        return true;
    }();
    (void)once;
    common::registerPreviewDjWindows(rt::windowClasses());
}

// The company 华讯通信 a print is made for, its address and telephone with blanks around
// them, `rowsPerPage` lines a page, the preview's settings kept in `folder`.
inline void printForCompany(const QTemporaryDir& folder, int rowsPerPage)
{
    common::AppGlobals& g = common::globals();
    g.u_printrow = rowsPerPage;
    g.startupfile = folder.filePath(QStringLiteral("server.ini"));
    g.ugsmc = QStringLiteral("华讯通信");
    g.ugsdz = QStringLiteral(" 深圳市华强北路1号 ");
    g.ulxdh = QStringLiteral(" 0755-83216688 ");
}

// Clicks the print button cb_7 of `w` and lets `look` see the document preview while it is
// open; false when none opened.
inline bool printedThrough(rt::testing::ModalWindowDriver& modal, rt::Window& w,
                           const std::function<void(common::PreviewWindow&)>& look)
{
    bool opened = false;
    modal.whenOpened(QStringLiteral("w_preview_dj"), [&](rt::Window& window) {
        opened = true;
        look(static_cast<common::PreviewWindow&>(window));
        rt::close(&window);
    });
    w.triggerEvent(QStringLiteral("cb_7"), QStringLiteral("clicked"));
    return opened;
}

// The pages a preview shows.
inline const rt::list::ReportDocument& previewPages(common::PreviewWindow& preview)
{
    return preview.dw_pre->report()->document();
}

// The texts `object` prints on `page` of the preview, joined by "|".
inline QString onPage(common::PreviewWindow& preview, int page, const char* object)
{
    return previewPages(preview).texts(page, QString::fromLatin1(object)).join(u'|');
}

// A picture of the window `shown` stands in, kept as `name` in the folder the environment
// variable `folderVariable` names; nothing when it names none.
inline void keepPicture(const char* folderVariable, QWidget* shown, const char* name)
{
    const QString folder = qEnvironmentVariable(folderVariable);
    if (!folder.isEmpty())
        shown->window()->grab().toImage().save(folder + u'/' + QString::fromLatin1(name));
}

} // namespace test

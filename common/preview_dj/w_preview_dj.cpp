#include "w_preview_dj.h"

#include "common/globals/app_globals.h"
#include "common/preview/f_printrow.h"
#include "common/preview/preview_modes.h"

#include "list/report/list_preview_control.h"
#include "list/report/report_preview.h"
#include "settings/profile.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/unit_geometry.h"
#include "widgets/check_box.h"
#include "widgets/command_button.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/static_text.h"

namespace common {

namespace {

constexpr int kMinRows = 1;
constexpr int kMaxRows = 70;

} // namespace

w_preview_dj::w_preview_dj()
{
    setHeight(2248);
    rt::ControlBuilder build(*this);
    cb_10 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_10"), QStringLiteral("确定"), {1463, 244, 201, 88}), 60);
    cb_10->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700}));
    em_2 = build.add(new rt::widgets::EditMask(QStringLiteral("em_2"), QStringLiteral("##"), {1216, 248, 247, 84}), 50);
    em_2->setSpin(true);
    em_2->setSpinRange(QStringLiteral("1~70"));
    // An entry outside is corrected, with a message, when it is confirmed.
    em_2->setRangeLimitsEntry(false);
    em_2->setFont(rt::widgets::systemFont({QStringLiteral("System"), 10, 700}));
    st_5 = build.add(new rt::widgets::StaticText(QStringLiteral("st_5"), QStringLiteral("每页打印行数:"), {823, 256, 462, 80}));
    st_5->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700}));
    st_5->setTextColor(134217728 + 2);   // the system colour of the active title bar
    // The three come first in the design's order, so they lie over the others; the label's box
    // reaches under the edit's left end, and the edit and its button lie over it.
    st_5->raise();
    em_2->raise();
    cb_10->raise();

    cb_8->setVisible(false);
    rt::layout::move(cb_9, 2075, 260);
    rt::layout::move(st_33, 64, 248);
    rt::layout::move(em_1, 338, 244);
    rt::layout::move(cb_left, 343, 248);
    rt::layout::move(cb_right, 654, 248);
    rt::layout::setY(cbx_1, 84);
    rt::layout::setY(cbx_2, 172);
    for (QWidget* paging : std::initializer_list<QWidget*>{cb_5, cb_4, cb_3, cb_6})
        rt::layout::setY(paging, 92);

    on("cb_10", "clicked", [this] { confirmRowsPerPage(); });
}

long w_preview_dj::open()
{
    em_2->setText(QString::number(f_printrow()));
    runOpening();
    return 0;
}

void w_preview_dj::prepare()
{
    // Documents come only in the document mode; anything else shows the empty layout.
    if (record().bz == -3)
        prepareDocument(*this, f_printrow());
}

void w_preview_dj::printerSetup()
{
    cb_10->setEnabled(false);
    PreviewWindow::printerSetup();
}

void w_preview_dj::editTitle()
{
    cb_10->setEnabled(false);
    PreviewWindow::editTitle();
}

void w_preview_dj::confirmRowsPerPage()
{
    QString text = em_2->text().trimmed();
    if (text == u"0") {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("最小行数不应超过0"));
        text = QStringLiteral("1");
        em_2->setText(text);
    }
    if (text.toInt() > kMaxRows) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("最大行数不应超过70"));
        text = QString::number(kMaxRows);
        em_2->setText(text);
    }
    // An empty entry (or "00") would leave the layouts without a page size: it is refused
    // and the setting stays as it was.
    if (text.toInt() < kMinRows) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("每页打印行数应在1到70之间!"));
        em_2->setText(QString::number(f_printrow()));
        return;
    }
    rt::setProfileString(globals().startupfile, QStringLiteral("server"), QStringLiteral("printrow"), text);
    globals().u_printrow = text.toInt();
    // Rebuilt as at opening: maximised, on its first page.
    open();
    setWindowState(rt::WindowState::Maximized);
    if (dw_pre->preview())
        dw_pre->preview()->showPage(1);
}

} // namespace common

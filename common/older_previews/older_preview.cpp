#include "older_preview.h"

#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/report/list_preview_control.h"
#include "list/report/report_preview.h"
#include "list/store/list_store.h"
#include "ui/message.h"
#include "ui/unit_geometry.h"
#include "widgets/check_box.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/radio_button.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"
#include "widgets/track_bar.h"

#include <utility>
#include <vector>

namespace common {
namespace {

QFont arial(int points, int weight)
{
    return rt::widgets::systemFont({QStringLiteral("Arial"), points, weight});
}

} // namespace

OlderPreview::OlderPreview() : PreviewWindow(PrinterSetupButton::None)
{
    setWindowState(rt::WindowState::Normal);
    // Opened at its own size, the older preview keeps it: no sizing border.
    setResizable(false);
    for (QWidget* unused : std::initializer_list<QWidget*>{cb_8, cb_7, em_1, st_33, cb_left, cb_right})
        unused->setVisible(false);
    rt::layout::setGeometry(htb_1, {1353, 192, 699, 100});
    htb_1->setValue(90);
    rt::layout::move(st_2, 544, 188);
    rt::layout::move(ddlb_zzdx, 818, 168);
    rt::layout::move(st_1, 1573, 128);
    rt::layout::move(cb_2, 3273, 172);
    rt::layout::move(cb_1, 3278, 272);
    rt::layout::setGeometry(dw_pre, {14, 396, 3589, 1660});
    fillPaperList(false, false);

    // The older previews' own fonts: the choices bold, the edits and the list at 8 points.
    for (QWidget* control : std::initializer_list<QWidget*>{sle_1, ddlb_zzdx})
        control->setFont(arial(8, 400));
    for (QWidget* control : std::initializer_list<QWidget*>{rb_1, rb_2, gb_2})
        control->setFont(arial(8, 700));
    for (QWidget* control : std::initializer_list<QWidget*>{cbx_1, cbx_2, st_1, st_2, cb_2, cb_1})
        control->setFont(arial(9, 700));
    // The range choice, the zoom bar and the two check boxes are no tab stops here: a click
    // still takes them.
    for (QWidget* control : std::initializer_list<QWidget*>{rb_1, rb_2, htb_1, cbx_1, cbx_2})
        control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() & ~Qt::TabFocus));
    chainTabs();
}

void OlderPreview::chainTabs()
{
    // Tab runs from the preview's pages to print and exit, the paging buttons, the paper and the
    // range (the paper left of the range on their row); the pages come first and take the focus
    // when the window opens.
    QWidget* pages = dw_pre->preview();
    std::vector<QWidget*> chain{cb_2, cb_1, cb_5, cb_4, cb_3, cb_6, ddlb_zzdx, sle_1};
    if (pages)
        chain.insert(chain.begin(), pages);
    for (size_t at = 0; at + 1 < chain.size(); ++at)
        QWidget::setTabOrder(chain[at], chain[at + 1]);
    chain.front()->setFocus();
}

long OlderPreview::open()
{
    centreOnScreen(*this);
    st_print record;
    if (const st_print* given = rt::message().powerObject<st_print>())
        record = *given;
    dw_pre->setDataObject(rt::list::programDefinitions(), record.dwname);
    dw_pre->setTransaction(&rt::sqlca());
    // The pages are made with the first layout.
    chainTabs();
    // The rows shown are the opener's: without its list the open goes no further, the layout
    // bound with no rows, no header text, no preview mode and no paper shown.
    if (!record.dwo)
        return 0;
    if (record.dwo->store() && dw_pre->store())
        record.dwo->store()->shareData(*dw_pre->store());
    if (dw_pre->instance())
        writeHeaderTexts(record);
    modify(QStringLiteral("DataWindow.Print.Preview=Yes"));
    modify(QStringLiteral("DataWindow.Print.Preview.Zoom='100'"));
    showPaperSize();
    return 0;
}

long OlderPreview::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    // The older previews have no resize script: every control keeps its place.
    return Window::resize(sizeType, newWidth, newHeight);
}

void w_comm_preview::writeHeaderTexts(const st_print& record)
{
    using Texts = std::initializer_list<std::pair<const char*, const QString*>>;
    const auto write = [this](Texts texts) {
        for (const auto& [object, text] : texts)
            setLayoutText(QString::fromLatin1(object), *text);
    };
    const QString& layout = record.dwname;
    if (layout == u"d_xskdzd_print")
        write({{"t_ywy", &record.mc}, {"t_rq", &record.begindata}});
    else if (layout == u"d_yfkdzd_print")
        write({{"t_rq", &record.begindata}});
    else if (layout == u"d_cgdmx_print")
        write({{"t_rq", &record.begindata}, {"t_dhrq", &record.enddata}, {"t_gys", &record.mc}, {"t_bz", &record.bz}});
    else if (layout == u"d_cpxsd_print")
        write({{"t_khmc", &record.mc}, {"t_flhj", &record.flhj}});
    else if (layout == u"d_cpckd_print")
        write({{"t_khmc", &record.mc}, {"t_txdz", &record.txdz}, {"t_ysfs", &record.ysfs}, {"t_lxr", &record.lxr},
               {"t_tydz", &record.tydz}, {"t_dh", &record.dh}, {"t_yb", &record.yb}, {"t_bz", &record.bz}});
    else if (layout == u"d_xscx_print")
        write({{"t_flhj", &record.flhj}});
}

} // namespace common

#include "w_sel_splbsz.h"

#include "category_codes.h"
#include "category_pages.h"

#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "text/gbk.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"
#include "widgets/tab_control.h"

#include <any>

namespace masterdata {

namespace {

constexpr int kMainBusinessBytes = 50;   // yhda.hkdz

} // namespace

w_sel_splbsz::w_sel_splbsz()
    : CodeTablesWindow(rt::WindowKind::Response, QStringLiteral("商品类别设置"))
{
    setMinimizeBox(false);
    // The label stands above the frame of the one page.
    constexpr int kLabelBand = 84;
    setHeight(height() + kLabelBand);
    for (QWidget* framed : {static_cast<QWidget*>(gb_1), static_cast<QWidget*>(tab_1)})
        rt::layout::setY(framed, rt::layout::geometry(framed).y + kLabelBand);
    rt::ControlBuilder build(*this);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("双击记录选择"), {46, 16, 549, 64}), 0);
    st_1->setFont(rt::widgets::systemFont({QStringLiteral("宋体"), 9, 700}));

    QWidget* page = addTab("tabpage_3", "商品大类");
    m_page = new MajorCategoryPage(*this, page, false);
    rt::ControlBuilder onPage(page);
    // The row reads 增加, 删除, 保存, 打印, 退出: the first three move left to make room for 打印
    // before 退出.
    cb_21 = onPage.add(new rt::widgets::CommandButton(QStringLiteral("cb_21"), QStringLiteral("打印[&P]"), {1525, 1056, 361, 100}), 45);
    int x = 259;
    for (const char* name : {"cb_9", "cb_10", "cb_11"}) {
        rt::layout::setX(page->findChild<QWidget*>(QString::fromLatin1(name)), x);
        x += 422;
    }
    addCodeList(m_page);
    tab_1->setCurrentIndex(0);

    on("cb_21", "clicked", [this] { cb_21_clicked(); });
    on("dw_3", "doubleclicked", [this] { dw_3_doubleclicked(); });
}

long w_sel_splbsz::open()
{
    CodeTablesWindow::open();
    // The bottom edge lies just below the partner dialog's "新增[&C]" button.
    if (rt::Window* partner = rt::findWindow(QStringLiteral("w_khxxlr_sel"))) {
        if (QWidget* add = partner->control(QStringLiteral("cb_1")))
            setY(rt::layout::geometry(add).y - height() + 100);
    }
    return 0;
}

long w_sel_splbsz::close()
{
    reloadProductEntryCategoryLists();
    return 0;
}

void w_sel_splbsz::cb_21_clicked()
{
    common::st_preview preview;
    preview.s_dataname = QStringLiteral("d_spdl");
    preview.d_dataname = m_page->list()->instance();
    preview.bz = 0;
    rt::openWithParm(QStringLiteral("w_preview"), std::any(preview));
}

void w_sel_splbsz::dw_3_doubleclicked()
{
    const int row = m_page->list()->eventArgs().row;
    if (row < 1)
        return;
    // The name goes in as it is stored, blanks and all; only the old text is trimmed.
    const QString name = m_page->list()->store()->item(row, u"lbmc").toString();
    if (name.trimmed().isEmpty())
        return;   // a row added and not yet named is no choice
    rt::Window* partner = rt::findWindow(QStringLiteral("w_khxxlr_sel"));
    auto* form = partner ? partner->control<rt::list::ListControl>(QStringLiteral("dw_1")) : nullptr;
    if (!form || !form->store() || form->store()->rowCount() < 1)
        return;
    const QString business = form->store()->item(1, u"hkdz").toString().trimmed() + QLatin1Char(',') + name;
    if (rt::text::byteLength(business) > kMainBusinessBytes) {
        rt::messageBox(QStringLiteral("提示："), QStringLiteral("主营业务最多50个字符,不能再增加!"));
        return;
    }
    // Text columns take any text.
    (void)form->store()->setItem(1, u"hkdz", business);
}

} // namespace masterdata

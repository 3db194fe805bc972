#include "stock_window.h"

#include "stock_rebuild.h"

#include "queries/consoles/kit/console_actions.h"
#include "queries/consoles/kit/console_category_tree.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"
#include "pickers/products/plain/pick_one_product.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/expr/literal_quoting.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/message_box.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/group_box.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

#include <QTreeWidget>

#include <any>

namespace queries {

namespace {

QString selectText(const QString& sql, const QString& key)
{
    rt::Value value;
    rt::sqlca().selectInto(sql, rt::SqlParams::positional({key}), {&value});
    return value.isNull() ? QString() : value.toString();
}

bool filled(const QString& text)
{
    return !text.trimmed().isEmpty() && text != u"none";
}

// A value compared in the list's filter: whatever it holds stays one literal.
QString literal(const QString& value)
{
    return rt::expr::quoteLiteral(value, u'"');
}

std::unique_ptr<rt::list::ListInstance> workingList(const char* definition)
{
    QString error;
    return rt::list::ListInstance::create(rt::list::programDefinitions(), QString::fromLatin1(definition), &error);
}

} // namespace

StockWindow::StockWindow(const StockWindowLook& look)
    : Window(rt::WindowKind::Popup)
    , m_look(look)
{
    setTitle(look.title);
    setSize(4242, 2112);
    rt::widgets::applyBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
    const auto button = [](rt::ControlBuilder& build, const char* name, const QString& caption, const rt::UnitRect& rect,
                           int tab) {
        return build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), caption, rect), tab);
    };
    const auto label = [](rt::ControlBuilder& build, const char* name, const char* caption, const rt::UnitRect& rect) {
        return build.add(new rt::widgets::StaticText(QString::fromLatin1(name), QString::fromUtf8(caption), rect));
    };
    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), look.gb_1));
    st_1 = label(build, "st_1", "选择仓库:", look.st_1);
    ddlb_1 = build.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_1"), look.ddlb_1), 10);
    ddlb_1->setSorted(true);
    ddlb_1->setAllowEdit(false);
    st_5 = label(build, "st_5", "选择厂家:", look.st_5);
    sle_3 = build.add(new rt::widgets::SingleLineEdit(QStringLiteral("sle_3"), look.sle_3), 20);
    cb_9 = button(build, "cb_9", QStringLiteral("...."), look.cb_9, 30);
    cb_5 = button(build, "cb_5", look.filterCaption, look.cb_5, 40);
    cb_4 = button(build, "cb_4", QStringLiteral("打印[&P]"), look.cb_4, 50);
    cb_2 = button(build, "cb_2", QStringLiteral("退出[&W]"), look.cb_2, 60);
    cb_1 = button(build, "cb_1", QStringLiteral("库存明细帐"), look.cb_1, 0);
    cb_1->setVisible(false);
    st_4 = label(build, "st_4", "商品类别:", look.st_4);
    sle_2 = build.add(new rt::widgets::SingleLineEdit(QStringLiteral("sle_2"), look.sle_2), 70);
    cb_8 = button(build, "cb_8", QStringLiteral("...."), look.cb_8, 80);
    st_2 = label(build, "st_2", "商品名称:", look.st_2);
    sle_1 = build.add(new rt::widgets::SingleLineEdit(QStringLiteral("sle_1"), look.sle_1), 90);
    cb_6 = button(build, "cb_6", QStringLiteral("...."), look.cb_6, 100);
    cb_7 = button(build, "cb_7", QStringLiteral("检索"), look.cb_7, 110);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), look.dw_1), 120);
    dw_1->setDataObject(rt::list::programDefinitions(), look.list);
    tv_1 = build.add(QStringLiteral("tv_1"), look.tv_1, new QTreeWidget, 130);
    tv_1->setVisible(false);

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_7", "clicked", [this] { cb_7_clicked(); });
    on("cb_8", "clicked", [this] { m_tree->toggle(); });
    on("cb_9", "clicked", [this] { cb_9_clicked(); });
    on("cb_5", "clicked", [this] { cb_5_clicked(); });
    on("cb_4", "clicked", [this] { cb_4_clicked(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
    on("cb_6", "clicked", [this] {
        const QString code = pickers::pickOneProduct();
        if (code != u"-1")
            sle_1->setText(selectText(QStringLiteral("SELECT spmc FROM spxx WHERE spdm = ?"), code));
    });
    m_tree = new ConsoleCategoryTree(*tv_1, *sle_2);
}

StockWindow::~StockWindow() = default;

long StockWindow::open()
{
    common::centreOnScreen(*this);
    QString error;
    if (const std::unique_ptr<rt::list::ListStore> warehouses =
            rt::list::ListStore::create(rt::list::programDefinitions(), QStringLiteral("d_ck"), &error)) {
        warehouses->setTransaction(&rt::sqlca());
        warehouses->retrieve();
        for (int row = 1; row <= warehouses->rowCount(); ++row)
            ddlb_1->addItem(warehouses->item(row, u"ckmc").toString());
    }
    ddlb_1->addItem(QString());
    dw_1->setTransaction(&rt::sqlca());
    dw_1->setReadOnly(true);
    dw_1->store()->retrieve();
    m_tree->fill();
    return 0;
}

long StockWindow::resize(unsigned long, int, int)
{
    const rt::UnitRect panel = rt::layout::geometry(gb_1);
    rt::layout::resize(dw_1, width() - 100, height() - panel.x - panel.height - 150);
    if (m_look.panelFollowsWidth)
        rt::layout::setWidth(gb_1, width() - 100);
    return 0;
}

void StockWindow::cb_1_clicked()
{
    rt::list::ListStore& rows = *dw_1->store();
    if (rows.rowCount() < 1) {
        rt::messageBox(QStringLiteral("提示框"), QStringLiteral("无库存明细帐!"));
        return;
    }
    common::globals().us_spdm = rows.item(qMax(1, rows.getRow()), u"spdm").toString();
    rt::open(QStringLiteral("w_cxsj"));
}

void StockWindow::cb_7_clicked()
{
    QStringList pieces;
    if (ddlb_1->text() != u"none" && !ddlb_1->text().isEmpty())
        pieces << QStringLiteral("ckxx_ckmc=") + literal(ddlb_1->text());
    if (filled(sle_1->text()))
        pieces << QStringLiteral("spxx_spmc=") + literal(sle_1->text());
    const QString category = sle_2->text();
    if (filled(category)) {
        // A minor category from the tree is found by its joined names: no major category's name
        // contains the major and minor names run together, so that text would find nothing. A
        // major category and typed text are found by containment in the major category's name.
        if (m_tree->boxHoldsMinorCategory())
            pieces << QStringLiteral("splbmc=") + literal(category);
        else
            pieces << QStringLiteral("(spdl_lbmc like ") + literal(u'%' + rt::expr::likePatternKeepingWildcards(category) + u'%') + u')';
    }
    if (filled(sle_3->text()))
        pieces << QStringLiteral("spxx_orderno=") + literal(ls_orderno);
    rt::list::ListStore& rows = *dw_1->store();
    if (rows.setFilter(pieces.join(QStringLiteral(" and "))) != 1 || rows.filter() != 1)
        rt::messageBox(QStringLiteral("警告"), QStringLiteral("过滤条件不能执行：\n") + rows.lastError(),
                       rt::MessageIcon::StopSign);
}

void StockWindow::cb_9_clicked()
{
    rt::message().stringParm = QStringLiteral("-1");
    rt::openWithParm(QStringLiteral("w_sel_khxx"), QStringLiteral("gys"));
    const QString code = rt::message().stringParm;
    if (code == u"-1")
        return;
    sle_3->setText(selectText(QStringLiteral("SELECT unit FROM yhda WHERE orderno = ?"), code));
    ls_orderno = code;
}

void StockWindow::cb_5_clicked()
{
    rt::list::ListStore& rows = *dw_1->store();
    rows.setFilter(QString());
    rows.filter();
    rt::openWithParm(QStringLiteral("w_filter"), std::any(static_cast<rt::list::ListControl*>(dw_1)));
}

void StockWindow::cb_4_clicked()
{
    printRows(*dw_1, m_look.printLayout, QStringLiteral("[商品库存]"), QStringLiteral("w_preview"));
}

bool StockWindow::wf_kcbd()
{
    if (!dw_jh) {
        dw_jh = workingList("d_kcpd_jh");
        dw_ck = workingList("d_kcpd_xs");
        dw_dbrk = workingList("d_kcpd_dbrk");
        dw_cbdj = workingList("d_kcpd_cbdj");
        if (!dw_jh || !dw_ck || !dw_dbrk || !dw_cbdj)
            return false;
    }
    const rt::SqlStatus rebuilt = rebuildStock(*dw_1->store(), *dw_jh, *dw_ck, *dw_dbrk, *dw_cbdj);
    dw_1->store()->retrieve();
    return rebuilt.ok();
}

} // namespace queries

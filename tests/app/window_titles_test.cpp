// Every window's title, character by character, in each of the modes the operator meets it in:
// opened from the menu (or a navigation page, which opens it by name as the menu does), and the
// windows those open from a button: an entry dialog from its list's 增加 and 修改, a document's
// pickers from its 商品选择 and 单据修改, a view from the business history's 单据查看 on the row
// of its kind. On a new database, the first operator logged in and the frame open.
#include "frame_menu.h"
#include "list_presses.h"
#include "logged_in_fixture.h"
#include "operator_input.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/menu_item.h"
#include "ui/window.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"

namespace {

struct TitleCase {
    const char* window;             // whose title is read
    const char* title;
    // When given, the window is reached through `opener`, opened from the menu over `rows`:
    // the operator clicks the row whose `column` holds `value` (when given), then the button
    // whose caption, blanks left out, begins with `button`.
    const char* opener = nullptr;
    const char* button = nullptr;
    const char* rows = nullptr;
    const char* column = nullptr;
    const char* value = nullptr;
};

// One stored record of every list that opens an entry dialog, and a document or voucher of
// every kind the business history opens a view for, all dated today.
constexpr const char* kStoredRecords =
    "INSERT INTO yhda (orderno, unit, zjm) VALUES ('k1', '甲客户', 'jkh');"
    "INSERT INTO ckxx (ckdm, ckmc) VALUES ('c1', '一号库');"
    "INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机');"
    "INSERT INTO spxx (spdm, spmc, xh, orderno, spdl) VALUES ('s1', '手机', 'X1', 'k1', '01');"
    "INSERT INTO yhzh (zh, zhmc) VALUES ('现金', '现金');"
    "INSERT INTO ywyxx (ywydm, ywymc) VALUES ('y1', '张三');"
    "INSERT INTO gysxx (gysdm, gysmc) VALUES ('g1', '乙供应商');"
    "INSERT INTO ylxx (yldm, ylmc) VALUES ('l1', '水泥');"
    "INSERT INTO ygxx (xm) VALUES ('李四');"
    "INSERT INTO jdht (htno, qdsj, htlx, xf) VALUES ('HT1', date('now', 'localtime'), 1, '甲客户');"
    "INSERT INTO fwjl (djhm, rq, orderno, lb) VALUES ('FW1', date('now', 'localtime'), 'k1', 0);"
    "INSERT INTO qcysk (orderno, je, yfje) VALUES ('k1', 10, 0);"
    "INSERT INTO qcyhzh (zh, je) VALUES ('现金', 10);"
    "INSERT INTO qckc (spdm, ckdm, sl, cbdj) VALUES ('s1', 'c1', 1, 10);"
    "INSERT INTO ckdb (djhm, rq, spdm, dcck, drck, sl) VALUES ('DB1', date('now', 'localtime'), 's1', 'c1', 'c1', 1);"
    "INSERT INTO kctz (djhm, rq, spdm, ckdm, tzqsl, tzhsl) VALUES ('TZ1', date('now', 'localtime'), 's1', 'c1', 1, 2);"
    "INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES"
    " ('JH1', date('now', 'localtime'), 'k1', 1), ('XS1', date('now', 'localtime'), 'k1', 2),"
    " ('CKDB1', date('now', 'localtime'), 'k1', 3), ('PD1', date('now', 'localtime'), 'k1', 5),"
    " ('RK1', date('now', 'localtime'), 'k1', 11), ('BJ1', date('now', 'localtime'), 'k1', 20),"
    " ('CF1', date('now', 'localtime'), 'k1', 30), ('ZZ1', date('now', 'localtime'), 'k1', 31),"
    " ('LY1', date('now', 'localtime'), 'k1', 44);"
    "INSERT INTO xjdj (xjdjhm, rq, orderno, zh, skje, fkje, lx) VALUES"
    " ('FK1', date('now', 'localtime'), 'k1', '现金', 0, 40, 1),"
    " ('SK1', date('now', 'localtime'), 'k1', '现金', 100, 0, 2),"
    " ('QF1', date('now', 'localtime'), 'k1', '现金', 0, 5, 3),"
    " ('QS1', date('now', 'localtime'), 'k1', '现金', 5, 0, 4);";

// The entry dialog of `list` opened by its 增加 over the list and by its 修改 on the stored record.
constexpr TitleCase adding(const char* list, const char* dialog, const char* title = "增加记录")
{
    return {dialog, title, list, "增加", kStoredRecords};
}
constexpr TitleCase modifying(const char* list, const char* dialog)
{
    return {dialog, "修改记录", list, "修改", kStoredRecords};
}

// The view the business history opens for the row numbered `number`.
constexpr TitleCase historyView(const char* view, const char* title, const char* number)
{
    return {view, title, "w_jylc", "单据查看", kStoredRecords, "djhm", number};
}

const TitleCase kCases[] = {
    // The frame and the windows of the menu and the navigation pages.
    {"w_main", "VeloradazovediV3"},
    {"w_bmxx", "部门信息录入"},
    {"w_khxx", "往来单位信息管理"},
    {"w_spxx", "商品信息管理"},
    {"w_splbsz", "商品类别设置"},
    {"w_ywyxx", "员工信息"},
    {"w_brelundsz", "基础信息设置"},
    {"w_gsxx", "公司信息"},
    {"w_ck", "仓库信息录入"},
    {"w_yhzh", "银行帐户录入"},
    {"w_fykm", "费用科目录入"},
    {"w_right_manager", "用户权限维护"},
    {"w_sys_log", "sys_log"},
    {"w_sjbf", "数据库文件备份"},
    {"w_sjcsh", "数据初试化"},
    {"w_about", "版本说明"},
    {"w_password", "修改用户口令"},
    {"w_xsd", "销售单"},
    {"w_xsph", "销售排行"},
    {"w_ysd", "进货单"},
    {"w_xsd_th", "销售退货"},
    {"w_jh_th", "进货退货"},
    {"w_skd", "收款单录入"},
    {"w_fkd", "付款单录入"},
    {"w_fkd_qtfy", "其它费用支出"},
    {"w_skd_qtfy", "其它收入"},
    {"w_ckdb_pl", "仓库调拨单"},
    {"w_ysd_qckc", "期初库存录入"},
    {"w_jhtj", "进货调价"},
    {"w_wxd", "维修业务录入"},
    {"w_xshj", "销售换机"},
    {"w_bjd", "报价单"},
    {"w_qcysk", "期初应收,应付款"},
    {"w_qcyhzh", "期初银行帐户"},
    {"w_qccpkc", "期初商品库存"},
    {"w_cktz", "仓库数量调整"},
    {"w_ckdb", "仓库调拨"},
    {"w_sfcmx_v", "商品收,发,存细帐"},
    {"w_sfcbb", "收发存报表"},
    {"w_kcbj", "库存报警"},
    {"w_jylc", "经营历程一览表"},
    {"w_xjlsz", "现金银行帐"},
    {"w_sjch_cx", "手机串号查询"},
    {"w_jhrb", "进货日报"},
    {"w_xsrb", "销售日报"},
    {"w_xszjrb", "销售资金日报"},
    {"w_xslr", "销售利润报表"},
    {"w_ywyyj", "业务员业绩报表"},
    {"w_xssptj", "销售商品统计报表"},
    {"w_cx_jhd", "进货查询"},
    {"w_jhsptj", "进货商品统计报表"},
    {"w_cx_cpkc", "商品库存查询"},
    {"w_cx_cpkc_sl", "商品库存查询"},
    {"w_cx_xs", "销售查询"},
    {"w_cx_xshj", "销售换机查询"},
    {"w_cx_wxd", "维修业务查询"},
    {"w_cx_jhtj", "进货调价查询"},
    {"w_cx_ckdb", "仓库调拨查询"},
    {"w_cx_cktz", "库存数量调整查询"},
    {"w_cx_xjwl", "现金往来查询"},
    {"w_cx_sk", "收款查询"},
    {"w_cx_fk", "付款查询"},
    {"w_cx_sk_qtfy", "其它收入查询"},
    {"w_cx_fk_qtfy", "其它费用支出查询"},
    {"w_cx_cprk", "其它入库查询"},
    {"w_cx_lyd", "领用单查询"},
    {"w_cx_qckc", "入库单查询"},
    {"w_yfkbb_ysk", "应收,应付款报表"},
    {"w_yfkbb", "应收,应付款报表"},
    {"w_yskbb", "应收款报表"},
    {"w_xhqd", "销货清单"},
    {"w_yhzhzjbb", "银行帐户资金报表"},
    {"w_dqdj", "到款期限提醒"},
    {"w_skjsmxb", "客户对帐单"},
    {"w_cgfk", "采购付款"},
    {"w_xssk", "销售收款"},
    {"w_cprk", "入库单"},
    {"w_ylly", "原料领用"},
    {"w_ysd_cktz", "库存盘点录入"},
    {"w_cpcf", "成品拆分"},
    {"w_cpzz", "成品组装"},
    {"w_xjxt", "商品询价系统"},
    {"w_gysxx", "供应商信息"},
    {"w_cx_gysxx", "供应商信息查询"},
    {"w_cx_khxx", "客户信息查询"},
    {"w_htxx", "合同信息管理"},
    {"w_shfw", "售后服务单录入"},
    {"w_cd", "产地信息录入"},
    {"w_fgsxx", "分公司信息"},
    {"w_xybj", "客户信用报警"},
    {"w_sctb", "生产图表"},
    {"w_xstb", "销售走势图表"},
    {"w_cpflhz", "产品分类汇总(按仓库)"},
    {"w_kcbb", "物资收，发，存月度报表"},
    {"w_kcbb_flhz", "物资收，发，存月度报表(分类汇总)"},
    {"w_ylxx", "原料信息"},
    {"w_ylkc", "商品库存查询"},
    {"w_yldj", "原料加权平均单价"},
    {"w_ylck", "原料仓库信息录入"},
    {"w_ylfl", "原料分类录入"},
    {"w_sntdyb", "水泥提单结存月度统计报表"},
    {"w_snzbzyb", "水泥指标账报表"},
    {"w_rsgl_lr_temp", "人事管理"},
    {"w_fzxxsz", "辅助信息设置"},

    // The entry dialogs, from their lists.
    adding("w_ck", "w_ckxxlr"), modifying("w_ck", "w_ckxxlr"),
    adding("w_gysxx", "w_gysxxlr"), modifying("w_gysxx", "w_gysxxlr"),
    adding("w_khxx", "w_khxxlr"), modifying("w_khxx", "w_khxxlr"),
    adding("w_spxx", "w_spxxlr"), modifying("w_spxx", "w_spxxlr"),
    adding("w_yhzh", "w_yhzhlr"), modifying("w_yhzh", "w_yhzhlr"),
    adding("w_ywyxx", "w_ywyxxlr"), modifying("w_ywyxx", "w_ywyxxlr"),
    adding("w_htxx", "w_htxxlr"), modifying("w_htxx", "w_htxxlr"),
    adding("w_shfw", "w_shfwlr"), modifying("w_shfw", "w_shfwlr"),
    adding("w_fkd", "w_addfkd"), modifying("w_fkd", "w_addfkd"),
    adding("w_fkd_qtfy", "w_addfkd_qtfy"), modifying("w_fkd_qtfy", "w_addfkd_qtfy"),
    adding("w_skd", "w_addskd"), modifying("w_skd", "w_addskd"),
    adding("w_skd_qtfy", "w_addskd_qtfy"), modifying("w_skd_qtfy", "w_addskd_qtfy"),
    adding("w_ckdb", "w_addckdb"), modifying("w_ckdb", "w_addckdb"),
    adding("w_cktz", "w_addcktz"), modifying("w_cktz", "w_addcktz"),
    adding("w_qcyhzh", "w_qcyhzhlr"), modifying("w_qcyhzh", "w_qcyhzhlr"),
    adding("w_qcysk", "w_qcysklr"), modifying("w_qcysk", "w_qcysklr"),
    // The personnel list's big 增加 only adds a row to its grid; 增加[&A] opens the record.
    {"w_rsgl_lr", "增加记录", "w_rsgl_lr_temp", "增加[&A]", kStoredRecords},
    modifying("w_rsgl_lr_temp", "w_rsgl_lr"),
    // Adding an opening stock or a material keeps the design title.
    adding("w_qccpkc", "w_addqccpkc", "期初产品库存"), modifying("w_qccpkc", "w_addqccpkc"),
    adding("w_ylxx", "w_ylxxlr", "成品信息"), modifying("w_ylxx", "w_ylxxlr"),

    // The pickers of the documents: 商品选择 and the pick list of 单据修改.
    {"w_sel_cpxx_xsd", "商品选择", "w_xsd", "商品选择"},
    {"w_sel_cpxx", "商品选择", "w_ysd", "商品选择"},
    {"w_sel_cpxx_xsd_th", "商品选择", "w_xsd_th", "商品选择"},
    {"w_sel_cpxx_th", "商品选择", "w_jh_th", "商品选择"},
    {"w_sel_cpxx_ckdb", "商品选择", "w_ckdb_pl", "商品选择"},
    {"w_sel_cpxx_tc", "商品选择", "w_jhtj", "商品选择"},
    {"w_sel_cpxx_wxd", "商品选择", "w_wxd", "商品选择"},
    {"w_sel_cpxx_xshj", "商品选择", "w_xshj", "商品选择"},
    {"w_sel_cpxx_bjd", "商品选择", "w_bjd", "商品选择"},
    {"w_sel_cpxx_kcpd", "商品选择", "w_ysd_cktz", "商品选择"},
    {"w_sel_cpxx_cprkd", "商品选择", "w_cprk", "商品选择"},
    {"w_sel_cpxx_lyd", "商品选择", "w_ylly", "商品选择"},
    {"w_sel_xsd", "销售单选择", "w_xsd", "单据修改"},
    {"w_sel_ysd", "进货单选择", "w_ysd", "单据修改"},
    {"w_sel_xsd_th", "销售退货单选择", "w_xsd_th", "单据修改"},
    {"w_sel_ysd_th", "进货退货单选择", "w_jh_th", "单据修改"},
    {"w_sel_ysd_cktz", "库存盘点单据选择", "w_ysd_cktz", "单据修改"},
    {"w_sel_ysd_qckc", "期初库存单据选择", "w_ysd_qckc", "单据修改"},
    {"w_sel_ckdb", "仓库调拨单选择", "w_ckdb_pl", "单据修改"},
    {"w_sel_hj", "销售换机选择", "w_xshj", "单据修改"},
    {"w_sel_tc", "进货调价单选择", "w_jhtj", "单据修改"},
    {"w_sel_wxd", "维修单选择", "w_wxd", "单据修改"},
    {"w_sel_bjd", "报价单选择", "w_bjd", "单据修改"},
    {"w_sel_cprkd", "产品入库单选择", "w_cprk", "单据修改"},
    {"w_sel_lyd", "原料领用单选择", "w_ylly", "单据修改"},
    {"w_sel_cpcf", "成品拆分单选择", "w_cpcf", "单据修改"},
    {"w_sel_cpzz", "成品组装单选择", "w_cpzz", "单据修改"},

    // The views, from the business history.
    historyView("w_ysd_v", "进货单查看", "JH1"),
    historyView("w_xsd_v", "销售单查看", "XS1"),
    historyView("w_ckdb_pl_v", "仓库调拨单", "CKDB1"),
    historyView("w_ysd_cktz_v", "库存盘点录入", "PD1"),
    historyView("w_cprk_v", "产品入库单", "RK1"),
    historyView("w_bjd_v", "报价单", "BJ1"),
    historyView("w_cpcf_v", "成品拆分", "CF1"),
    historyView("w_cpzz_v", "成品组装", "ZZ1"),
    historyView("w_ylly_v", "原料领用", "LY1"),
    historyView("w_addfkd_v", "付款单查看", "FK1"),
    historyView("w_addskd_v", "收款单查看", "SK1"),
    historyView("w_addfkd_qtfy_v", "其它费用单据查看", "QF1"),
    historyView("w_addskd_qtfy_v", "其它收入单据查看", "QS1"),
};

class WindowTitle : public app_tests::LoggedInOnANewDatabase, public ::testing::WithParamInterface<TitleCase> {
protected:
    void SetUp() override
    {
        LoggedInOnANewDatabase::SetUp();
        if (HasFatalFailure())
            return;
        if (GetParam().rows) {
            const rt::SqlStatus stored = rt::sqlca().executeScript(QString::fromUtf8(GetParam().rows));
            ASSERT_TRUE(stored.ok()) << stored.sqlErrText.toStdString();
            ASSERT_TRUE(rt::sqlca().commit().ok());
        }
        app_tests::openTheFrame();
    }

    // The operator's click on the row of `opener`'s list that shows `value` in `column`.
    static void clickRow(rt::Window& opener, const QString& column, const QString& value)
    {
        for (auto* list : opener.widget()->findChildren<rt::list::ListControl*>()) {
            rt::list::ListStore* rows = list->store();
            for (int row = 1; rows && row <= rows->rowCount(); ++row)
                if (rows->item(row, column).toString() == value) {
                    test::clickObject(*list, row, column.toLatin1().constData());
                    return;
                }
        }
        FAIL() << "no row shows " << value.toStdString();
    }
};

// A response window's title is read from inside its modal loop, and the window closed there;
// any other's once it is shown.
TEST_P(WindowTitle, ReadsAsGiven)
{
    const TitleCase& c = GetParam();
    const QString className = QString::fromLatin1(c.window);
    QString shown;
    bool seen = false;
    if (rt::Window* open = rt::findWindow(className)) {   // the frame, open since the log-in
        seen = true;
        shown = open->widget()->windowTitle();
    }
    if (!seen)
        ui.modal.whenOpened(className, [&](rt::Window& opened) {
            seen = true;
            shown = opened.widget()->windowTitle();
            if (opened.isWaitingModal())
                rt::openWindows().close(&opened, rt::OpenWindows::CloseMode::Force);
        });

    if (!c.opener) {
        if (!seen)
            app_tests::openFromTheMenu(className);
    } else {
        app_tests::openFromTheMenu(QString::fromLatin1(c.opener));
        rt::Window* opener = rt::findWindow(QString::fromLatin1(c.opener));
        ASSERT_NE(opener, nullptr);
        if (c.column)
            clickRow(*opener, QString::fromLatin1(c.column), QString::fromUtf8(c.value));
        rt::widgets::CommandButton* button = app_tests::buttonCaptioned(*opener, QString::fromUtf8(c.button));
        ASSERT_NE(button, nullptr) << c.button;
        test::pressButton(button);
        app_tests::letTheEventLoopRun();
    }
    ASSERT_TRUE(seen) << c.window << " did not open; told: " << ui.dialogs.messageTexts().join(u'/').toStdString();
    EXPECT_EQ(shown, QString::fromUtf8(c.title));
}

std::string caseName(const ::testing::TestParamInfo<TitleCase>& info)
{
    std::string name = info.param.window;
    if (info.param.button)
        name += std::string("_") + std::to_string(info.index);
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowTitle, ::testing::ValuesIn(kCases), caseName);

} // namespace

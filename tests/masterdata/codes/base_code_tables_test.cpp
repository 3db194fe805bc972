// The modal base code tables dialog: the page it puts first, and the partner dialogs'
// drop-downs it reads again when it closes.
#include "code_tables_database.h"

#include "masterdata/codes/code_list_page.h"
#include "masterdata/codes/w_brelundsz.h"

#include "common/lists/uo_dwsort.h"

#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/tab_control.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

namespace masterdata::test {
namespace {

// Stands in for a partner entry dialog: its form's region, category and industry drop-downs.
class PartnerDialogStandIn : public rt::Window {
public:
    PartnerDialogStandIn()
        : Window(rt::WindowKind::Popup)
    {
        rt::ControlBuilder build(*this);
        dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {0, 0, 1500, 400}), 10);
        dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_khxx_stand_in"));
        dw_1->setTransaction(&rt::sqlca());
    }
    common::uo_dwsort* dw_1;
};

class BaseCodeTablesDialog : public CodeTables {
protected:
    void SetUp() override
    {
        CodeTables::SetUp();
        rt::windowClasses().add<PartnerDialogStandIn>(QStringLiteral("w_khxxlr"));
        rt::windowClasses().add<PartnerDialogStandIn>(QStringLiteral("w_khxxlr_sel"));
    }

    // Opens the dialog with `parm` and runs `work` while it is open.
    void openDialog(const QString& parm, const std::function<void(rt::Window&)>& work)
    {
        ui.modal.whenOpened(QStringLiteral("w_brelundsz_sel"), [&](rt::Window& dialog) {
            window = &dialog;
            work(dialog);
            if (dialog.isOpen())
                rt::close(&dialog);
        });
        rt::openWithParm(QStringLiteral("w_brelundsz_sel"), parm);
        window = nullptr;
    }

    static QStringList offered(const QString& dialog, const QString& column)
    {
        auto* form = rt::findWindow(dialog)->control<rt::list::ListControl>(QStringLiteral("dw_1"));
        rt::list::ListInstance* child = form->getChild(column);
        QStringList shown;
        for (int row = 1; row <= child->store()->rowCount(); ++row)
            shown.append(child->store()->item(row, 1).toString());
        shown.sort();
        return shown;
    }
};

TEST_F(BaseCodeTablesDialog, ThePageAskedForComesFirstOnlyForTheExactTexts)
{
    struct Case {
        const char* parm;
        const char* order;
    } cases[] = {
        {"dq", "3,1,2,4,5"}, {"lb", "4,1,2,3,5"}, {"hy", "5,1,2,3,4"},
        {"DQ", "1,2,3,4,5"}, {" dq", "1,2,3,4,5"}, {"", "1,2,3,4,5"},
    };
    for (const Case& c : cases) {
        QStringList order;
        QString first;
        openDialog(QString::fromLatin1(c.parm), [&](rt::Window& dialog) {
            auto* tabs = dialog.control<rt::widgets::TabControl>(QStringLiteral("tab_1"));
            for (const QString& name : tabs->pageOrder())
                order.append(name.mid(QStringLiteral("tabpage_").size()));
            first = tabs->currentWidget()->objectName();
        });
        EXPECT_EQ(order.join(u','), QString::fromLatin1(c.order)) << c.parm;
        EXPECT_EQ(first, QStringLiteral("tabpage_") + order.value(0)) << c.parm;
    }
    auto* tabs = openWindow().control<rt::widgets::TabControl>(QStringLiteral("tab_1"));
    EXPECT_EQ(tabs->pageOrder().join(u','), QStringLiteral("tabpage_1,tabpage_2,tabpage_3,tabpage_4,tabpage_5"));
    QStringList captions;
    for (int at = 0; at < tabs->count(); ++at)
        captions.append(tabs->tabText(at));
    EXPECT_EQ(captions.join(u'|'), QStringLiteral("计量单位|收,付款方式|地区代码|客户类别|行业代码"));
}

// A region saved in the dialog is offered by the open partner dialogs once it closed; one
// added and not saved is not. The partner's own values stay.
TEST_F(BaseCodeTablesDialog, ClosingReadsThePartnerDialogsDropDownsAgain)
{
    exec(QStringLiteral("INSERT INTO dqdm VALUES ('001', '华东', '')"));
    ASSERT_EQ(rt::open(QStringLiteral("w_khxxlr")), 1);
    ASSERT_EQ(rt::open(QStringLiteral("w_khxxlr_sel")), 1);
    EXPECT_EQ(offered(QStringLiteral("w_khxxlr"), QStringLiteral("dqdm")), QStringList{QStringLiteral("001")});

    ui.dialogs.acknowledgeOkMessages();
    openDialog(QStringLiteral("dq"), [&](rt::Window&) {
        press("dqdm", 0);
        ASSERT_EQ(rows("dqdm").setItem(2, u"dqmc", rt::Value(QStringLiteral("华南"))), 1);
        press("dqdm", 2);
        press("dqdm", 0);   // 003, stored when 002 is; then left unsaved
        press("hydm", 0);   // an industry 001, not saved
    });
    const QStringList expected{QStringLiteral("001"), QStringLiteral("002")};
    for (const char* dialog : {"w_khxxlr", "w_khxxlr_sel"}) {
        EXPECT_EQ(offered(QString::fromLatin1(dialog), QStringLiteral("dqdm")), expected) << dialog;
        EXPECT_TRUE(offered(QString::fromLatin1(dialog), QStringLiteral("hydm")).isEmpty()) << dialog;
        auto* form = rt::findWindow(QString::fromLatin1(dialog))->control<rt::list::ListControl>(QStringLiteral("dw_1"));
        EXPECT_EQ(form->store()->item(1, u"dqdm").toString(), QStringLiteral("001"));
    }
    EXPECT_EQ(codes(QStringLiteral("dqdm"), QStringLiteral("dqdm")), QStringLiteral("001,002"));
}

// The plain window re-reads nothing elsewhere.
TEST_F(BaseCodeTablesDialog, ClosingThePlainWindowLeavesThePartnerDialogAlone)
{
    ASSERT_EQ(rt::open(QStringLiteral("w_khxxlr")), 1);
    openWindow();
    ui.dialogs.acknowledgeOkMessages();
    press("dqdm", 0);
    press("dqdm", 2);
    rt::close(window);
    EXPECT_TRUE(offered(QStringLiteral("w_khxxlr"), QStringLiteral("dqdm")).isEmpty());
}

// Renders the window with a few units; with MASTERDATA_SCREENSHOT_DIR set it keeps the picture
// there for a look by eye.
TEST_F(BaseCodeTablesDialog, TheWindowRenders)
{
    exec(QStringLiteral("INSERT INTO jldw VALUES ('01', '台'), ('02', '部'), ('03', '个')"));
    QWidget* shown = openWindow().widget()->window();
    shown->show();
    QApplication::processEvents();
    const QImage whole = shown->grab().toImage();
    EXPECT_FALSE(whole.isNull());
    const QString folder = qEnvironmentVariable("MASTERDATA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    whole.save(folder + QStringLiteral("/w_brelundsz.png"));
    auto* tabs = window->control<rt::widgets::TabControl>(QStringLiteral("tab_1"));
    tabs->setCurrentIndex(2);
    QApplication::processEvents();
    shown->grab().toImage().save(folder + QStringLiteral("/w_brelundsz_regions.png"));
}

} // namespace
} // namespace masterdata::test

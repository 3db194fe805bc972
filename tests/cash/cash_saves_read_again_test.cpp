// What a save in a cash entry dialog reads again, driven as the operator saves: 增加 on the
// list, the fields typed key by key, 保存[&S] and 退出[&W] clicked. A trigger changes the
// remark the row is stored with, so what was read again shows the database's remark.
#include "cash_fixture.h"
#include "operator_input.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "widgets/command_button.h"

namespace {

using documents::cash::CashEntryDialog;

class CashSavesReadAgain : public test::CashFixture {};

// The form always shows the stored row after a save. The dialogs that step through their
// list with < and > read it again at once, its last row current; the other kinds leave their
// list as it was until the dialog closes, and the list then reads its rows.
TEST_F(CashSavesReadAgain, TheFormAlwaysAndTheListAtOnceOnlyWhereTheDialogStepsThroughIt)
{
    exec(QStringLiteral("INSERT INTO yhzh (zh, zhmc) VALUES ('工行', '工行');"
                        "INSERT INTO fykm (dm, kmdm, kmmc) VALUES ('001', '001001', '房租');"
                        "CREATE TRIGGER remark_kept AFTER INSERT ON xjdj BEGIN"
                        " UPDATE xjdj SET bz = '库里' WHERE id = NEW.id; END"));
    struct Case {
        const char* list;
        const char* dialog;
        const char* partner;   // picked with b_1; null for a kind with no partner asked
        bool subject;
        bool listReadAtOnce;
    };
    const Case cases[] = {
        {"w_skd", "w_addskd", "K1", false, true},
        {"w_fkd", "w_addfkd", "G1", false, true},
        {"w_skd_qtfy", "w_addskd_qtfy", nullptr, true, false},
        {"w_fkd_qtfy", "w_addfkd_qtfy", nullptr, true, false},
    };
    for (const Case& c : cases) {
        rt::Window& w = open(QString::fromLatin1(c.list));
        const int before = rows(w).rowCount();
        int behindTheDialog = -1;
        QString formRemark;
        ui.modal.whenOpened(QString::fromLatin1(c.dialog), [&](rt::Window& opened) {
            auto& d = static_cast<CashEntryDialog&>(opened);
            if (c.partner) {
                picks("w_sel_khxx", c.partner);
                pressFormButton(d, "b_1");
            }
            test::typeIntoCell(*d.dw_1, 1, u"zh", QStringLiteral("工行"));
            if (c.subject)
                test::typeIntoCell(*d.dw_1, 1, u"kmdm", QStringLiteral("房租"));
            test::typeIntoCell(*d.dw_1, 1, u"bz", QStringLiteral("键入"));
            test::pressButton(d.cb_1);
            formRemark = d.dw_1->store()->item(1, u"bz").toString();
            behindTheDialog = rows(w).rowCount();
            test::pressButton(d.control<QWidget>(QStringLiteral("cb_2")));
        });
        test::pressButton(w.control<QWidget>(QStringLiteral("cb_1")));
        EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("存盘成功!")) << c.dialog;
        EXPECT_EQ(formRemark, QStringLiteral("库里")) << c.dialog;
        EXPECT_EQ(behindTheDialog, before + (c.listReadAtOnce ? 1 : 0)) << c.dialog;
        EXPECT_EQ(rows(w).rowCount(), before + 1) << c.list;
        EXPECT_EQ(list(w).getRow(), before + 1) << c.list;
        EXPECT_EQ(rows(w).item(before + 1, u"bz").toString(), QStringLiteral("库里")) << c.list;
        rt::close(&w);
    }
}

} // namespace

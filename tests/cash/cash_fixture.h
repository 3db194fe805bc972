#pragma once

#include "cash/entry/cash_entry_dialog.h"
#include "cash/list/cash_list_window.h"
#include "cash/register/register_cash_windows.h"

#include "tests/masterdata/support/master_data_fixture.h"

#include "common/lists/uo_dwsort.h"

#include "ui/window_functions.h"
#include "value/manual_clock.h"

#include <QAbstractButton>

#include <functional>

namespace test {

// The windows are registered once for the whole program, so their clock outlives every test.
inline rt::ManualClock& cashClock()
{
    static rt::ManualClock clock{QDateTime(QDate(2014, 4, 11), QTime(21, 39))};
    return clock;
}

// A picker as far as the cash dialogs need one: the test closes it with the value it chooses.
class CashPickerStandIn : public rt::Window {
public:
    CashPickerStandIn() : Window(rt::WindowKind::Response) {}
};

// The cash windows on a database with two partners, a sale XS001 of 100.00 settled by 30.00,
// and purchases JH001 and JH002 of 500.00 each; the operator op1 working on 2014-04-11, the
// clock at 21:39 that day.
class CashFixture : public MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        ui.dialogs.acknowledgeOkMessages();
        cashClock().set(QDateTime(QDate(2014, 4, 11), QTime(21, 39)));
        documents::cash::registerCashWindows(rt::windowClasses(), cashClock());
        for (const char* picker : {"w_sel_khxx", "w_sel_xsd_skd", "w_sel_ysd_fkd", "w_xsd_v", "w_ysd_v"})
            rt::windowClasses().add<CashPickerStandIn>(QString::fromLatin1(picker));
        common::globals().uname = QStringLiteral("op1");
        common::globals().unyr = QDate(2014, 4, 11);
        exec(QStringLiteral(
            "INSERT INTO yhda (orderno, unit, zjm) VALUES ('K1', '华强电讯', 'hqdx'), ('G1', '南方通讯', 'nftx');"
            "INSERT INTO ywdj (djhm, lx, rq, orderno, je, yk) VALUES"
            " ('XS001', 2, '2014-04-01 00:00:00', 'K1', 100, 70),"
            " ('JH001', 1, '2014-04-01 00:00:00', 'G1', 500, 500),"
            " ('JH002', 1, '2014-04-02 00:00:00', 'G1', 500, 500);"
            "INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, zh, fkje, skje, lx) VALUES"
            " ('SK20140401001', 'XS001', '2014-04-01', 'K1', '现金', 0, 30, 2)"));
    }

    // Opens `list`, then its entry dialog by `button` (cb_1 adds, cb_3 modifies), runs
    // `inDialog` in it and leaves it by 退出[&W] unless the action closed it.
    rt::Window& throughDialog(const char* list, const char* dialog, const char* button,
                              const std::function<void(documents::cash::CashEntryDialog&)>& inDialog)
    {
        rt::Window& w = rt::findWindow(QString::fromLatin1(list)) ? *rt::findWindow(QString::fromLatin1(list))
                                                                  : open(QString::fromLatin1(list));
        ui.modal.whenOpened(QString::fromLatin1(dialog), [&](rt::Window& opened) {
            auto& entry = static_cast<documents::cash::CashEntryDialog&>(opened);
            inDialog(entry);
            if (rt::findWindow(QString::fromLatin1(dialog)))
                click(entry, "cb_2");
        });
        click(w, button);
        return w;
    }

    // yk of the document `djhm` with two decimals.
    static QString outstanding(const char* djhm)
    {
        return text(QStringLiteral("SELECT printf('%.2f', yk) FROM ywdj WHERE djhm = '%1'").arg(QString::fromLatin1(djhm)));
    }

    // The next picker of `className` chooses `value`.
    void picks(const char* className, const char* value)
    {
        ui.modal.whenOpened(QString::fromLatin1(className),
                            [value](rt::Window& picker) { rt::closeWithReturn(&picker, QString::fromUtf8(value)); });
    }

    static void pressFormButton(documents::cash::CashEntryDialog& entry, const char* button)
    {
        auto* pressed = entry.dw_1->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(pressed, nullptr) << button;
        pressed->click();
    }
};

} // namespace test

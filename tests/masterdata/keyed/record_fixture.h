#pragma once

#include "cash/opening/register_opening_balance_windows.h"
#include "documents/stock_records/register_stock_record_windows.h"

#include "common/records/st_appstyle.h"
#include "common/records/st_return.h"

#include "tests/masterdata/support/master_data_fixture.h"

#include "ui/message.h"
#include "ui/window_widget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <any>
#include <functional>

namespace test {

// The record lists and dialogs on a database with two warehouses, two partners (one a maker
// with mnemonic "MOTO"), two products and a staff member; the working date is 11 April 2014.
class RecordFixture : public MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        cash::registerOpeningBalanceWindows(rt::windowClasses());
        documents::stock_records::registerStockRecordWindows(rt::windowClasses());
        common::globals().unyr = QDate(2014, 4, 11);
        ui.dialogs.acknowledgeOkMessages();
        exec(QStringLiteral(
            "INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '二号库');"
            "INSERT INTO yhda (orderno, unit, zjm) VALUES ('M1', '摩托工厂', 'MOTO'), ('K1', '甲商店', 'JSD');"
            "INSERT INTO spxx (spdm, spmc, xh, orderno, yssj2) VALUES ('P1', '手机一号', 'X1', 'M1', 88.5),"
            " ('P2', '耳机', 'E2', 'M1', 10);"
            "INSERT INTO ywyxx (ywydm, ywymc) VALUES ('001', '张三');"));
    }

    // Clicks a button of the form in the dialog's dw_1 with the mouse.
    static void clickFormButton(rt::Window& dialog, const char* name)
    {
        auto* button = list(dialog).findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(button) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Types `keys` over the field of `column` in the window's dw_1, as an operator would, and
    // stays in it: the text is still pending in the list.
    static void typeStaying(rt::Window& w, QStringView column, const QString& keys)
    {
        QWidget* shown = w.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        rt::list::ListControl& form = list(w);
        form.setFocus();
        ASSERT_EQ(form.setColumn(column), 1);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        if (auto* edit = editor->findChild<QLineEdit*>())
            editor = edit;
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->selectAll();
        QTest::keyClicks(editor, keys);
        ASSERT_TRUE(form.hasPendingEdit());
    }

    // As typeStaying, then leaves the field with Tab.
    static void typeInto(rt::Window& w, const char16_t* column, const QString& keys)
    {
        typeStaying(w, column, keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // Opens the dialog as its list would and hands back what it closed with.
    st_return runDialog(const QString& dialog, short lx, long long id, std::function<void(rt::Window&)> action)
    {
        st_appstyle request;
        request.lx = lx;
        request.id = id;
        ui.modal.whenOpened(dialog, std::move(action));
        rt::openWithParm(dialog, std::any(request));
        const st_return* back = rt::message().powerObject<st_return>();
        return back ? *back : st_return{};
    }
};

} // namespace test

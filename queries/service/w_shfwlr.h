#pragma once

#include "ui/window.h"

namespace common {
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class RadioButton;
}

namespace queries {

// 售后服务录入: one after-sales service record, shown as the field-service record (d_shfw_1)
// or the installation and commissioning sheet (d_shfw_2), numbered "FW" + date + sequence.
// The dialog stays open after a save, and after a failed one with the operator's input; it
// hands the record's number back whenever it closes.
class w_shfwlr : public rt::Window {
    Q_OBJECT

public:
    w_shfwlr();

    rt::widgets::RadioButton* rb_1;
    rt::widgets::RadioButton* rb_2;
    common::uo_dwsort* dw_1;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_4;
    rt::widgets::CommandButton* cb_2;

    bool if_changed = false;

protected:
    long open() override;
    long close() override;

private:
    void showForm(int form);
    void newRecord();
    void switchForm(int form);
    void cb_1_clicked();
    void cb_4_clicked();
    void dw_1_buttonclicked();
    long dw_1_itemchanged();
    void pickCustomer(int row);
    void pickProduct(int row);
    void fillCustomer(int row, const QString& orderno);
    void fillProduct(int row, const QString& cpdm);
    void renumber(int row, const QDate& date);
};

} // namespace queries

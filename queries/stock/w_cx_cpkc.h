#pragma once

#include "stock_window.h"

namespace queries {

// 商品库存查询: the stock window with money, the handsets in stock of a double-clicked row
// (dw_2) and the correction of the moving-average cost (dw_3).
class w_cx_cpkc : public StockWindow {
    Q_OBJECT

public:
    w_cx_cpkc();

    rt::widgets::CommandButton* cb_3;   // 移动单价调整
    rt::widgets::StaticText* st_6;
    rt::widgets::StaticText* st_dw_2;   // the serial panel's title bar
    common::uo_dwsort* dw_2;            // 库存商品明细
    rt::widgets::CommandButton* b_4;    // its 打印
    rt::widgets::CommandButton* b_5;    // its 另存为
    rt::widgets::CommandButton* b_3;    // its 退出
    rt::widgets::StaticText* st_dw_3;   // the cost panel's title bar
    common::uo_dwsort* dw_3;            // 成本单价调整
    rt::widgets::CommandButton* b_1;    // its 保存
    rt::widgets::CommandButton* b_2;    // its 退出

protected:
    long open() override;

private:
    void dw_1_doubleclicked();
    void cb_3_clicked();
    void showSerialPanel(bool shown);
    void printSerials();
    void saveSerialsAs();
    void showCostPanel(bool shown);
    void saveCosts();
};

// 商品库存查询 of quantities alone: no money, no panels; a double-click opens nothing.
class w_cx_cpkc_sl : public StockWindow {
    Q_OBJECT

public:
    w_cx_cpkc_sl();
};

} // namespace queries

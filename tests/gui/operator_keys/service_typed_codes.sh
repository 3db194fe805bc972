# Rows of "A code typed into the service record's drop-downs": the customer and the product of a
# service record take a code typed key by key, look up what goes with it, and move the cursor
# on as a pick does.

# One customer with its particulars and one product made by another partner.
service_customer_and_product() {
  gui_sql "INSERT INTO yhda (orderno, unit, khxz, phone, address, deputy, chuanz) VALUES
             ('A01', '甲公司', '客户', '555-1', '路1', '张三', '555-2'), ('B02', '乙公司', '供应', '', '', '', '');
           INSERT INTO spxx (spdm, spmc, xh, orderno) VALUES ('P1', '手机甲', 'X100', 'B02');"
}

row_service_typed_codes() {
  gui_start service_customer_and_product
  gui_click 483 563              # 外出服务记录 of the sales page
  gui_wait_window 售后服务单录入
  gui_key alt+n
  gui_wait_window 增加记录
  gui_click 159 124              # 顾客单位
  gui_type A01
  gui_key Tab                    # the customer's rule: 电话 … filled, the cursor in 产品名称
  gui_type P1
  gui_key Tab                    # the product's rule: the cursor in 发票号码
  gui_type INV7
  gui_key alt+c
  gui_wait_window 提示框
  gui_key Return
  gui_expect_sql "SELECT orderno || '|' || dh || '|' || lxr || '|' || cz || '|' || cpdm || '|' || fphm FROM fwjl" \
    "A01|555-1|张三|555-2|P1|INV7"
  gui_pass
}

# The customer from 客户选择 and the product from 商品选择, each found by typing and taken by
# 确定 (Alt+Y); a picker left by 取消 (Alt+Q).
pick_customer() {
  gui_click "$1" "$2"
  gui_wait_window 客户选择
  gui_type 甲
  gui_key alt+y
  gui_wait_window 增加记录
}

pick_product() {
  gui_click "$1" "$2"
  gui_wait_window 商品选择
  gui_key alt+y
  gui_wait_window 增加记录
}

open_new_service_record() {
  gui_start service_customer_and_product
  gui_click 483 563
  gui_wait_window 售后服务单录入
  gui_key alt+n
  gui_wait_window 增加记录
}

row_service_keys_after_cancelled_picker() {
  open_new_service_record
  pick_customer 306 124          # b_1: the cursor in 产品名称
  pick_product 399 170           # b_2: the cursor in 发票号码
  gui_click 306 124              # b_1 again, left by 取消
  gui_wait_window 客户选择
  gui_key alt+q
  gui_wait_window 增加记录
  gui_type INV8
  gui_key alt+c
  gui_wait_window 提示框
  gui_key Return
  gui_expect_sql "SELECT orderno || '|' || cpdm || '|' || fphm FROM fwjl" "A01|P1|INV8"
  gui_pass
}

row_service_keys_after_product_pick_sheet() {
  open_new_service_record
  gui_click 179 24               # 产品安装调试表: the cursor in 编号
  pick_product 306 124           # b_2 of the sheet: the cursor stays in 编号
  gui_type 9
  pick_customer 306 170          # b_1 of the sheet
  gui_key alt+c
  gui_wait_window 提示框
  gui_key Return
  gui_expect_sql "SELECT lb || '|' || orderno || '|' || cpdm || '|' || (djhm LIKE '%9') FROM fwjl" "1|A01|P1|1"
  gui_pass
}

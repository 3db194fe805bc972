# Rows of "A code typed into the service record's drop-downs": the customer and the product of a
# service record take a code typed key by key, look up what goes with it, and move the cursor
# on as a pick does.

# One customer with its particulars and one product made by another partner.
service_customer_and_product() {
  gui_sql "INSERT INTO yhda (orderno, unit, khxz, phone, address, deputy, chuanz) VALUES
             ('A01', '甲公司', '客户', '555-1', '路1', '张三', '555-2'), ('B02', '乙公司', '供应', '', '', '', '');
           INSERT INTO spxx (spdm, spmc, xh, orderno) VALUES ('P1', '手机甲', 'X100', 'B02');"
}

# A new record opened from the sales page, the cursor in its 顾客单位.
service_new_record() {
  gui_start service_customer_and_product
  gui_click 245 772              # 外出服务记录 of the sales page
  gui_wait_window 售后服务单录入
  gui_key alt+n
  gui_wait_window 增加记录
  gui_click 159 124              # 顾客单位
}

row_service_typed_codes() {
  service_new_record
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


# Enter stays in the field it is pressed in, after the rules of the customer and the product
# have moved the cursor on; Enter on the focused 保存 saves.
row_service_enter_keys() {
  service_new_record
  gui_type A01
  gui_key Return                 # the customer's rule: the cursor in 产品名称
  gui_type P1
  gui_key Return                 # the product's rule: the cursor in 发票号码
  gui_type IN
  gui_key Return                 # stays in 发票号码
  gui_type V9
  # 17 Tabs from 发票号码 reach 审核日期, the last field; the 18th leaves the form for 保存.
  for _ in $(seq 18); do gui_key Tab; done
  gui_key Return
  gui_wait_window 提示框
  gui_screenshot saved
  gui_key Return
  gui_expect_sql "SELECT fphm FROM fwjl" "INV9"
  gui_pass
}

# Rows of "Keys after a picker opened from a form's button": once a picker opened by a button of a
# form (the record's or the document header's) has closed without moving the cursor, the keys
# typed next land in the field that had it. Sourced by operator_keys.sh; the service record's
# partner and product come from service_typed_codes.sh, the products of the sale from
# selected_on_entry.sh.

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
  gui_click 245 772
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

# 销售单: 备注 of the header, and the arrow beside 联系单位 that opens 客户选择.
SALE_NOTE="314 205" SALE_PARTNER_ARROW="515 109"

row_sale_keys_after_cancelled_partner_picker() {
  gui_start selected_products
  gui_key F3
  gui_wait_window 销售单
  gui_click $SALE_NOTE
  gui_type AB
  gui_click $SALE_PARTNER_ARROW
  gui_wait_window 客户选择
  gui_key alt+q
  gui_wait_window 销售单
  gui_type CD
  gui_click $SALE_CODE
  gui_key alt+Down Return        # PJ00001 for line 1
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_expect_sql "SELECT bz FROM ywdj" "CD"
  gui_pass
}

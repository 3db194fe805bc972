# Drop-downs under Tab and the wheel, in 进货单 (F2): Tab and Shift+Tab in an open list take the
# row shown and move on, so the keys after them reach the next field; the wheel over a closed
# drop-down changes nothing. Sourced by operator_keys.sh.

# Two suppliers beside the maker, two products of it, and a second handler.
purchase_rows() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('M1', '摩托工厂', 'MOTO'), ('G1', '华强电讯', 'hqdx'),
                                                     ('G2', '远大通讯', 'ydtx');
           INSERT INTO spxx (spdm, spmc, xh, dw, orderno, yssj2) VALUES ('PJ00001', '手机一号', 'X1', '台', 'M1', 120),
                                                                      ('PJ00002', '手机二号', 'X2', '台', 'M1', 150);
           INSERT INTO ywyxx (ywydm, ywymc) VALUES ('001', '张伟')"
}

# Places in 进货单, in pixels from its top left.
supplier_arrow="482 108"
invoice_kind="445 134"
invoice_kind_arrow="512 134"
payment_kind="185 158"
add_line="58 269"
line_code="355 321"
line_code_arrow="403 321"

open_purchase() {
  gui_start purchase_rows
  gui_key F2
  gui_wait_window "进货单"
}

# The supplier chosen from its open list with Enter: the first row, 华强电讯.
choose_supplier() {
  gui_click $supplier_arrow
  gui_key Return
}

# Saved with 保存 and its message answered; what the purchase holds then.
save_purchase() {
  gui_key alt+s
  gui_until 60 "no message after 保存" gui_find_window "请注意:"
  gui_key Return
}

# A wheel turned (X buttons 4 up, 5 down) over a place of the window, twice each way.
wheel_over() {
  gui_click "$1" "$2" 5
  gui_click "$1" "$2" 5
  gui_click "$1" "$2" 4
  gui_click "$1" "$2" 5
}

row_dropdown_supplier_tab() {
  open_purchase
  gui_click $supplier_arrow
  gui_key Down          # 摩托工厂 shown
  gui_key Tab
  gui_type "张"          # into 经手人, the next field
  gui_screenshot tabbed
  save_purchase
  gui_expect_sql "SELECT orderno || '/' || jsr FROM ywdj" "M1/张伟"
  gui_pass
}

row_dropdown_supplier_shift_tab() {
  open_purchase
  gui_click $supplier_arrow
  gui_key Down Down     # 远大通讯 shown
  gui_key shift+Tab
  gui_type "JHX1"       # into 单据号码, the field before
  gui_screenshot tabbed
  save_purchase
  gui_expect_sql "SELECT djhm || '/' || orderno FROM ywdj" "JHX1/G2"
  gui_pass
}

row_dropdown_invoice_kind_tab() {
  open_purchase
  choose_supplier
  gui_click $invoice_kind_arrow
  gui_key Down          # 收据 → 进货单
  gui_key Tab
  gui_type "预"          # into 付款方式: 预付款
  gui_screenshot tabbed
  save_purchase
  gui_expect_sql "SELECT kpqk || '/' || qk FROM ywdj" "进货单/预付款"
  gui_pass
}

row_dropdown_invoice_kind_escape() {
  open_purchase
  choose_supplier
  gui_click $invoice_kind_arrow
  gui_key Down          # 收据 → 进货单 shown in the list, not taken
  gui_key Escape
  gui_screenshot escaped
  save_purchase
  gui_expect_sql "SELECT kpqk FROM ywdj" "收据"
  gui_pass
}

row_dropdown_line_code_tab() {
  open_purchase
  choose_supplier
  gui_click $add_line
  gui_key Tab           # from 手机串号 to 商品代码
  gui_click $line_code_arrow
  gui_type "PJ00002"
  gui_key Tab
  gui_type "5"
  gui_key Tab Return
  gui_screenshot tabbed
  save_purchase
  gui_expect_sql "SELECT spdm || '/' || printf('%g', sl) FROM ywdjmx" "PJ00002/5"
  gui_pass
}

row_dropdown_wheel_invoice_kind() {
  open_purchase
  choose_supplier
  wheel_over $invoice_kind
  gui_screenshot wheeled
  save_purchase
  gui_expect_sql "SELECT kpqk FROM ywdj" "收据"
  gui_pass
}

row_dropdown_wheel_payment_kind() {
  open_purchase
  choose_supplier
  wheel_over $payment_kind
  gui_screenshot wheeled
  # The cursor stayed in 供应商: Shift+Tab goes on to 单据号码 before it.
  gui_key shift+Tab
  gui_type "JHW1"
  save_purchase
  gui_expect_sql "SELECT djhm || '/' || qk FROM ywdj" "JHW1/应付款"
  gui_pass
}

row_dropdown_wheel_line_code() {
  open_purchase
  choose_supplier
  gui_click $add_line
  gui_key Tab           # from 手机串号 to 商品代码
  gui_type "PJ00001"
  wheel_over $line_code
  gui_screenshot wheeled
  gui_key Tab
  save_purchase
  gui_expect_sql "SELECT spdm || '/' || printf('%.2f', zkdj) FROM ywdjmx" "PJ00001/120.00"
  gui_pass
}

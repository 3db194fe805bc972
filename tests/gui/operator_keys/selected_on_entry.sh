# Rows of "The field the program puts the cursor in has its text selected": the keys typed where
# a rule or a choice put the cursor replace the text shown there; a click leaves the caret where
# it fell. Sourced by operator_keys.sh.

# Two accessories, a supplier and a warehouse's stock of both.
selected_products() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('M1', '甲厂', 'jc');
           INSERT INTO spxx (spdm, spmc, xh, dw, orderno, yssj1, yssj2, zjm) VALUES
             ('PJ00001', '配件一', 'A1', '个', 'M1', 120, 100, 'pj1'),
             ('PJ00002', '配件二', 'A2', '个', 'M1', 220, 200, 'pj2');
           INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'PJ00001', 50, 80), ('01', 'PJ00002', 50, 150);"
}

# Pixels inside the windows as they open on a 1400×1050 screen. 进货单: the supplier's arrow,
# 增行, line 1's 商品代码 and 数量, the first row of 商品代码's opened list.
PURCHASE_SUPPLIER_ARROW="483 108" PURCHASE_ADD_LINE="56 268"
PURCHASE_CODE="355 319" PURCHASE_QTY_LEFT="728 319" PURCHASE_LIST_ROW1="300 340"
# 销售单: line 1's 商品代码, the first row of its opened list.
SALE_CODE="358 344" SALE_LIST_ROW1="290 364"
# 报价单: the customer's arrow, 增行.
QUOTE_CUSTOMER_ARROW="411 75" QUOTE_ADD_LINE="52 249"

# 进货单 with a supplier and line 1 added, the cursor in line 1's 商品代码.
selected_purchase_line() {
  gui_start selected_products
  gui_key F2
  gui_wait_window 进货单
  gui_click $PURCHASE_SUPPLIER_ARROW   # the supplier's list opens; Enter takes its first row
  gui_key Return
  gui_click $PURCHASE_ADD_LINE
  gui_click $PURCHASE_CODE
}

# 销售单 with the cursor in line 1's 商品代码.
selected_sale_line() {
  gui_start selected_products
  gui_key F3
  gui_wait_window 销售单
  gui_click $SALE_CODE
}

# Saves the document shown (Alt+S, its message closed by Enter) and checks line 1's quantity.
selected_saved_quantity() {
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_expect_sql "SELECT spdm || '/' || printf('%g', sl) FROM ywdjmx" "$1"
}

row_sel_purchase_qty_enter() {
  selected_purchase_line
  gui_key alt+Down Return       # PJ00001, the opened list's first row: the rule moves to 数量
  gui_screenshot chosen
  gui_type 3
  selected_saved_quantity "PJ00001/3"
  gui_pass
}

row_sel_purchase_qty_click() {
  selected_purchase_line
  gui_key alt+Down
  gui_click $PURCHASE_LIST_ROW1
  gui_screenshot chosen
  gui_type 3
  selected_saved_quantity "PJ00001/3"
  gui_pass
}

row_sel_sale_qty_enter() {
  selected_sale_line
  gui_key alt+Down Return
  gui_screenshot chosen
  gui_type 3
  selected_saved_quantity "PJ00001/3"
  gui_pass
}

row_sel_sale_qty_click() {
  selected_sale_line
  gui_key alt+Down
  gui_click $SALE_LIST_ROW1
  gui_screenshot chosen
  gui_type 3
  selected_saved_quantity "PJ00001/3"
  gui_pass
}

row_sel_purchase_qty_caret() {
  selected_purchase_line
  gui_key alt+Down Return
  # 数量 shows 1 selected; a click left of it puts the caret before the 1.
  gui_click $PURCHASE_QTY_LEFT
  gui_type 3
  selected_saved_quantity "PJ00001/31"
  gui_pass
}

row_sel_purchase_qty_click_closed() {
  selected_purchase_line
  gui_key alt+Down Return
  gui_type 2
  gui_key Tab                     # on to 单价: 数量 shows 2, its editor closed
  # A click left of the 2 opens 数量 with the caret before it.
  gui_click $PURCHASE_QTY_LEFT
  gui_type 5
  selected_saved_quantity "PJ00001/52"
  gui_pass
}

row_sel_quote_qty_typed_enter() {
  gui_start selected_products
  gui_key alt+d Down Down Down Return
  gui_wait_window 报价单
  gui_key alt+n                   # a new quotation, numbered
  gui_click $QUOTE_CUSTOMER_ARROW # the customer's list opens; Enter takes its first row
  gui_key Return
  gui_click $QUOTE_ADD_LINE       # line 1, the cursor in its 商品代码
  gui_type PJ00001
  gui_key Return                  # taken: the rule moves to 数量, where Enter (as Tab) leaves it
  gui_screenshot taken
  gui_type 3
  selected_saved_quantity "PJ00001/3"
  gui_pass
}

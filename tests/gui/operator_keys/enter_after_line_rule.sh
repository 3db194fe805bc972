# Rows of "Enter after a line's rule has moved the cursor": a product code typed and taken by
# Enter fills the line and puts the cursor in 数量; Enter walks it no further, so the keys typed
# next are the quantity. Sourced by operator_keys.sh.

# 销售单 as it opens on a 1400×1050 screen: the arrow of 开票方式.
SALE_INVOICE_KIND="470 157"

row_enter_sale_tax_qty() {
  gui_start selected_products
  gui_key F3
  gui_wait_window 销售单
  gui_click $SALE_INVOICE_KIND   # the list opens on 收据; two rows up is 普通票
  gui_key Up Up Return           # the tax layout: 数量 is followed by the shown 含税单价, 税率, 单价
  gui_click $SALE_CODE           # line 1's 商品代码
  gui_type PJ00001
  gui_key Return                 # taken: the rule moves to 数量, where Enter leaves it
  gui_screenshot taken
  gui_type 3
  gui_key Tab
  selected_saved_quantity "PJ00001/3"
  gui_expect_sql "SELECT kpqk FROM ywdj" "普通票"
  gui_pass
}

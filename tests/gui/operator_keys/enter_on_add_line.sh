# Rows of "Enter on a focused 增行": Enter on the add-line button of a split or assembly document
# adds a line to that button's list and puts the cursor in its 商品代码; any other key on the
# button does nothing. Sourced by operator_keys.sh.

# The window of the stock page's entry at <y> (keys_after_picker.sh's pixels), the main warehouse
# chosen, line 1 P01 × 1 typed; Tab from 备注 onto 增行, x (nothing), Enter, then P02 × 3 typed
# where the cursor stands; the document saved.
enter_adds_line() {
  local title=$1 entry_y=$2
  gui_start two_products
  gui_click "$STOCK_PAGE_X" "$STOCK_PAGE_Y"
  gui_click "$ENTRY_X" "$entry_y"
  gui_wait_window "$title"
  gui_click "$WAREHOUSE_X" "$WAREHOUSE_Y"
  gui_key Return
  gui_click "$ADD_LINE_X" "$ADD_LINE_Y"
  gui_key Escape
  gui_type P01
  gui_key Tab
  gui_type 1
  gui_key Tab Tab        # 备注, then 增行
  gui_type x
  gui_key Return
  gui_key Escape         # the new line's 商品代码 opens its list: closed, the cursor stays
  gui_type P02
  gui_key Tab
  gui_type 3
  gui_key Tab
  gui_screenshot typed
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_expect_sql "SELECT group_concat(spdm || ' ' || sl, ',') FROM (SELECT spdm, sl FROM ywdjmx ORDER BY id)" "P01 1,P02 3"
  gui_pass
}

row_enter_split_add_line() { enter_adds_line 成品拆分 "$SPLIT_Y"; }

row_enter_assembly_add_line() { enter_adds_line 成品组装 "$ASSEMBLY_Y"; }

# Rows of "A click into empty lines on a cell of their first line": the click starts the first
# line with the cursor in 商品代码, where a new line starts, not in the cell under the pointer;
# the code typed next goes into the line's product. Sourced by operator_keys.sh.

# Pixels inside each window as it opens on a 1400×1050 screen: the cell of line 1 clicked (串号
# of the stock-in, 数量 of the issue) and the header's department.
STOCK_IN_LINE1_SERIAL_X=103 STOCK_IN_LINE1_Y=321
ISSUE_LINE1_QUANTITY_X=494 ISSUE_LINE1_CELL_Y=320 ISSUE_HEADER_DEPARTMENT_X=197 ISSUE_HEADER_DEPARTMENT_Y=105

# <code> typed where the click left the cursor, Tab (the product's rule moves on to 数量),
# <quantity>, Tab; the department at <x y> chosen (the click opens its list, Enter takes its
# row) and 保存 by Alt+S, its message closed by Enter.
empty_lines_typed_and_saved() {
  local code=$1 quantity=$2 x=$3 y=$4
  gui_type "$code"
  gui_key Tab
  gui_type "$quantity"
  gui_key Tab
  gui_screenshot typed
  gui_click "$x" "$y"
  gui_key Return
  gui_key alt+s
  gui_wait_window "请注意:"
  gui_key Return
}

row_empty_stock_in_lines_serial_cell() {
  minus_open_stock_page
  gui_click 604 212    # 其它入库
  gui_wait_window "入库单" 20
  gui_click "$STOCK_IN_LINE1_SERIAL_X" "$STOCK_IN_LINE1_Y"
  empty_lines_typed_and_saved P3 3 "$STOCK_IN_DEPARTMENT_X" "$STOCK_IN_DEPARTMENT_Y"
  gui_expect_sql "SELECT spdm || '/' || printf('%g', sl) || '/' || ifnull(wb1, 'null') FROM ywdjmx" "P3/3/null"
  gui_pass
}

row_empty_issue_lines_quantity_cell() {
  gui_start masked_cell_products
  gui_click "$ISSUE_STOCK_PAGE_X" "$ISSUE_STOCK_PAGE_Y"
  gui_click "$ISSUE_ENTRY_X" "$ISSUE_ENTRY_Y"
  gui_wait_window "原料领用" 20
  gui_click "$ISSUE_LINE1_QUANTITY_X" "$ISSUE_LINE1_CELL_Y"
  empty_lines_typed_and_saved PJ00001 2 "$ISSUE_HEADER_DEPARTMENT_X" "$ISSUE_HEADER_DEPARTMENT_Y"
  gui_expect_sql "SELECT spdm || '/' || printf('%g', sl) FROM ywdjmx WHERE lx = 44" "PJ00001/2"
  gui_pass
}

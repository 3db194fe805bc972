# Rows of "Keys after a picker opened from a cell": once 商品选择 opened by a double-click on a
# line's cell has closed, the keys typed next go into the list it was opened from.

# Two products in stock in the main warehouse.
two_products() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('K1', '甲厂', 'jc');
           INSERT INTO spxx (spdm, spmc, xh, dw, orderno, yssj1, yssj2, zjm) VALUES
             ('P01', '手机一', 'X1', '台', 'K1', 100, 90, 'sj1'), ('P02', '手机二', 'X2', '台', 'K1', 200, 180, 'sj2');
           INSERT INTO spkc (spdm, ckdm, sl) VALUES ('P01', '01', 10), ('P02', '01', 10);"
}

# In the document window with the cursor: 增行 at <add x y>, Escape, and P01 typed into line 1's
# 商品代码; a click on line 1's 商品名称 at <name x> and a double-click on its cell at <cell x>
# (both at <line y>) open 商品选择, where P02 is taken by a double-click at <pick x y> (a line of
# its own: the editor of line 1 goes), and 退出[Q] closes it. <tabs> Tabs from that cell, 5 and
# Tab type 5 into 数量 of P02's line when the keys reach the list; 保存[S] and Enter on its
# question store the lines.
pick_p02_then_type_quantity() {
  local add_x=$1 add_y=$2 name_x=$3 cell_x=$4 line_y=$5 pick_x=$6 pick_y=$7 tabs=$8
  local document=$gui_window
  gui_click "$add_x" "$add_y"
  gui_key Escape
  gui_type P01
  gui_key Tab
  gui_click "$name_x" "$line_y"
  gui_double_click "$cell_x" "$line_y"
  gui_wait_window 商品选择
  gui_double_click "$pick_x" "$pick_y"
  gui_key alt+q
  gui_wait_gone 商品选择
  gui_window=$document
  gui_screenshot picked
  for _ in $(seq "$tabs"); do gui_key Tab; done
  gui_type 5
  gui_key Tab
  gui_screenshot typed
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_expect_sql "SELECT group_concat(spdm || ' ' || sl, ',') FROM (SELECT spdm, sl FROM ywdjmx ORDER BY id)" "P01 0,P02 5"
  gui_pass
}

# Pixels inside the windows, as they open on a 1400×1050 screen: the stock page's link and its
# entries, the window's 仓库 and 增行 of its product list, line 1's cells, the picker's row 2.
STOCK_PAGE_X=97 STOCK_PAGE_Y=346 ENTRY_X=245 SPLIT_Y=626 ASSEMBLY_Y=647
WAREHOUSE_X=167 WAREHOUSE_Y=105 ADD_LINE_X=55 ADD_LINE_Y=190
CODE_X=114 MODEL_X=235 NAME_X=377 LINE1_Y=239 PICK_X=70 PICK_ROW2_Y=133

# The window of the stock page's entry at <y> with its warehouse chosen; the picker opened from
# line 1's <cell x>, <tabs> Tabs from it to 数量.
pick_then_type_quantity() {
  local title=$1 entry_y=$2 cell_x=$3 tabs=$4
  gui_start two_products
  gui_click "$STOCK_PAGE_X" "$STOCK_PAGE_Y"
  gui_click "$ENTRY_X" "$entry_y"
  gui_wait_window "$title"
  gui_click "$WAREHOUSE_X" "$WAREHOUSE_Y"
  gui_key Return
  pick_p02_then_type_quantity "$ADD_LINE_X" "$ADD_LINE_Y" "$NAME_X" "$cell_x" "$LINE1_Y" \
    "$PICK_X" "$PICK_ROW2_Y" "$tabs"
}

row_picker_assembly_code_cell() { pick_then_type_quantity 成品组装 "$ASSEMBLY_Y" "$CODE_X" 3; }

row_picker_split_code_cell() { pick_then_type_quantity 成品拆分 "$SPLIT_Y" "$CODE_X" 3; }

row_picker_assembly_model_cell() { pick_then_type_quantity 成品组装 "$ASSEMBLY_Y" "$MODEL_X" 2; }

# 报价单 from the sales page the main window opens on, its customer the first of its drop-down's
# list; the picker opened from line 1's 商品代码, a drop-down cell; four Tabs from it reach 数量.
QUOTE_X=320 QUOTE_Y=226 CUSTOMER_X=200 CUSTOMER_Y=74 QUOTE_ADD_LINE_X=53 QUOTE_ADD_LINE_Y=249
QUOTE_CODE_X=95 QUOTE_NAME_X=290 QUOTE_LINE1_Y=295 QUOTE_PICK_X=260 QUOTE_PICK_ROW2_Y=176

row_picker_quote_code_cell() {
  gui_start two_products
  gui_click "$QUOTE_X" "$QUOTE_Y"
  gui_wait_window 报价单
  gui_click "$CUSTOMER_X" "$CUSTOMER_Y"
  gui_key Return
  pick_p02_then_type_quantity "$QUOTE_ADD_LINE_X" "$QUOTE_ADD_LINE_Y" "$QUOTE_NAME_X" "$QUOTE_CODE_X" \
    "$QUOTE_LINE1_Y" "$QUOTE_PICK_X" "$QUOTE_PICK_ROW2_Y" 4
}

# The criteria fields of the query consoles and report windows are drawn as the other edits
# are, on white, the panel around them grey.

# Stock-in lines for the inventory consoles: one of each kind in the last seven days.
keys_inventory_lines() {
  gui_sql "INSERT INTO yhda (orderno, unit) VALUES ('G1', '华为厂家');
           INSERT OR IGNORE INTO spdl (lbdm, lbmc) VALUES ('01', '手机');
           INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, spxl) VALUES ('P1', '手机一', 'A1', '台', 'G1', '01', '001');
           INSERT INTO ywdj (djhm, rq, jsr, ckdm, lx, wb1) VALUES (
             'RK001', date('now', 'localtime') || ' 00:00:00', '张三', '01', 11, '生产部');
           INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, yfje, lx, ckdm) VALUES ('RK001', 'P1', 2, 100, 200, 11, '01')"
}

# field_white <title> <x> <y>: the window is open; after a search by Alt+F and a Tab the field at
# x, y (no cursor in it) is drawn white and the panel below it grey.
field_white() {
  gui_wait_window "$1"
  gui_key alt+f
  gui_key Tab
  gui_screenshot shown
  expect_white shown "$2" "$3" "the field without the cursor"
  gui_pass
}

# The stock page's list item 其它入库查询 (the main window fills the screen).
row_console_field_stock_in_query() {
  gui_start keys_inventory_lines
  click_at 97 327    # 库存管理
  click_at 259 481   # 其它入库查询
  field_white "其它入库查询" 179 49   # 商品名称
}

# The tool bar's 进货查询 (the main window fills the screen).
row_console_field_purchase_query() {
  gui_start
  click_at 92 32     # 进货查询
  field_white "进货查询" 127 43   # 商品名称
}

# The tool bar's 销售查询.
row_console_field_sales_query() {
  gui_start
  click_at 206 32    # 销售查询
  field_white "销售查询" 148 49   # 商品名称
}

# The tool bar's 应收.应付: the quick search of the first page.
row_console_field_receivables_report() {
  gui_start
  click_at 323 32    # 应收.应付
  field_white "应收,应付款报表" 498 87   # 快速检索(按单位名称)
}

# Rows of 期初库存录入 (期初管理 → 期初商品库存): the keys typed into a line's 数量 after its
# product is taken. Sourced by operator_keys.sh.

# A product P3 bought at 250 from the maker M1.
opening_stock_products() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('M1', '摩托工厂', 'MOTO');
           INSERT INTO spxx (spdm, spmc, xh, orderno, yssj2) VALUES ('P3', '手机三号', 'X3', 'M1', 250)"
}

# 增行 of 期初库存录入, as the window opens on a 1400×1050 screen.
OPENING_ADD_LINE="57 270"

# 期初库存录入 opened from its menu, a line added: the cursor in the line's 商品代码; P3 typed
# there and Tab: the product's rule puts the cursor in 数量.
opening_stock_line() {
  gui_start opening_stock_products
  gui_key alt+a Return          # 期初管理 → 期初商品库存, the menu's first item
  gui_wait_window 期初库存录入
  gui_screenshot opened
  gui_click $OPENING_ADD_LINE
  gui_type P3
  gui_key Tab
  gui_screenshot taken
}

# Saves the document shown (Alt+S, its message closed by Enter) and checks its line.
opening_stock_saved() {
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_expect_sql "SELECT spdm || '/' || printf('%g', sl) FROM ywdjmx" "$1"
}

row_minus_opening_stock_qty_unmasked() {
  opening_stock_line
  gui_type -1
  gui_key Tab
  gui_screenshot typed
  opening_stock_saved "P3/-1"
  gui_pass
}

row_sel_opening_stock_qty() {
  opening_stock_line
  gui_type 3
  gui_key Tab
  gui_screenshot typed
  opening_stock_saved "P3/3"
  gui_pass
}

row_sel_opening_stock_qty_enter() {
  gui_start opening_stock_products
  gui_key alt+a Return
  gui_wait_window 期初库存录入
  gui_click $OPENING_ADD_LINE
  gui_key alt+Down Return       # P3, the opened list's first row: the rule moves to 数量
  gui_screenshot chosen
  gui_type 3
  gui_key Tab
  opening_stock_saved "P3/3"
  gui_pass
}

# Rows of "Enter in 进货调价's lines": the lines have no Enter of their own, so Enter goes on to
# the next field as Tab does; what is typed next goes there, never over the value just taken.

# The supplier S1 and the product 01001 at the purchase price 12.50.
adjustment_products() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('S1', '甲厂', 'jc');
           INSERT INTO spxx (spdm, spmc, xh, dw, orderno, yssj1, yssj2, zjm) VALUES
             ('01001', '手机一', 'X1', '台', 'S1', 15, 12.50, 'sj1');"
}

# 进货调价 as it opens on a 1400×1050 screen: the supplier's arrow and 增行.
ADJUSTMENT_SUPPLIER_ARROW="482 111" ADJUSTMENT_ADD_LINE="57 270"

# 进货调价 with the supplier chosen, 增行 pressed and 01001 typed and taken by Enter: the
# product's rule has put the cursor in 数量.
adjustment_line_taken() {
  gui_start adjustment_products
  gui_key alt+c Down Down Down Return
  gui_wait_window 进货调价
  gui_click $ADJUSTMENT_SUPPLIER_ARROW   # the supplier's list opens; Enter takes its first row
  gui_key Return
  gui_click $ADJUSTMENT_ADD_LINE         # line 1, the cursor in its 商品代码
  gui_type 01001
  gui_key Return                         # taken: the rule moves to 数量
  gui_screenshot taken
}

# Saves the adjustment (Alt+S, its message closed by Enter) and checks its line.
adjustment_saved_line() {
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_expect_sql "SELECT spdm || '/' || printf('%g/%.2f/%.2f', sl, zkdj, je1) FROM ywdjmx" "$1"
}

row_enter_adjustment_qty() {
  adjustment_line_taken
  gui_type 4
  gui_key Return                         # on to 原单价, as Tab goes
  gui_screenshot entered
  gui_type 2
  adjustment_saved_line "01001/4/2.00/0.00"
  gui_pass
}

row_enter_adjustment_new_price() {
  adjustment_line_taken
  gui_key Return Return                  # 数量 and 原单价 kept as they stand: on to 现价
  gui_type 10
  gui_key Return                         # on to 备注
  gui_screenshot entered
  gui_type N
  adjustment_saved_line "01001/1/12.50/10.00"
  gui_expect_sql "SELECT printf('%.2f', ysje) || '|' || bz FROM ywdjmx" "2.50|N"
  gui_pass
}

#!/usr/bin/env bash
# 成品组装's view opened from the stock ledger's row of a kind-33 line whose document is a sale
# shows that document: its header and, in 要组装的成品, the line (row 1 drawn as the current
# row); a click into the empty 组装部件明细 adds a blank line there, and 退出 closes the view
# without a question and with nothing stored.
source "$(dirname "$0")/gui_check.sh"

sale_with_an_assembled_line() {
  gui_sql "INSERT INTO spxx (spdm, spmc, xh, dw, orderno, yssj1, yssj2) VALUES ('P01', '手机一', 'X1', '台', 'zzsys', 100, 90);
           INSERT INTO ywdj (djhm, rq, lx, ckdm, jsr, bz) VALUES ('XS20261230001', date('now'), 2, '01', '管理员', '销售备注');
           INSERT INTO ywdjmx (djhm, spdm, sl, lx, ckdm, zkdj) VALUES ('XS20261230001', 'P01', 2, 33, '01', 90);"
}

# Pixels on a 1400×1050 screen: the stock page's link and its entry 库存明细帐, the ledger's
# 商品代码; inside the view, row 1 of each line list and the empty parts list.
STOCK_PAGE_X=97 STOCK_PAGE_Y=346 LEDGER_ENTRY_X=245 LEDGER_ENTRY_Y=605 CODE_SCREEN_X=761 CODE_SCREEN_Y=280
PRODUCT_ROW1_X=300 PRODUCT_ROW1_Y=238 PARTS_ROW1_X=300 PARTS_ROW1_Y=423 PARTS_AREA_X=400 PARTS_AREA_Y=470

# The colour of the pixel at <x> <y> of the window gui_window.
pixel() {
  import -window "$gui_window" "$gui_output/view.png" 2>/dev/null
  convert "$gui_output/view.png" -format "%[pixel:p{$1,$2}]" info:
}
current_row_at() { [ "$(pixel "$1" "$2")" = "srgb(0,255,255)" ]; }

gui_start sale_with_an_assembled_line
gui_click "$STOCK_PAGE_X" "$STOCK_PAGE_Y"
gui_click "$LEDGER_ENTRY_X" "$LEDGER_ENTRY_Y"
gui_wait_window "商品收,发,存细帐"
xdotool mousemove "$CODE_SCREEN_X" "$CODE_SCREEN_Y" click 1
gui_type P01
gui_key alt+f
sleep 1
gui_key alt+v
gui_wait_window 成品组装
gui_until 5 "the sale's kind-33 line is not shown in 要组装的成品" current_row_at "$PRODUCT_ROW1_X" "$PRODUCT_ROW1_Y"
current_row_at "$PARTS_ROW1_X" "$PARTS_ROW1_Y" && gui_fail "组装部件明细 shows a line the sale does not have"
gui_click "$PARTS_AREA_X" "$PARTS_AREA_Y"
gui_until 5 "a click into the empty 组装部件明细 added no line" current_row_at "$PARTS_ROW1_X" "$PARTS_ROW1_Y"
gui_key alt+w
gui_wait_gone 成品组装
gui_expect_sql "SELECT (SELECT count(*) FROM ywdj) || ' ' || (SELECT count(*) FROM ywdjmx)" "1 1"
gui_pass

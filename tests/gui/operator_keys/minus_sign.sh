# Steps of the rows "A numeric mask takes a minus sign": a minus sign typed into a masked number
# of a line is kept, and the editor of a cell holding a negative value shows it.

# Pixels inside each window, as it opens on a 1400×1050 screen.
# A product P3 bought at 250, 12 in the main warehouse; the partner M1 to buy it from; a
# department for the stock-in.
minus_prepare() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('M1', '摩托工厂', 'MOTO');
           INSERT INTO spxx (spdm, spmc, xh, orderno, yssj2) VALUES ('P3', '手机三号', 'X3', 'M1', 250);
           INSERT INTO spkc (spdm, ckdm, sl) VALUES ('P3', '01', 12);
           INSERT INTO bmxx (bmdm, bmmc) VALUES ('001', '生产部')"
}

# The stock page of the main window: its links open the stock-in (其它入库) and the count.
minus_open_stock_page() {
  gui_start minus_prepare
  gui_click 97 346     # 库存管理 in the bar on the left
}

# 保存 by Alt+S; its message closed by Enter.
minus_save() {
  gui_key alt+s
  gui_wait_window "请注意:"
  gui_key Return
}

# P3 typed into 商品代码, which has the cursor; -2 into 数量, where the product's rule puts the
# cursor; then 保存.
minus_save_quantity_minus_two() {
  gui_type P3
  gui_key Tab
  gui_type -2
  gui_key Tab
  gui_screenshot typed
  minus_save
}

row_minus_stock_in_qty() {
  minus_open_stock_page
  gui_click 604 212    # 其它入库
  gui_wait_window "入库单"
  gui_click 197 109    # 部门: the click opens its list, Enter takes 生产部
  gui_key Return
  gui_click 58 269     # 增行: the cursor in 商品代码
  minus_save_quantity_minus_two
  gui_expect_sql "SELECT spdm || '/' || printf('%g', sl) || '/' || printf('%.2f', yfje) FROM ywdjmx" "P3/-2/-500.00"
  gui_expect_sql "SELECT printf('%g', sl) FROM spkc WHERE spdm = 'P3' AND ckdm = '01'" "10"
  gui_pass
}

# 库存盘点录入 with a line of P3 counted 10: 盈亏数量 is 10 - 12 = -2 when the cursor comes to it.
minus_count_line() {
  minus_open_stock_page
  gui_click 606 394    # 库存盘点
  gui_wait_window "库存盘点录入"
  gui_click 58 269     # 增行: the cursor in 商品代码
  gui_type P3
  gui_key Tab          # the product's rule puts the cursor in 盘点后数量
  gui_type 10
  gui_key Tab          # into 盈亏数量
}

row_minus_count_diff() {
  minus_count_line
  gui_type -1
  gui_key Tab
  gui_screenshot typed
  minus_save
  gui_expect_sql "SELECT spdm || '/' || printf('%g', sl) || '/' || printf('%g', je2) FROM ywdjmx" "P3/-1/10"
  gui_pass
}

# End goes to the end of what the editor shows, and 5 typed there is added to it: -25 where the
# editor shows -2, 5 where it shows nothing.
row_minus_edited_cell_shows() {
  minus_count_line
  gui_key End
  gui_type 5
  gui_key Tab
  gui_screenshot typed
  minus_save
  gui_expect_sql "SELECT spdm || '/' || printf('%g', sl) FROM ywdjmx" "P3/-25"
  gui_pass
}

# 进货单 opened by F2 with the supplier M1 and a line added by 增行, the cursor in its 商品代码.
open_purchase_line() {
  gui_start minus_prepare
  gui_key F2
  gui_wait_window "进货单"
  gui_click 297 109    # 供应商: the click opens its list, Enter takes M1
  gui_key Return
  gui_click 57 269     # 增行: the cursor in 手机串号
  gui_key Tab          # 商品代码
}

row_minus_purchase_qty() {
  open_purchase_line
  minus_save_quantity_minus_two
  gui_expect_sql "SELECT spdm || '/' || printf('%g', sl) FROM ywdjmx" "P3/-2"
  gui_pass
}

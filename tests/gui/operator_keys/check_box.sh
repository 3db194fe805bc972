# Rows of "A check box under the keys": Tab brings the cursor onto a check box, Space ticks or
# clears it, and Tab moves on, so the key typed next lands in the next field. Sourced by
# operator_keys.sh.

# Three products, 12 of each in the main warehouse.
check_box_products() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('M1', '摩托工厂', 'MOTO');
           INSERT INTO spxx (spdm, spmc, xh, orderno, yssj2) VALUES
             ('P1', '手机一号', 'X1', 'M1', 100), ('P2', '手机二号', 'X2', 'M1', 200),
             ('P3', '手机三号', 'X3', 'M1', 300);
           INSERT INTO spkc (spdm, ckdm, sl) VALUES ('P1', '01', 12), ('P2', '01', 12), ('P3', '01', 12)"
}

# 库存盘点录入 opened from the stock page of the main window, its product picker opened by 商品选择.
check_box_count_picker() {
  gui_start check_box_products
  gui_click 97 346     # 库存管理 in the bar on the left
  gui_click 606 394    # 库存盘点
  gui_wait_window 库存盘点录入
  gui_screenshot count
  gui_click 201 270    # 商品选择
  gui_wait_window 商品选择
  gui_screenshot picker
}

# 确定 of the picker: the ticked rows into the count; 10 and 11 into the lines' 盘点后数量, and
# the count saved.
check_box_count_transfer() {
  gui_screenshot ticked
  gui_click 528 100    # 确定
  gui_wait_gone 商品选择
  gui_wait_window 库存盘点录入
  gui_screenshot transferred
  gui_click 470 323    # line 1's 盘点后数量
  gui_type 10
  gui_key Tab
  gui_click 470 344    # line 2's
  gui_type 11
  gui_key Tab
  gui_key alt+s
  gui_wait_window "请注意:"
  gui_screenshot saved
  gui_key Return
}

check_box_counted() {
  gui_expect_sql "SELECT group_concat(spdm || '=' || printf('%g', je2), '/') FROM (SELECT spdm, je2 FROM ywdjmx ORDER BY id)" "$1"
}

# Space ticks P1, Tab moves to P2's box and Space ticks it.
row_checkbox_count_picker_tick() {
  check_box_count_picker
  gui_key space        # row 1's box, where the picker puts the cursor: P1 ticked
  gui_key Tab          # on to row 2's box
  gui_key space        # P2 ticked
  check_box_count_transfer
  check_box_counted "P1=10/P2=11"
  gui_pass
}

# A second Space clears the box the first ticked.
row_checkbox_count_picker_untick() {
  check_box_count_picker
  gui_key space space  # P1 ticked and cleared
  gui_key Tab
  gui_key space        # P2 ticked
  gui_key Tab
  gui_key space        # P3 ticked
  check_box_count_transfer
  check_box_counted "P2=10/P3=11"
  gui_pass
}

# 进货单 → 商品选择: rows shown again by a filter after one that had left none take the first
# row as current, so that Enter chooses it.

rows_again_prepare() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('G1', '华强电讯', 'hqdx');
           INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机');
           INSERT INTO spdl (lbdm, lbmc) VALUES ('02', '配件');
           INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, yssj2) VALUES ('P1', '手机一', 'X1', '台', 'G1', '01', 117);
           INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, yssj2) VALUES ('A1', '充电器', 'C1', '个', 'G1', '02', 10.5)"
}

row_picker_first_row_after_only_ticked() {
  gui_start rows_again_prepare
  gui_key F2
  gui_wait_window "进货单"
  gui_click 297 109    # 供应商: the click opens its list, Enter takes 华强电讯
  gui_key Return
  gui_click 202 272    # 商品选择: line 1 added, the picker opens
  gui_wait_window "商品选择" 20
  gui_click 121 150    # 选择 of A1
  gui_click 295 101    # 只显示选择的商品 ticked
  gui_click 631 46     # 刷新: every tick gone, no row shown
  gui_click 295 101    # unticked: every product shown again
  gui_click 179 38     # 检索(按型号)
  gui_key Return       # 确定[&Y]: the current product into line 1
  gui_screenshot chosen
  gui_key Escape
  gui_wait_window "进货单"
  gui_key alt+s
  gui_wait_window "请注意:"
  gui_key Return
  gui_expect_sql "SELECT group_concat(spdm) FROM ywdjmx" "A1"
  gui_pass
}

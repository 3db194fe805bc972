# The stock count view's locked header draws every field's text grey, as a disabled field's:
# 经手人, whose name the staff list does not hold, as 盘点仓库.

count_of_a_handler_not_listed() {
  gui_sql "INSERT INTO ywdj (djhm, rq, lx, ckdm, jsr, bz) VALUES
             ('PD20261230001', date('now', 'localtime') || ' 00:00:00', 5, '01', '王盘点', '盘点备注');"
}

row_count_view_handler_grey() {
  gui_start count_of_a_handler_not_listed
  xdotool mousemove 35 68 click 1   # 经营历程 on the tool bar
  gui_wait_window "经营历程一览表"
  gui_key alt+v   # 单据查看 of the current row, the count
  gui_wait_window "库存盘点录入"
  gui_screenshot header
  local handler store
  handler=$(darkest_in header 106 84 40 12)
  store=$(darkest_in header 396 84 27 12)
  [ "$store" -gt 60 ] || gui_fail "盘点仓库 draws its text at grey level $store, not as a disabled field"
  [ "$handler" -ge $(( store - 24 )) ] || gui_fail "经手人 draws its text at grey level $handler, 盘点仓库 at $store"
  gui_pass
}

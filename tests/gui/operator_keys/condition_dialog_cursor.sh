# Steps of the row "The cursor where a condition dialog opens": the grid's first row is the
# current one and its field has the cursor, so the keys pressed first go into the grid.

# 查询条件 opened from 进货查询's 高级查询, as the operator reaches it from the menu.
open_purchase_conditions() {
  gui_start
  gui_key alt+c Down Down Down Down Down Down Return   # 采购管理 → 采购查询
  gui_wait_window 进货查询
  xdotool mousemove 333 384 click 1                     # 高级查询
  gui_settle
  gui_wait_window 查询条件
}

row_condition_opens_in_field() {
  open_purchase_conditions
  gui_key Tab Return
  sleep 1
  gui_settle
  gui_titles | grep -qx 查询条件 || gui_fail "the keys left the grid: Tab reached 确认 and Enter closed the dialog"
  gui_pass
}

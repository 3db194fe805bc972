# Rows of "Enter on a focused 保存": Enter on the focused save button of a record list saves as a
# click does; any other key on the button does nothing. Sourced by operator_keys.sh.

# 仓库信息录入 from the menu 基础信息; Tab through the list's three columns onto 保存, x (nothing),
# Enter.
row_enter_warehouse_save() {
  gui_start
  gui_key alt+b Down Down Down Down Down Return
  gui_wait_window 仓库信息录入
  local list=$gui_window
  gui_key Tab Tab Tab
  gui_type x
  gui_screenshot on_save
  gui_expect_sql "SELECT count(*) FROM LOG WHERE JOB = '仓库信息维护成功'" 0
  gui_key Return
  gui_wait_window 请注意:
  gui_screenshot saved
  gui_key Return
  gui_wait_gone 请注意:
  gui_expect_sql "SELECT count(*) FROM LOG WHERE JOB = '仓库信息维护成功'" 1
  gui_window=$list
  gui_pass
}

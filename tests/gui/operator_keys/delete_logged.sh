# Rows of "A stored document deleted by the operator": the operation log holds the window's own
# delete text, without the number. Sourced by operator_keys.sh.

# The operation log's last row is <job> by 管理员.
last_logged() {
  gui_expect_sql "SELECT LOGINID || '|' || JOB FROM LOG ORDER BY rowid DESC LIMIT 1" "管理员|$1"
}

# Saved by Alt+S (its message closed by Enter), then deleted by Alt+D and 是: 删除成功! alone.
saved_then_deleted() {
  local title=$1 what=$2
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_wait_window "$title"
  reopen_delete 1 "$what" "$title"
}

row_delete_logged_adjustment() {
  adjustment_line_taken                  # supplier S1 and a line of 01001
  saved_then_deleted 进货调价 "a stored adjustment"
  gui_expect_sql "SELECT count(*) FROM ywdj WHERE lx = 444" "0"
  last_logged 进货单数据删除成功
  gui_pass
}

row_delete_logged_repair() {
  gui_start
  gui_key alt+e
  gui_key Return                         # 维修管理's first item, 维修业务录入
  gui_wait_window 维修业务录入
  click_at "$REPAIR_NOTE_X" "$REPAIR_NOTE_Y"
  gui_type Y
  saved_then_deleted 维修业务录入 "a stored repair"
  gui_expect_sql "SELECT count(*) FROM ywdj WHERE lx = 43" "0"
  last_logged 销售单数据删除成功
  gui_pass
}

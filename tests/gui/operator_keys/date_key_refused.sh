# Rows of "A key a date field cannot hold leaves its date": the date stays as shown and the
# next field is reached without a refusal. Sourced by operator_keys.sh.

# 备注 of 维修业务录入's header as the window opens on a 1400×1050 screen (from its place).
REPAIR_NOTE_X=300 REPAIR_NOTE_Y=158

row_date_key_repair_letter() {
  gui_start
  gui_key alt+e
  gui_key Return                    # 维修管理's first item, 维修业务录入
  gui_wait_window 维修业务录入
  click_at "$REPAIR_NOTE_X" "$REPAIR_NOTE_Y"
  gui_key Tab                       # 日期, its date selected
  gui_type n
  gui_screenshot typed
  gui_key Tab                       # 送修客户
  gui_type Z
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_expect_sql "SELECT substr(rq, 1, 10) = date('now', 'localtime') FROM ywdj WHERE lx = 43 AND wb1 = 'Z'" "1"
  gui_pass
}

# Rows of "A save refused for the modify right": an operator without it saves a stored row
# with a text still in its editor, then prints.

# Restarts the program on its database and logs in as the second operator of the log-in list
# (the list is read when the log-in window opens).
keys_log_in_again_as_second() {
  kill "$gui_pid" 2>/dev/null || true
  wait "$gui_pid" 2>/dev/null || true
  gui_start_as_second
}

# 王五 may open every window 管理员 may, and modifies nothing stored; K1 has one receipt.
keys_receipt_for_wangwu() {
  gui_sql "INSERT INTO password (xm, mc, password, qxsz) VALUES ('王五', '营业员', '', '0');
           INSERT INTO qxb (dm, cdqx) SELECT '王五', cdqx FROM qxb WHERE dm = '管理员';
           INSERT INTO yhda (orderno, unit, zjm) VALUES ('K1', '华强电讯', 'hqdx');
           INSERT INTO yhzh (zh, zhmc) VALUES ('1-现金', '现金');
           INSERT INTO xjdj (xjdjhm, rq, orderno, zh, jsr, skje, fkje, lx, kmdm, bz)
             VALUES ('SK20140411001', '2014-04-11', 'K1', '1-现金', '王五', 50, 0, 2, '销售收款', '')"
}

row_receipt_refused_then_prints() {
  gui_start
  keys_receipt_for_wangwu
  keys_log_in_again_as_second
  gui_key alt+g Return
  gui_wait_window "收款单录入"
  gui_screenshot list
  gui_key alt+m
  gui_wait_window "修改记录"
  gui_click 300 133          # 备注
  gui_type "改过"
  gui_screenshot typed
  gui_key alt+s
  gui_wait_window "提示"
  gui_screenshot told
  gui_key Return
  gui_wait_window "修改记录"
  # The refusal took the typed text and left nothing unsaved: the print goes ahead.
  gui_key alt+p
  gui_until 60 "打印 did not open the preview" gui_window_focused "预览"
  gui_screenshot preview
  gui_expect_sql "SELECT '[' || bz || ']' FROM xjdj" "[]"
  gui_pass
}

# 王五 as above; G1 has one payment of 30.00 towards its purchase JH001 of 500.00, still owing 470.00.
keys_payment_for_wangwu() {
  gui_sql "INSERT INTO password (xm, mc, password, qxsz) VALUES ('王五', '营业员', '', '0');
           INSERT INTO qxb (dm, cdqx) SELECT '王五', cdqx FROM qxb WHERE dm = '管理员';
           INSERT INTO yhda (orderno, unit, zjm) VALUES ('G1', '华强电讯', 'hqdx');
           INSERT INTO yhzh (zh, zhmc) VALUES ('1-现金', '现金');
           INSERT INTO ywdj (djhm, rq, orderno, lx, je, yk) VALUES ('JH001', '2014-04-01', 'G1', 1, 500, 470);
           INSERT INTO xjdj (xjdjhm, rq, orderno, zh, jsr, skje, fkje, lx, kmdm, djhm, bz)
             VALUES ('FK20140411001', '2014-04-11', 'G1', '1-现金', '王五', 0, 30, 1, '进货付款', 'JH001', '')"
}

row_payment_refused_for_the_right() {
  gui_start
  keys_payment_for_wangwu
  keys_log_in_again_as_second
  gui_key alt+g Down Return
  gui_wait_window "付款单录入"
  gui_key alt+m
  gui_wait_window "修改记录"
  gui_screenshot opened
  gui_click 300 133          # 备注
  gui_type "改过"
  gui_key alt+s
  gui_wait_window "提示"
  gui_screenshot told
  gui_key Return
  gui_wait_window "修改记录"
  gui_expect_sql "SELECT '[' || bz || ']' || printf('%.2f', fkje) || '|' || ifnull(wb9, '') FROM xjdj" "[]30.00|"
  gui_expect_sql "SELECT printf('%.2f', yk) FROM ywdj" "470.00"
  gui_expect_sql "SELECT count(*) FROM LOG WHERE JOB LIKE '付款单维护%'" 0
  gui_pass
}

# Rows of "An access key pressed in a type-ahead box": a command's access key pressed while the
# cursor stands in a list's search box acts on the row in hand, and the key's release that the
# box then receives moves no row.

# Four service records (FW00004 the last by date) and three receipts, each of its customer.
service_and_receipts() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES
             ('K1', '甲客户', 'jkh'), ('K2', '乙客户', 'ykh'), ('K3', '丙客户', 'bkh'), ('K4', '丁客户', 'dkh');
           INSERT INTO spxx (spdm, spmc, xh, dw, orderno) VALUES ('P01', '手机一', 'X1', '台', 'K1');
           INSERT INTO yhzh (zh, zhmc) VALUES ('001', '现金');
           INSERT INTO fwjl (djhm, rq, lb, orderno, cpdm) VALUES
             ('FW00001', '2026-01-01', 0, 'K1', 'P01'), ('FW00002', '2026-01-02', 0, 'K2', 'P01'),
             ('FW00003', '2026-01-03', 0, 'K3', 'P01'), ('FW00004', '2026-01-04', 0, 'K4', 'P01');
           INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, zh, skje, fkje, lx, jsr) VALUES
             ('SK00001', '', '2026-01-01', 'K1', '001', 10, 0, 2, '管理员'),
             ('SK00002', '', '2026-01-02', 'K2', '001', 20, 0, 2, '管理员'),
             ('SK00003', '', '2026-01-03', 'K3', '001', 30, 0, 2, '管理员');"
}

# 售后服务单录入 from 外出服务记录 of the sales page the main window opens on; the cursor stands
# in 客户名称检索.
open_service_list() {
  gui_start service_and_receipts
  gui_click 245 772
  gui_wait_window 售后服务单录入
}

# Alt+D and 是: the question's answer deletes the row current then, which the list writes at once.
delete_current_service_record() {
  gui_key alt+d
  gui_wait_window 提示
  gui_key Return
  gui_wait_window 提示
  gui_key Return
}

row_accesskey_service_delete() {
  open_service_list
  gui_key Down Down Down
  delete_current_service_record
  gui_expect_sql "SELECT group_concat(djhm, ',') FROM (SELECT djhm FROM fwjl ORDER BY djhm)" "FW00001,FW00002,FW00003"
  gui_pass
}

row_accesskey_service_modify() {
  open_service_list
  gui_key Down Down Down
  gui_key alt+m
  gui_wait_window 修改记录
  gui_click 466 124              # 电话
  gui_type 555
  gui_key alt+c
  gui_wait_window 提示框
  gui_key Return
  gui_expect_sql "SELECT group_concat(djhm, ',') FROM fwjl WHERE dh = '555'" "FW00004"
  gui_pass
}

row_accesskey_service_add_closed() {
  open_service_list
  gui_key alt+n
  gui_wait_window 增加记录
  gui_key alt+w
  gui_wait_window 售后服务单录入
  delete_current_service_record
  gui_expect_sql "SELECT group_concat(djhm, ',') FROM (SELECT djhm FROM fwjl ORDER BY djhm)" "FW00001,FW00002,FW00003"
  gui_pass
}

row_accesskey_receipt_modify() {
  gui_start service_and_receipts
  gui_key alt+g Return
  gui_wait_window 收款单录入
  gui_key Down
  gui_key alt+m
  gui_wait_window 修改记录
  gui_click 306 129              # 备注
  gui_type b2
  gui_key alt+s
  gui_wait_window 提示框
  gui_key Return
  gui_expect_sql "SELECT group_concat(xjdjhm, ',') FROM xjdj WHERE bz = 'b2'" "SK00002"
  gui_pass
}

# Rows of "The payment's purchase picker under the keys": 进货单选择, opened by the arrow beside
# 对应单据 of a new payment, starts with the cursor in its search box.

# Two suppliers with a purchase each still owing, and an account to pay from.
two_open_purchases() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('G1', '华强电讯', 'hqdx'), ('G2', '北方通讯', 'bftx');
           INSERT INTO ywdj (djhm, rq, orderno, lx, je, yk) VALUES
             ('JH001', '2026-12-01', 'G1', 1, 500, 500), ('JH002', '2026-12-02', 'G2', 1, 300, 300);
           INSERT INTO yhzh (zh, zhmc) VALUES ('Z1', '基本户');"
}

# 资金管理 → 付款单 → 增加: the new payment's form, the supplier taken from 客户选择.
# Pixels inside 增加记录: the arrows beside 客户名称 and 对应单据.
PAYMENT_PARTNER_ARROW="283 56" PAYMENT_DOCUMENT_ARROW="239 80"
open_new_payment_of_g1() {
  gui_start two_open_purchases
  gui_key alt+g
  gui_key Down Return
  gui_wait_window 付款单录入
  gui_key alt+n
  gui_wait_window 增加记录
  payment=$gui_window
  gui_click $PAYMENT_PARTNER_ARROW
  gui_wait_window 客户选择
  gui_type "华强"
  gui_key alt+y
  gui_wait_window 增加记录
}

row_payment_picker_escape_then_enter() {
  open_new_payment_of_g1
  gui_click $PAYMENT_DOCUMENT_ARROW
  gui_wait_window 进货单选择
  gui_screenshot narrowed
  gui_key Escape
  sleep 0.5
  gui_window_focused 进货单选择 || gui_fail "Esc closed the picker"
  gui_type 2
  gui_screenshot searched
  gui_key Return
  gui_wait_gone 进货单选择
  gui_wait_window 增加记录
  gui_type Z1
  gui_key Tab
  gui_key alt+s
  gui_wait_window 提示框
  gui_key Return
  gui_expect_sql "SELECT orderno || '|' || djhm || '|' || printf('%.2f', fkje) || '|' || zh FROM xjdj WHERE lx = 1" "G1|JH002|300.00|Z1"
  gui_expect_sql "SELECT printf('%.2f', yk) FROM ywdj WHERE djhm = 'JH002'" "0.00"
  gui_pass
}
